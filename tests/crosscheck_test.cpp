// Both programs against the reference model on many generated instances. The
// instances are drawn from fixed seeds, so a failure names the seed and shows
// the instance, and reruns the same way.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "model.h"
#include "programs.h"

namespace {

// Instance sizes the programs' tables hold comfortably, kept small enough for
// a quick run of both programs per instance.
constexpr uint32_t kListrouteLargest = 200;
constexpr uint32_t kTablerouteLargest = 120;

// splitmix64: the same stream on every platform and library.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    uint64_t Below(uint64_t bound) { return Next() % bound; }
    uint32_t Between(uint32_t low, uint32_t high) { return low + static_cast<uint32_t>(Below(uint64_t{high} - low + 1)); }
    bool OneIn(uint64_t chance) { return Below(chance) == 0; }

private:
    uint64_t state_;
};

// Lengths that sit on the programs' thresholds, or whose sums do: 999999 is
// tableroute's no-path value (two halves of it meet it), 1999000000
// listroute's unreached value (two halves likewise), 2^32 - 1 the largest.
const uint32_t kEdgeLengths[] = {
    0,         1,         2,          3,          499999,     500000,     500001,     999998,
    999999,    1000000,   999499999,  999500000,  999500001,  1998999999, 1999000000, 1999000001,
    2147483647, 2147483648, 4294967294, 4294967295,
};

uint32_t Pick(Random &random, const uint32_t *values, size_t count) { return values[random.Below(count)]; }

// How the lengths of one instance are drawn.
enum class Lengths { kSmall, kOneValue, kThresholds, kMixed };

uint32_t Length(Random &random, Lengths how, uint32_t oneValue) {
    switch (how) {
    case Lengths::kSmall:
        return random.Between(0, 4);
    case Lengths::kOneValue:
        return random.OneIn(8) ? random.Between(0, 3) : oneValue;
    case Lengths::kThresholds:
        return Pick(random, kEdgeLengths, std::size(kEdgeLengths));
    case Lengths::kMixed:
        switch (random.Below(5)) {
        case 0: return random.Between(0, 9);
        case 1: return random.Between(0, 1000);
        case 2: return Pick(random, kEdgeLengths, std::size(kEdgeLengths));
        case 3: return random.Between(200000, 700000);
        default: return static_cast<uint32_t>(random.Next());
        }
    }
    return 0;
}

model::Instance RandomInstance(Random &random, uint32_t largest) {
    model::Instance in;
    const uint64_t size = random.Below(10);
    in.n = size < 1 ? random.Between(1, 3) : size < 8 ? random.Between(1, 40) : random.Between(41, largest);

    const Lengths how = static_cast<Lengths>(random.Below(4));
    const uint32_t oneValue = Pick(random, kEdgeLengths, std::size(kEdgeLengths));
    // A random tree with relabelled nodes, or pairs drawn at random, with
    // repeated pairs (either way round) and self-loops mixed in.
    const bool tree = random.OneIn(2);
    const uint64_t oddEdges = random.Below(4) * 3;  // chance in 16 of a repeat or self-loop
    std::vector<uint32_t> label(in.n);
    std::iota(label.begin(), label.end(), 1u);
    for (uint32_t i = in.n; i > 1; --i) std::swap(label[i - 1], label[random.Below(i)]);
    for (uint32_t v = 1; v < in.n; ++v) {
        model::Edge e{};
        if (!in.edges.empty() && random.Below(16) < oddEdges) {
            const model::Edge &old = in.edges[random.Below(in.edges.size())];
            if (random.OneIn(3)) {
                e.x = e.y = random.OneIn(2) ? old.x : random.Between(1, in.n);
            } else {
                e.x = old.x;
                e.y = old.y;
            }
        } else if (tree) {
            e.x = label[v];
            e.y = label[random.Below(v)];
        } else {
            e.x = random.Between(1, in.n);
            e.y = random.Between(1, in.n);
        }
        if (random.OneIn(2)) std::swap(e.x, e.y);
        e.c = Length(random, how, oneValue);
        in.edges.push_back(e);
    }

    const uint64_t halls = random.Below(8);
    const uint32_t k = halls == 0 ? 0 : halls < 3 ? random.Between(1, 3) : random.Between(1, 3 * in.n);
    for (uint32_t i = 0; i < k; ++i) in.halls.push_back(random.Between(1, in.n));
    return in;
}

