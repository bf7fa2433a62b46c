// listroute, tested as a program: an instance on standard input, answer lines
// on standard output, refusals on standard error, and the exit status.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "programs.h"

namespace {

using harness::Edge;
using harness::Instance;
using harness::Lines;
using harness::Options;
using harness::Result;

// Distance that marks "not reached"; a node without a qualifying hall answers
// with hall 0 at this distance.
constexpr unsigned long long U = 1999000000;
constexpr unsigned long long MAX_LENGTH = 4294967295;
const std::string NO_HALL = "0 1999000000\n";

const std::string EXAMPLE = "4 2\n1 2 5\n2 3 3\n3 4 1\n4 1";
const std::string EXAMPLE_ANSWER = "1 9\n1 4\n1 1\n2 9\n";

Result RunListroute(const std::string &input, const Options &options = {}) {
    return harness::Run(programs::listroute, input, options);
}

std::string Repeat(const std::string &line, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += line;
    return text;
}

// A completed run: exactly `expected` on stdout, nothing on stderr, status 0.
void ExpectAnswers(const Result &r, const std::string &expected) {
    EXPECT_FALSE(r.killedByHarness);
    EXPECT_TRUE(r.exited) << "signal " << r.signal;
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, expected);
}

// A refused or failed run: one line on stderr, nothing on stdout, status 1.
void ExpectFailure(const Result &r, const std::string &message) {
    EXPECT_FALSE(r.killedByHarness);
    EXPECT_TRUE(r.exited) << "signal " << r.signal;
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, message);
}

struct Case {
    const char *name;
    std::string input;
    std::string expected;
};

void ExpectAnswersForAll(const std::vector<Case> &cases, const Options &options = {}) {
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ExpectAnswers(RunListroute(c.input, options), c.expected);
    }
}

// As above, for cases whose `expected` is the one line on standard error.
void ExpectFailuresForAll(const std::vector<Case> &cases) {
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFailure(RunListroute(c.input), c.expected);
    }
}

// n nodes in pairs (1,2), (3,4), ...: each pair joined by a distinct length of
// ten digits, neighbouring pairs by edges too long to cross. Every node is a
// hall, listed from n down to 1 after node 1 has been listed `listedBefore`
// times, so node p has hall number listedBefore + n + 1 - p and each node's
// answer is its partner.
std::string PairsInstance(unsigned long long n, unsigned long long listedBefore) {
    std::vector<Edge> edges;
    for (unsigned long long p = 1; p < n; ++p) edges.push_back({p, p + 1, p % 2 == 1 ? 1000000000 + p : U});
    std::vector<unsigned long long> halls(listedBefore, 1);
    for (unsigned long long p = n; p >= 1; --p) halls.push_back(p);
    return Instance(n, halls.size(), edges, halls);
}

std::string PairsAnswer(unsigned long long n, unsigned long long listedBefore) {
    std::vector<std::pair<unsigned long long, unsigned long long>> lines;
    for (unsigned long long p = 1; p <= n; ++p) {
        const unsigned long long partner = p % 2 == 1 ? p + 1 : p - 1;
        lines.push_back({listedBefore + n + 1 - partner, 1000000000 + (p % 2 == 1 ? p : p - 1)});
    }
    return Lines(lines);
}

// n nodes: a chain 1 - 2 - ... - (n-1) of edges too long to cross, and node n
// hung on node 1 at length 5; node n is the only hall. Every search stops
// after a pass or two, so even the largest instance answers its first
// thousands of nodes quickly: node 1 with "1 5", every other with no hall.
std::string FarChainInstance(unsigned long long n) {
    std::string text = std::to_string(n) + " 1\n";
    for (unsigned long long p = 1; p + 1 < n; ++p) {
        text += std::to_string(p) + " " + std::to_string(p + 1) + " 1999000000\n";
    }
    return text + "1 " + std::to_string(n) + " 5\n" + std::to_string(n) + "\n";
}

// ---------------------------------------------------------------- answers

