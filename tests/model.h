// Reference answers for both programs, computed independently of them: plain
// textbook shortest paths, with each program's own rules for repeated edges,
// ties, hall numbers and the no-path line applied on top.
#pragma once

#include <cstdint>
#include <vector>

namespace model {

struct Edge {
    uint32_t x, y, c;  // node numbers (1-based) and length, in input order
};

struct Instance {
    uint32_t n = 0;
    std::vector<Edge> edges;      // n - 1 of them
    std::vector<uint32_t> halls;  // hall node numbers, in list order
};

struct Answer {
    uint64_t hall;      // hall number, 0 for none
    uint64_t distance;
    bool operator==(const Answer &other) const { return hall == other.hall && distance == other.distance; }
};

// listroute's line for a node without a qualifying hall, and its bound: a hall
// qualifies only below this distance.
constexpr uint64_t kListrouteUnreached = 1999000000;
// tableroute's no-path value: the same two roles in that program.
constexpr uint64_t kTablerouteNoPath = 999999;

// One answer per node, nodes 1 to n in order.
std::vector<Answer> Listroute(const Instance &instance);
std::vector<Answer> Tableroute(const Instance &instance);

}  // namespace model