// Many nodes at one distance from a node, lying across the slots 31/32, 63/64
// and 95/96 of a search's table: a hub joined at one length to a run of
// nodes, which are in turn joined at one length to the rest.
model::Instance EqualDistanceInstance(Random &random, uint32_t n) {
    model::Instance in;
    in.n = n;
    const uint32_t hub = random.OneIn(2) ? random.Between(1, n) : std::min<uint32_t>(n, 33);
    const uint32_t near = random.OneIn(3) ? 0 : random.Between(1, 3);
    const uint32_t far = near + (random.OneIn(3) ? 0 : random.Between(1, 2));
    std::vector<uint32_t> firstRing;
    for (uint32_t v = 1; v <= n; ++v) {
        if (v == hub) continue;
        const bool nearBoundary = (v % 32) >= 29 || (v % 32) <= 2;
        if (firstRing.empty() || nearBoundary || random.OneIn(3)) {
            in.edges.push_back({hub, v, near});
            firstRing.push_back(v);
        } else {
            in.edges.push_back({v, firstRing[random.Below(firstRing.size())], far});
        }
        if (random.OneIn(2)) std::swap(in.edges.back().x, in.edges.back().y);
    }
    // Halls: most nodes, in shuffled order, some twice.
    for (uint32_t v = 1; v <= n; ++v) {
        if (!random.OneIn(4)) in.halls.push_back(v);
        if (random.OneIn(8)) in.halls.push_back(v);
    }
    for (size_t i = in.halls.size(); i > 1; --i) std::swap(in.halls[i - 1], in.halls[random.Below(i)]);
    return in;
}

std::string Text(const model::Instance &in) {
    std::vector<harness::Edge> edges;
    for (const model::Edge &e : in.edges) edges.push_back({e.x, e.y, e.c});
    return harness::Instance(in.n, in.halls.size(), edges,
                             std::vector<unsigned long long>(in.halls.begin(), in.halls.end()));
}

std::string Lines(const std::vector<model::Answer> &answers) {
    std::vector<std::pair<unsigned long long, unsigned long long>> pairs;
    for (const model::Answer &a : answers) pairs.emplace_back(a.hall, a.distance);
    return harness::Lines(pairs);
}

// The first line where two outputs part, for the failure message.
std::string FirstDifference(const std::string &expected, const std::string &actual) {
    std::istringstream e(expected), a(actual);
    std::string le, la;
    for (int node = 1;; ++node) {
        const bool he = static_cast<bool>(std::getline(e, le));
        const bool ha = static_cast<bool>(std::getline(a, la));
        if (!he && !ha) return "none";
        if (!he || !ha || le != la) {
            return "node " + std::to_string(node) + ": model \"" + (he ? le : "<none>") + "\", program \"" +
                   (ha ? la : "<none>") + "\"";
        }
    }
}

// Runs one program on the instance; false when it disagrees with the model.
bool Agrees(const std::string &program, const std::string &name, const model::Instance &in,
            const std::vector<model::Answer> &expected, const std::string &origin) {
    const std::string input = Text(in);
    harness::Options options;
    options.killAfterSeconds = 20;
    const harness::Result r = harness::Run(program, input, options);
    const std::string want = Lines(expected);
    if (r.exited && r.status == 0 && r.err.empty() && r.out == want) return true;
    ADD_FAILURE() << name << " disagrees with the model on " << origin << "\n"
                  << "first difference: " << FirstDifference(want, r.out) << "\n"
                  << "exit: " << (r.exited ? "status " + std::to_string(r.status) : "signal " + std::to_string(r.signal))
                  << (r.killedByHarness ? " (killed after the time limit)" : "") << "\n"
                  << "stderr: " << r.err << "\n"
                  << "instance:\n"
                  << input;
    return false;
}

// Checks both programs on `in`; tableroute only where its table is sized for
// it. Returns false after a disagreement, so that one fault is reported once.
bool CheckBoth(const model::Instance &in, const std::string &origin) {
    bool ok = Agrees(programs::listroute, "listroute", in, model::Listroute(in), origin);
    if (in.n <= kTablerouteLargest) ok = Agrees(programs::tableroute, "tableroute", in, model::Tableroute(in), origin) && ok;
    return ok;
}