TEST(ListrouteAnswers, NamesNearestOtherHall) {
    const std::vector<Case> cases = {
        {"example, last hall followed by the end of input", EXAMPLE, EXAMPLE_ANSWER},
        {"tie goes to the smaller node, not the earlier hall", Instance(3, 2, {{1, 2, 2}, {2, 3, 2}}, {3, 1}),
         Lines({{1, 4}, {2, 2}, {2, 4}})},
        {"every node a hall, ties on both sides",
         Instance(4, 4, {{1, 2, 3}, {2, 3, 3}, {3, 4, 3}}, {4, 3, 2, 1}), Lines({{3, 3}, {4, 3}, {3, 3}, {2, 3}})},
        {"nearest by length, not by edge count",
         Instance(5, 2, {{1, 2, 10}, {1, 3, 1}, {3, 4, 1}, {4, 5, 1}}, {2, 5}),
         Lines({{2, 3}, {2, 13}, {2, 2}, {2, 1}, {1, 13}})},
        {"the only hall has no other hall", Instance(3, 1, {{1, 2, 7}, {2, 3, 1}}, {2}),
         Lines({{1, 7}, {0, U}, {1, 1}})},
        {"hall listed twice carries its later position", Instance(3, 2, {{1, 2, 4}, {2, 3, 4}}, {2, 2}),
         Lines({{2, 4}, {0, U}, {2, 4}})},
        {"hall listed three times", Instance(3, 3, {{1, 2, 4}, {2, 3, 4}}, {2, 2, 2}),
         Lines({{3, 4}, {0, U}, {3, 4}})},
        {"halls 2 3 2: position 1 appears nowhere", Instance(3, 3, {{1, 2, 1}, {2, 3, 5}}, {2, 3, 2}),
         Lines({{3, 1}, {2, 5}, {3, 5}})},
        {"an edge of the unreached length is never crossed",
         Instance(3, 2, {{1, 2, U}, {2, 3, 1}}, {1, 3}), Lines({{0, U}, {2, 1}, {0, U}})},
        {"distance 0 qualifies", Instance(2, 1, {{1, 2, 0}}, {2}), Lines({{1, 0}, {0, U}})},
        {"one below the bound qualifies", Instance(2, 2, {{1, 2, U - 1}}, {1, 2}),
         Lines({{2, U - 1}, {1, U - 1}})},
        {"the bound itself does not", Instance(2, 2, {{1, 2, U}}, {1, 2}), Lines({{0, U}, {0, U}})},
        {"single node without hall", Instance(1, 0, {}, {}), NO_HALL},
        {"single node that is a hall", Instance(1, 1, {}, {1}), NO_HALL},
        {"no halls", Instance(3, 0, {{1, 2, 1}, {2, 3, 1}}, {}), Repeat(NO_HALL, 3)},
    };
    ExpectAnswersForAll(cases);
}

