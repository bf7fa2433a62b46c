#include "model.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <tuple>
#include <utility>

namespace model {
namespace {

constexpr uint64_t kInf = std::numeric_limits<uint64_t>::max();

struct Arc {
    uint32_t to;  // 0-based
    uint64_t length;
};

// Shortest distances from `source` with a binary heap. The source starts at
// its own list of first arcs (`start`); `arcs` holds every other node's arcs.
// Arcs into the source are ignored: its distance is fixed at 0.
std::vector<uint64_t> HeapDijkstra(uint32_t n, uint32_t source, const std::vector<std::vector<Arc>> &arcs,
                                   const std::vector<Arc> &start) {
    std::vector<uint64_t> dist(n, kInf);
    std::vector<bool> done(n, false);
    using Item = std::pair<uint64_t, uint32_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> heap;
    dist[source] = 0;
    done[source] = true;
    for (const Arc &arc : start) {
        if (arc.length < dist[arc.to]) {
            dist[arc.to] = arc.length;
            heap.push({arc.length, arc.to});
        }
    }
    while (!heap.empty()) {
        const auto [du, u] = heap.top();
        heap.pop();
        if (done[u] || du != dist[u]) continue;
        done[u] = true;
        for (const Arc &arc : arcs[u]) {
            if (arc.to == source) continue;
            const uint64_t via = du + arc.length;
            if (via < dist[arc.to]) {
                dist[arc.to] = via;
                heap.push({via, arc.to});
            }
        }
    }
    return dist;
}

}  // namespace

std::vector<Answer> Listroute(const Instance &in) {
    const uint32_t n = in.n;
    // Every edge in both directions; a self-loop never shortens a path.
    std::vector<std::vector<Arc>> arcs(n);
    for (const Edge &e : in.edges) {
        if (e.x == e.y) continue;
        arcs[e.x - 1].push_back({e.y - 1, e.c});
        arcs[e.y - 1].push_back({e.x - 1, e.c});
    }
    // A node listed again carries its last position.
    std::vector<uint64_t> hallNumber(n, 0);
    for (size_t p = 0; p < in.halls.size(); ++p) hallNumber[in.halls[p] - 1] = p + 1;

    std::vector<Answer> answers;
    for (uint32_t s = 0; s < n; ++s) {
        // Out of the source, only the edge to each neighbour that was read
        // first counts, whatever else joins the two.
        std::vector<Arc> start;
        std::vector<bool> seen(n, false);
        for (const Edge &e : in.edges) {
            if (e.x == e.y) continue;
            const uint32_t x = e.x - 1, y = e.y - 1;
            const uint32_t other = x == s ? y : y == s ? x : s;
            if (other == s || seen[other]) continue;
            seen[other] = true;
            start.push_back({other, e.c});
        }
        const std::vector<uint64_t> dist = HeapDijkstra(n, s, arcs, start);

        // Nearest qualifying hall, the smaller node number on a tie.
        std::tuple<uint64_t, uint32_t> best{kListrouteUnreached, n};
        for (uint32_t v = 0; v < n; ++v) {
            if (v == s || hallNumber[v] == 0 || dist[v] >= kListrouteUnreached) continue;
            best = std::min(best, std::tuple<uint64_t, uint32_t>{dist[v], v});
        }
        const auto [distance, node] = best;
        answers.push_back(node == n ? Answer{0, kListrouteUnreached} : Answer{hallNumber[node], distance});
    }
    return answers;
}

std::vector<Answer> Tableroute(const Instance &in) {
    const uint32_t n = in.n;
    // The complete graph: a pair without an edge is joined at the no-path
    // value, and a pair given again keeps its last length.
    std::vector<std::vector<uint64_t>> w(n, std::vector<uint64_t>(n, kTablerouteNoPath));
    for (const Edge &e : in.edges) {
        w[e.x - 1][e.y - 1] = e.c;
        w[e.y - 1][e.x - 1] = e.c;
    }

    // Dense Dijkstra from every node.
    std::vector<std::vector<uint64_t>> dist(n);
    for (uint32_t s = 0; s < n; ++s) {
        std::vector<uint64_t> &d = dist[s];
        d.assign(n, kInf);
        std::vector<bool> done(n, false);
        d[s] = 0;
        for (uint32_t round = 0; round < n; ++round) {
            uint32_t u = n;
            for (uint32_t v = 0; v < n; ++v) {
                if (!done[v] && (u == n || d[v] < d[u])) u = v;
            }
            done[u] = true;
            for (uint32_t v = 0; v < n; ++v) {
                if (v != u && !done[v]) d[v] = std::min(d[v], d[u] + w[u][v]);
            }
        }
    }

    // Nearest qualifying hall, the earlier list position on a tie.
    std::vector<Answer> answers;
    for (uint32_t i = 0; i < n; ++i) {
        std::tuple<uint64_t, size_t> best{kTablerouteNoPath, in.halls.size()};
        for (size_t p = 0; p < in.halls.size(); ++p) {
            const uint32_t h = in.halls[p] - 1;
            if (h == i || dist[i][h] >= kTablerouteNoPath) continue;
            best = std::min(best, std::tuple<uint64_t, size_t>{dist[i][h], p});
        }
        const auto [distance, position] = best;
        answers.push_back(position == in.halls.size() ? Answer{0, kTablerouteNoPath}
                                                      : Answer{position + 1, distance});
    }
    return answers;
}

}  // namespace model