// Worked instances whose answers are known, to keep the model itself honest.
TEST(CrosscheckModel, AnswersKnownInstances) {
    struct Case {
        model::Instance in;
        std::vector<model::Answer> listroute, tableroute;
    };
    const uint64_t L = model::kListrouteUnreached, T = model::kTablerouteNoPath;
    const Case cases[] = {
        // A chain; both programs agree.
        {{4, {{1, 2, 5}, {2, 3, 3}, {3, 4, 1}}, {4, 1}}, {{1, 9}, {1, 4}, {1, 1}, {2, 9}}, {{1, 9}, {1, 4}, {1, 1}, {2, 9}}},
        // A tie: the smaller node number against the earlier list position.
        {{3, {{1, 2, 2}, {2, 3, 2}}, {3, 1}}, {{1, 4}, {2, 2}, {2, 4}}, {{1, 4}, {1, 2}, {2, 4}}},
        // A node listed twice: its last position against its first.
        {{3, {{1, 2, 5}, {2, 3, 1}}, {3, 1, 3}}, {{3, 6}, {3, 1}, {2, 6}}, {{1, 6}, {1, 1}, {2, 6}}},
        // A repeated pair at the source: the first edge against the last.
        {{3, {{1, 2, 5}, {2, 1, 3}}, {2}}, {{1, 5}, {0, L}, {0, L}}, {{1, 3}, {0, T}, {0, T}}},
        // A repeated pair away from the source: the shorter against the last.
        {{4, {{1, 2, 5}, {2, 3, 3}, {3, 2, 4}}, {3}}, {{1, 8}, {1, 3}, {0, L}, {0, L}}, {{1, 9}, {1, 4}, {0, T}, {0, T}}},
        // Each program's bound.
        {{2, {{1, 2, 1998999999}}, {1, 2}}, {{2, 1998999999}, {1, 1998999999}}, {{0, T}, {0, T}}},
        {{2, {{1, 2, 1999000000}}, {1, 2}}, {{0, L}, {0, L}}, {{0, T}, {0, T}}},
        {{2, {{1, 2, 999998}}, {1, 2}}, {{2, 999998}, {1, 999998}}, {{2, 999998}, {1, 999998}}},
        {{3, {{1, 2, 999999}, {2, 3, 1}}, {1, 3}}, {{2, 1000000}, {2, 1}, {1, 1000000}}, {{0, T}, {2, 1}, {0, T}}},
        // The largest length is no path in either program.
        {{4, {{1, 2, 4294967295}, {1, 3, 1}, {3, 4, 2}}, {2, 4}}, {{2, 3}, {0, L}, {2, 2}, {0, L}}, {{2, 3}, {0, T}, {2, 2}, {0, T}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Text(c.in));
        EXPECT_EQ(Lines(model::Listroute(c.in)), Lines(c.listroute));
        EXPECT_EQ(Lines(model::Tableroute(c.in)), Lines(c.tableroute));
    }
}

TEST(Crosscheck, RandomInstancesAgreeWithTheModel) {
    int failures = 0;
    for (uint64_t seed = 1; seed <= 300 && failures < 3; ++seed) {
        Random random(seed);
        // Odd seeds may grow past what tableroute takes, so that listroute
        // alone sees its largest instances.
        const model::Instance in = RandomInstance(random, seed % 2 ? kListrouteLargest : kTablerouteLargest);
        if (!CheckBoth(in, "RandomInstance, seed " + std::to_string(seed))) ++failures;
    }
}

TEST(Crosscheck, EqualDistancesAcrossScanBlocksAgreeWithTheModel) {
    const uint32_t sizes[] = {31, 33, 34, 63, 65, 66, 95, 97, 100, 127, 129, 130, 161, 199};
    int failures = 0;
    for (uint32_t n : sizes) {
        for (uint64_t seed = 1; seed <= 4 && failures < 3; ++seed) {
            Random random(seed * 1000 + n);
            const model::Instance in = EqualDistanceInstance(random, n);
            if (!CheckBoth(in, "EqualDistanceInstance, n " + std::to_string(n) + ", seed " +
                                   std::to_string(seed * 1000 + n))) {
                ++failures;
            }
        }
    }
}

}  // namespace