// How edges count in the search from each node, seen in the answer lines.
TEST(ListrouteAnswers, EdgeRulesOfTheSearch) {
    const std::vector<Case> cases = {
        {"repeated edge at the source: the first read stands though a later is shorter",
         Instance(3, 2, {{1, 2, 5}, {1, 2, 3}}, {1, 2}), Lines({{2, 5}, {1, 5}, {0, U}})},
        {"repeated edge at the source read short first", Instance(3, 2, {{1, 2, 3}, {1, 2, 5}}, {1, 2}),
         Lines({{2, 3}, {1, 3}, {0, U}})},
        {"repeated edge at the source, ends swapped", Instance(3, 2, {{1, 2, 5}, {2, 1, 3}}, {1, 2}),
         Lines({{2, 5}, {1, 5}, {0, U}})},
        // From node 1 the path to node 3 starts with the first-read 10; from
        // node 3 the same edges are parallel edges of node 2, and 1 counts.
        {"first-read length at the source, shortest parallel edge elsewhere",
         Instance(4, 2, {{1, 2, 10}, {1, 2, 1}, {2, 3, 1}}, {3, 1}), Lines({{1, 11}, {1, 1}, {2, 2}, {0, U}})},
        {"parallel edges between other nodes: the shorter counts",
         Instance(4, 1, {{1, 2, 5}, {2, 3, 9}, {3, 2, 4}}, {3}), Lines({{1, 9}, {1, 9}, {0, U}, {0, U}})},
        {"a self-loop joins nothing, and a hall with one is not its own nearest",
         Instance(2, 1, {{1, 1, 3}}, {1}), Lines({{0, U}, {0, U}})},
        {"zero self-loops at halls on the path change nothing",
         Instance(5, 3, {{1, 1, 0}, {1, 2, 4}, {2, 2, 0}, {2, 3, 1}}, {1, 3, 2}),
         Lines({{3, 4}, {2, 1}, {3, 1}, {0, U}, {0, U}})},
        {"largest length is no path", Instance(2, 2, {{1, 2, MAX_LENGTH}}, {1, 2}), Lines({{0, U}, {0, U}})},
        // In 32 bits 1 + 4294967295 would wrap to 0 and node 3 would answer "1 0".
        {"sums past 32 bits do not wrap",
         Instance(4, 2, {{1, 2, MAX_LENGTH}, {1, 3, 1}, {3, 2, U}}, {2, 3}),
         Lines({{2, 1}, {0, U}, {0, U}, {0, U}})},
        {"sum of below-bound and largest length does not wrap",
         Instance(3, 1, {{1, 2, U - 1}, {2, 3, MAX_LENGTH}}, {3}), Lines({{0, U}, {0, U}, {0, U}})},
        {"a path summing to exactly the bound does not qualify", Instance(3, 1, {{1, 2, U - 1}, {2, 3, 1}}, {3}),
         Lines({{0, U}, {1, 1}, {0, U}})},
        {"the same path with a zero edge stays below it", Instance(3, 1, {{1, 2, U - 1}, {2, 3, 0}}, {3}),
         Lines({{1, U - 1}, {1, 0}, {0, U}})},
        {"zero lengths: distance 0, ties to the smaller node", Instance(3, 2, {{1, 2, 0}, {2, 3, 0}}, {1, 3}),
         Lines({{2, 0}, {1, 0}, {1, 0}})},
    };
    ExpectAnswersForAll(cases);
}

// Node 1 reaches `far` directly at 10 and through `via` at 2. Only a search
// that settles `via` before `far` finds 2. The other nodes form a chain of
// uncrossable edges, so that `far` and `via` can sit in any part of a table of
// n nodes. `far` is the only hall.
std::string TriangleInstance(unsigned long long n, unsigned long long far, unsigned long long via) {
    std::vector<Edge> edges = {{1, far, 10}, {1, via, 1}, {via, far, 1}};
    unsigned long long previous = 0;
    for (unsigned long long p = 2; p <= n; ++p) {
        if (p == far || p == via) continue;
        if (previous != 0) edges.push_back({previous, p, U});
        previous = p;
    }
    return Instance(n, 1, edges, {far});
}

std::string TriangleAnswer(unsigned long long n, unsigned long long via) {
    std::string lines = "1 2\n";
    for (unsigned long long p = 2; p <= n; ++p) lines += p == via ? "1 1\n" : NO_HALL;
    return lines;
}

// The next node to settle is the nearest wherever it stands among the nodes;
// the larger instances spread the two candidates over different parts of the
// scan for it, including the last, partial stretch of nodes.
TEST(ListrouteAnswers, SettlesNearestNodeFirst) {
    struct Triangle {
        unsigned long long n, far, via;
    };
    const std::vector<Triangle> triangles = {
        {4, 3, 4},     {4, 4, 3},     {70, 5, 40},   {70, 40, 5},  {70, 69, 40},
        {70, 40, 69},  {70, 5, 70},   {70, 70, 5},   {64, 33, 64}, {64, 64, 2},
        {300, 2, 299}, {300, 299, 2}, {300, 150, 151},
    };
    for (const Triangle &t : triangles) {
        SCOPED_TRACE("n " + std::to_string(t.n) + ", far " + std::to_string(t.far) + ", via " + std::to_string(t.via));
        ExpectAnswers(RunListroute(TriangleInstance(t.n, t.far, t.via)), TriangleAnswer(t.n, t.via));
    }
}

// Values padded with leading zeros and separated by every kind of white space,
// so that digit runs straddle the pieces in which standard input arrives.
TEST(ListrouteAnswers, ValueSplitBetweenReadsIsOneValue) {
    const unsigned n = 300;
    const std::string zeros(300, '0');
    const std::vector<std::string> separators = {" ", "\t", "\r\n", "\n\n\n", "\v", "\f", std::string(200, ' ')};
    std::string input;
    size_t values = 0;
    auto put = [&](unsigned value) {
        input += zeros + std::to_string(value) + separators[values++ % separators.size()];
    };
    put(n);
    put(2);
    for (unsigned p = 1; p < n; ++p) {
        put(p);
        put(p + 1);
        put(1);
    }
    put(1);
    put(n);
    ASSERT_GT(input.size(), 4u << 16);

    // Chain of unit edges with halls at both ends; ties go to node 1.
    std::vector<std::pair<unsigned long long, unsigned long long>> lines{{2, n - 1}};
    for (unsigned p = 2; p < n; ++p) {
        if (p - 1 <= n - p) {
            lines.push_back({1, p - 1});
        } else {
            lines.push_back({2, n - p});
        }
    }
    lines.push_back({1, n - 1});
    ExpectAnswers(RunListroute(input), Lines(lines));
}

// Every value and every answer line tells, so a byte lost or repeated where the
// input is read in pieces or the output written in buffers shows. Hall
// numbers of six digits make every line 18 bytes long, so that a buffer fills
// to 16 bytes short of its end, where keeping room for only 16 bytes or less
// before the next line would let that line run past it.
TEST(ListrouteAnswers, LongInputAndOutputPassWhole) {
    const unsigned long long n = 6000;  // about 760 KB of instance, 108 KB of answers
    const unsigned long long listedBefore = 300000;
    ExpectAnswers(RunListroute(PairsInstance(n, listedBefore)), PairsAnswer(n, listedBefore));
}

// ---------------------------------------------------------------- limits and refusals

TEST(ListrouteLimits, AcceptsLargestInstance) {
    // Answering all 99,999 nodes takes far too long; the first lines arrive
    // once the first 64 KiB of output are full, a few thousand nodes in.
    Options options;
    options.stopAfterOutput = 64;
    options.killAfterSeconds = 240;
    const Result r = RunListroute(FarChainInstance(99999), options);
    EXPECT_EQ(r.err, "");
    ASSERT_TRUE(r.killedByHarness) << "status " << r.status;
    ASSERT_GE(r.out.size(), options.stopAfterOutput);
    const std::string whole = r.out.substr(0, r.out.rfind('\n') + 1);
    EXPECT_EQ(whole, "1 5\n" + Repeat(NO_HALL, (whole.size() - 4) / NO_HALL.size()));
}

TEST(ListrouteRefusals, NamesPlaceAndValue) {
    const std::vector<Case> cases = {
        {"100000 nodes", "100000 0\n", "listroute: 100000 nodes, above the limit of 99999\n"},
        {"largest node count", "4294967295 0\n", "listroute: 4294967295 nodes, above the limit of 99999\n"},
        // The count is refused before any hall is read ...
        {"k = 4294967295", "1 4294967295\n1\n", "listroute: 4294967295 halls, above the limit of 4294967294\n"},
        // ... while one less is taken, and reading goes on to the halls.
        {"k = 4294967294", "1 4294967294\n1\n", "listroute: hall 2: input ends early\n"},
        {"edge first node 0", "3 0\n0 2 1\n2 3 1\n",
         "listroute: edge 1, first node: no node 0 in an instance of 3 nodes\n"},
        {"edge first node n + 1", "3 0\n1 2 1\n4 3 1\n",
         "listroute: edge 2, first node: no node 4 in an instance of 3 nodes\n"},
        {"edge second node 0", "3 0\n1 2 1\n2 0 1\n",
         "listroute: edge 2, second node: no node 0 in an instance of 3 nodes\n"},
        {"edge second node n + 1", "3 0\n1 4 1\n2 3 1\n",
         "listroute: edge 1, second node: no node 4 in an instance of 3 nodes\n"},
        {"hall node 0", "3 2\n1 2 1\n2 3 1\n3 0\n", "listroute: hall 2: no node 0 in an instance of 3 nodes\n"},
        {"hall node n + 1", "3 2\n1 2 1\n2 3 1\n4 1\n", "listroute: hall 1: no node 4 in an instance of 3 nodes\n"},
        {"no nodes but a hall", "0 1\n1\n", "listroute: hall 1: no node 1 in an instance of 0 nodes\n"},
        {"ends before k", "5", "listroute: number of halls: input ends early\n"},
        {"ends before the first edge", "3 1\n", "listroute: edge 1, first node: input ends early\n"},
        {"ends inside an edge", "3 1\n1", "listroute: edge 1, second node: input ends early\n"},
        {"ends before a length", "3 1\n1 2\n", "listroute: edge 1, length: input ends early\n"},
        {"ends after the first edge", "3 1\n1 2 5\n", "listroute: edge 2, first node: input ends early\n"},
        {"ends before the halls", "3 2\n1 2 5\n2 3 4\n", "listroute: hall 1: input ends early\n"},
        {"ends between halls", "3 2\n1 2 5\n2 3 4\n3\n", "listroute: hall 2: input ends early\n"},
        {"single node, hall missing", "1 1\n", "listroute: hall 1: input ends early\n"},
        {"length above 32 bits", "3 1\n1 2 1\n2 3 4294967296\n2\n",
         "listroute: edge 2, length: value 4294967296 exceeds 4294967295\n"},
        // The length reads 12 and the letter is left for the hall.
        {"letters after a length", "2 1\n1 2 12abc\n", "listroute: hall 1: unexpected character 'a'\n"},
    };
    ExpectFailuresForAll(cases);
}

TEST(ListrouteNoInstance, GivesNoOutputAndSucceeds) {
    const std::vector<Case> cases = {
        {"empty input", "", ""},
        {"white space only", " \t\n\v\f\r\n  ", ""},
        {"no nodes, no halls", "0 0", ""},
        {"no nodes, no halls, text after", "0 0\nxyz -1\n", ""},
    };
    ExpectAnswersForAll(cases);
}

// ---------------------------------------------------------------- resources

constexpr rlim_t PAGE = 4096;
const std::string TINY = "2 1\n1 2 3\n2\n";

Result RunTiny(rlim_t addressSpace) {
    Options options;
    options.addressSpace = addressSpace;
    options.killAfterSeconds = 30;
    return RunListroute(TINY, options);
}

// The smallest address space, to a page, in which a tiny instance completes:
// room for the program, its tables and a first bit of heap, and no more.
rlim_t SmallestCompletingAddressSpace() {
    auto completes = [](rlim_t limit) {
        const Result r = RunTiny(limit);
        return r.exited && r.status == 0 && r.out == "1 3\n0 1999000000\n";
    };
    rlim_t fails = 0, enough = rlim_t{1} << 30;
    if (!completes(enough)) return 0;
    while (enough - fails > PAGE) {
        const rlim_t middle = (fails + (enough - fails) / 2) / PAGE * PAGE;
        (completes(middle) ? enough : fails) = middle;
    }
    return enough;
}

TEST(ListrouteResources, ReportsExhaustedHeap) {
    if (programs::sanitized) GTEST_SKIP() << "the sanitizer reserves more address space than any small limit";
    const rlim_t smallest = SmallestCompletingAddressSpace();
    ASSERT_NE(smallest, 0u) << "the tiny instance fails even with 1 GiB";

    // An instance near the largest gets 1 MiB more, far less than the ~6 MB
    // its lists take.
    Options options;
    options.addressSpace = smallest + (rlim_t{1} << 20);
    options.stopAfterOutput = 1;  // should the lists fit after all, don't wait for the answers
    options.killAfterSeconds = 120;
    ExpectFailure(RunListroute(FarChainInstance(99999), options), "listroute: memory exhausted\n");
}

// Just below the smallest space the first list record finds no heap at all,
// and the C++ runtime had no room either for what a thrown std::bad_alloc
// needs.
TEST(ListrouteResources, ReportsHeapExhaustedAtFirstRecord) {
    if (programs::sanitized) GTEST_SKIP() << "the sanitizer reserves more address space than any small limit";
    const rlim_t smallest = SmallestCompletingAddressSpace();
    ASSERT_NE(smallest, 0u) << "the tiny instance fails even with 1 GiB";

    for (rlim_t limit = smallest - PAGE; limit + 64 * PAGE > smallest; limit -= PAGE) {
        const Result r = RunTiny(limit);
        // Further down the program is not even loaded (exec or the loader fail).
        if (r.exited && r.status == 127 && r.err.rfind("listroute: ", 0) != 0) break;
        SCOPED_TRACE("address space " + std::to_string(limit));
        ExpectFailure(r, "listroute: memory exhausted\n");
        if (HasFailure()) break;
    }
}

TEST(ListrouteResources, ReportsWriteError) {
    Options options;
    options.stdoutToDevFull = true;
    // Both a run whose answers fit one buffer and one that fills several.
    for (const std::string &input : {EXAMPLE, PairsInstance(6000, 0)}) {
        SCOPED_TRACE(input.substr(0, 10));
        ExpectFailure(RunListroute(input, options), "listroute: write error: No space left on device\n");
    }
}

// ---------------------------------------------------------------- reading stops at the last hall

TEST(ListrouteInputEnd, NothingAfterLastHallIsRead) {
    const std::vector<Case> cases = {
        {"number and letters", EXAMPLE + "\n12abc\n", EXAMPLE_ANSWER},
        {"letters glued to the last hall", EXAMPLE + "abc", EXAMPLE_ANSWER},
        {"a second instance", EXAMPLE + "\n3 1\n1 2 1\n2 3 1\n2\n", EXAMPLE_ANSWER},
        {"a broken start of another instance", EXAMPLE + "\n4 2\n1 2", EXAMPLE_ANSWER},
        {"minus sign, oversized value and odd bytes", EXAMPLE + " -5 99999999999 \x01\xff", EXAMPLE_ANSWER},
        {"no halls: text after the last edge", "3 0\n1 2 7\n2 3 1 xyz\n", Repeat(NO_HALL, 3)},
        {"single node without halls, text after", "1 0 -1", NO_HALL},
    };
    ExpectAnswersForAll(cases);
}

TEST(ListrouteInputEnd, AnswersWhenZerosFollowForever) {
    Options options;
    options.endlessZeros = true;
    options.killAfterSeconds = 60;
    ExpectAnswersForAll({{"after the last hall", EXAMPLE, EXAMPLE_ANSWER},
                         {"after the last length, no halls", "2 0\n1 2 5", Repeat(NO_HALL, 2)}},
                        options);
}

TEST(ListrouteInputEnd, AnswersWhileStdinStaysOpen) {
    Options options;
    options.keepStdinOpen = true;
    options.killAfterSeconds = 30;
    ExpectAnswersForAll({{"after the last hall", EXAMPLE + "\n", EXAMPLE_ANSWER},
                         {"after the last length, no halls", "2 0\n1 2 5\n", Repeat(NO_HALL, 2)},
                         {"no instance", "0 0\n", ""}},
                        options);
}

// ---------------------------------------------------------------- run

TEST(ListrouteRun, IgnoresArgumentsAndEnvironment) {
    std::vector<Options> runs(5);
    runs[0].args = {"--help"};
    runs[1].args = {"-", "/dev/null", "7 0"};
    runs[2].inheritEnv = false;
    runs[3].inheritEnv = false;
    runs[3].env = {"LC_ALL=de_DE.UTF-8", "LANG=fr_FR.UTF-8", "POSIXLY_CORRECT=1", "MALLOC_CHECK_=3"};
    runs[4].args = {"--version"};
    runs[4].inheritEnv = false;
    runs[4].env = {"PATH=", "HOME=/nonexistent"};
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        ExpectAnswers(RunListroute(EXAMPLE, runs[i]), EXAMPLE_ANSWER);
    }
}

}  // namespace
