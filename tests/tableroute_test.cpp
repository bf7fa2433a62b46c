// Tests of tableroute through its real interface: an instance on standard
// input, answer lines on standard output, refusals on standard error and the
// exit status.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "programs.h"

namespace {

using harness::Edge;
using harness::Instance;
using harness::Lines;

// The line of a node for which no hall qualifies.
constexpr std::pair<unsigned long long, unsigned long long> kNone{0, 999999};

struct Case {
    const char *name;
    std::string input;
    std::string expected;
};

harness::Result RunTableroute(const std::string &input, harness::Options options = {}) {
    options.killAfterSeconds = 120;  // hang guard only
    return harness::Run(programs::tableroute, input, options);
}

void ExpectAnswers(const std::string &input, const std::string &expected, const harness::Options &options = {}) {
    const harness::Result r = RunTableroute(input, options);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(r.exited) << "signal " << r.signal << (r.killedByHarness ? " (hang guard)" : "");
    EXPECT_EQ(r.status, 0);
}

void ExpectAll(const std::vector<Case> &cases) {
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ExpectAnswers(c.input, c.expected);
    }
}

// A refusal is one line on standard error, "tableroute: " first, holding each
// of `fragments`; nothing on standard output, and status 1.
::testing::AssertionResult IsRefusal(const harness::Result &r, const std::vector<std::string> &fragments) {
    if (!r.exited || r.status != 1) {
        return ::testing::AssertionFailure() << "status " << r.status << ", signal " << r.signal << ", stderr: " << r.err;
    }
    if (!r.out.empty()) return ::testing::AssertionFailure() << "stdout not empty: " << r.out;
    if (r.err.rfind("tableroute: ", 0) != 0 || r.err.back() != '\n' ||
        std::count(r.err.begin(), r.err.end(), '\n') != 1) {
        return ::testing::AssertionFailure() << "not one 'tableroute: ' line: " << r.err;
    }
    for (const std::string &fragment : fragments) {
        if (r.err.find(fragment) == std::string::npos) {
            return ::testing::AssertionFailure() << "no \"" << fragment << "\" in: " << r.err;
        }
    }
    return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------- answers

TEST(TablerouteAnswers, HallScanNamesTheNearestOtherHall) {
    ExpectAll({
        {"four nodes, two halls", Instance(4, 2, {{1, 2, 5}, {2, 3, 3}, {3, 4, 1}}, {4, 1}),
         Lines({{1, 9}, {1, 4}, {1, 1}, {2, 9}})},
        {"one node, no hall", Instance(1, 0, {}, {}), Lines({kNone})},
        {"one node, listed twice as its own hall", Instance(1, 2, {}, {1, 1}), Lines({kNone})},
        {"no halls at all", Instance(3, 0, {{1, 2, 1}, {2, 3, 1}}, {}), Lines({kNone, kNone, kNone})},
        {"the only hall gets no hall itself", Instance(4, 1, {{2, 1, 1}, {1, 4, 1}, {3, 4, 1}}, {2}),
         Lines({{1, 1}, kNone, {1, 3}, {1, 2}})},
        // Node 2 sees nodes 3 and 1 at 2: the earlier list position wins, not
        // the smaller node number.
        {"tie goes to the earlier position", Instance(3, 2, {{1, 2, 2}, {2, 3, 2}}, {3, 1}),
         Lines({{1, 4}, {1, 2}, {2, 4}})},
        {"three halls at one distance", Instance(4, 3, {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}}, {2, 3, 4}),
         Lines({{1, 1}, {2, 2}, {1, 2}, {1, 2}})},
        {"hall listed twice, skipped twice on its own line", Instance(3, 3, {{1, 2, 5}, {2, 3, 1}}, {3, 1, 3}),
         Lines({{1, 6}, {1, 1}, {2, 6}})},
        // Node 2 is listed at positions 2 and 4; it is named by 2 even where
        // an earlier hall (node 4, position 1) ties with it.
        {"hall listed twice is named by its first position",
         Instance(4, 4, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}}, {4, 2, 1, 2}), Lines({{2, 1}, {3, 1}, {1, 1}, {2, 2}})},
        {"every position holds the same hall", Instance(2, 3, {{1, 2, 4}}, {2, 2, 2}), Lines({{1, 4}, kNone})},
    });
}

TEST(TablerouteAnswers, DistancesAreShortestPathsBelowTheNoPathValue) {
    ExpectAll({
        {"paths of several edges", Instance(5, 2, {{1, 3, 1}, {3, 2, 1}, {2, 4, 1}, {1, 5, 10}}, {4, 5}),
         Lines({{1, 3}, {1, 1}, {1, 2}, {2, 13}, {1, 13}})},
        // The path 1-6-2-5-3-4 visits its nodes out of number order, which an
        // intermediate node in the innermost loop gets wrong.
        {"chain numbered out of order", Instance(6, 2, {{1, 6, 1}, {6, 2, 1}, {2, 5, 1}, {5, 3, 1}, {3, 4, 1}}, {1, 4}),
         Lines({{2, 5}, {1, 2}, {2, 1}, {1, 5}, {2, 2}, {1, 1}})},
        {"zero-length edge", Instance(2, 2, {{1, 2, 0}}, {1, 2}), Lines({{2, 0}, {1, 0}})},
        {"zero-length chain", Instance(3, 3, {{1, 2, 0}, {2, 3, 0}}, {1, 2, 3}), Lines({{2, 0}, {1, 0}, {1, 0}})},
        {"edge of 999999 is no path", Instance(2, 1, {{1, 2, 999999}}, {2}), Lines({kNone, kNone})},
        {"edge of 999998 is a path", Instance(2, 1, {{1, 2, 999998}}, {2}), Lines({{1, 999998}, kNone})},
        {"path summing to 999999 is no path", Instance(3, 2, {{1, 2, 500000}, {2, 3, 499999}}, {3, 1}),
         Lines({kNone, {1, 499999}, kNone})},
        {"path summing to 999998 is a path", Instance(3, 2, {{1, 2, 500000}, {2, 3, 499998}}, {3, 1}),
         Lines({{1, 999998}, {1, 499998}, {2, 999998}})},
        {"two short edges past the no-path value", Instance(3, 1, {{1, 2, 600000}, {2, 3, 600000}}, {3}),
         Lines({kNone, {1, 600000}, kNone})},
        {"edge of 999999 cuts the path", Instance(3, 2, {{1, 2, 999999}, {2, 3, 1}}, {1, 3}),
         Lines({kNone, {2, 1}, kNone})},
        {"repeated pair keeps the shorter length read last", Instance(3, 1, {{1, 2, 5}, {1, 2, 3}}, {2}),
         Lines({{1, 3}, kNone, kNone})},
        {"repeated pair keeps the longer length read last", Instance(3, 1, {{1, 2, 3}, {2, 1, 5}}, {2}),
         Lines({{1, 5}, kNone, kNone})},
        // Node 1's entry for node 2 ends at 999999 + 5 through the no-path
        // entries: still no path.
        {"edge beyond the no-path value", Instance(3, 3, {{1, 2, 2000000}, {2, 3, 5}}, {1, 2, 3}),
         Lines({kNone, {3, 5}, {2, 5}})},
        {"edge beyond the no-path value, then a zero edge", Instance(3, 3, {{1, 2, 2000000}, {2, 3, 0}}, {1, 2, 3}),
         Lines({kNone, {3, 0}, {2, 0}})},
        // Node 4 lies outside the cycle 1-2-3; node 1 reaches hall 2 round the
        // cycle in 2 rather than over its own edge of 2000000.
        {"long edge bypassed round a cycle", Instance(4, 1, {{1, 2, 2000000}, {2, 3, 1}, {3, 1, 1}}, {2}),
         Lines({{1, 2}, kNone, {1, 1}, kNone})},
    });
}

// Sums of lengths near 2^32 must not wrap round to a short distance.
TEST(TablerouteAnswers, SumsSaturateInsteadOfWrapping) {
    ExpectAll({
        {"4294967295 + 5", Instance(3, 1, {{1, 2, 4294967295}, {2, 3, 5}}, {3}), Lines({kNone, {1, 5}, kNone})},
        {"4294967291 + 5 is exactly 2^32", Instance(3, 1, {{1, 2, 4294967291}, {2, 3, 5}}, {3}),
         Lines({kNone, {1, 5}, kNone})},
        {"4294967290 + 5 is exactly 2^32 - 1", Instance(3, 1, {{1, 2, 4294967290}, {2, 3, 5}}, {3}),
         Lines({kNone, {1, 5}, kNone})},
        {"2^31 + 2^31", Instance(3, 2, {{1, 2, 2147483648}, {2, 3, 2147483648}}, {3, 1}),
         Lines({kNone, kNone, kNone})},
        {"largest length plus the no-path value", Instance(2, 2, {{1, 2, 4294967295}}, {1, 2}), Lines({kNone, kNone})},
    });
}

// ---------------------------------------------------------------- limits

// A chain of 999 nodes, each edge 1000 long, visiting the nodes in the order
// 7, 14, ..., 7t mod 1000, ...; the first chain node is listed 999 times and
// the last chain node once, in position 1000.
struct LargestInstance {
    std::string input;
    std::string expected;
};

LargestInstance MakeLargestInstance() {
    constexpr unsigned n = 999;
    auto chainNode = [](unsigned t) { return 7 * t % 1000; };  // t = 1 .. 999
    std::vector<Edge> edges;
    for (unsigned t = 1; t < n; ++t) edges.push_back({chainNode(t), chainNode(t + 1), 1000});
    std::vector<unsigned long long> halls(999, chainNode(1));
    halls.push_back(chainNode(n));

    std::vector<std::pair<unsigned long long, unsigned long long>> answers(n);
    for (unsigned t = 1; t <= n; ++t) {
        auto &line = answers[chainNode(t) - 1];
        const unsigned long long toFirst = (t - 1) * 1000ULL, toLast = (n - t) * 1000ULL;
        if (t == 1) {
            line = {1000, toLast};
        } else if (t == n || toFirst <= toLast) {  // a tie goes to position 1
            line = {1, toFirst};
        } else {
            line = {1000, toLast};
        }
    }
    return {Instance(n, 1000, edges, halls), Lines(answers)};
}

TEST(TablerouteLimits, LargestInstanceIsAnsweredInFull) {
    const LargestInstance largest = MakeLargestInstance();
    const harness::Result r = RunTableroute(largest.input);
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 999);
    EXPECT_EQ(r.out, largest.expected);
}

TEST(TablerouteLimits, RefusesInstancesOutsideItsLimits) {
    const struct {
        const char *name;
        std::string input;
        std::vector<std::string> fragments;  // what and where
    } cases[] = {
        {"1000 nodes", "1000 1\n", {"1000 nodes", "999"}},
        {"1001 halls", "3 1001\n1 2 1\n2 3 1\n", {"1001 halls", "1000"}},
        {"no nodes but a hall", "0 1 1\n", {"hall 1", "no node 1"}},
        {"edge from node 0", Instance(3, 1, {{0, 2, 1}, {2, 3, 1}}, {1}), {"edge 1, first node", "no node 0"}},
        {"edge from node n + 1", Instance(3, 1, {{4, 2, 1}, {2, 3, 1}}, {1}), {"edge 1, first node", "no node 4"}},
        {"edge to node 0", Instance(3, 1, {{1, 2, 1}, {2, 0, 1}}, {1}), {"edge 2, second node", "no node 0"}},
        {"edge to node n + 1", Instance(3, 1, {{1, 2, 1}, {2, 4, 1}}, {1}), {"edge 2, second node", "no node 4"}},
        // Hall numbers are read only after the relaxation; still no line.
        {"hall node 0", Instance(3, 2, {{1, 2, 1}, {2, 3, 1}}, {1, 0}), {"hall 2", "no node 0"}},
        {"hall node n + 1", Instance(3, 2, {{1, 2, 1}, {2, 3, 1}}, {4, 1}), {"hall 1", "no node 4"}},
        {"input ends after n", "5", {"number of halls", "input ends early"}},
        {"input ends inside an edge", "3 1\n1 2 1\n2 3", {"edge 2, length", "input ends early"}},
        {"input ends between edges", "3 1\n1 2 1\n", {"edge 2, first node", "input ends early"}},
        {"input ends inside the halls", "3 2\n1 2 1\n2 3 1\n3\n", {"hall 2", "input ends early"}},
        {"no nodes, hall missing", "0 1", {"hall 1", "input ends early"}},
        {"negative length", "2 1\n1 2 -4\n1\n", {"edge 1, length", "negative"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(IsRefusal(RunTableroute(c.input), c.fragments));
    }
}

TEST(TablerouteLimits, NoInstanceWritesNothing) {
    for (const char *input : {"", " \t\r\n\f\v ", "0 0", "0 0\n"}) {
        SCOPED_TRACE(::testing::PrintToString(input));
        ExpectAnswers(input, "");
    }
}

// ---------------------------------------------------------------- run

const std::string kInstance = Instance(4, 2, {{1, 2, 5}, {2, 3, 3}, {3, 4, 1}}, {4, 1});
const std::string kAnswers = Lines({{1, 9}, {1, 4}, {1, 1}, {2, 9}});

TEST(TablerouteRun, WriteFailureIsReported) {
    harness::Options options;
    options.stdoutToDevFull = true;
    EXPECT_TRUE(IsRefusal(RunTableroute(kInstance, options), {"write error"}));
}

TEST(TablerouteRun, NothingAfterTheLastHallIsRead) {
    const std::string unterminated = kInstance.substr(0, kInstance.size() - 1);
    ExpectAll({
        {"more numbers", kInstance + "1 2 3 4\n", kAnswers},
        {"a second instance", kInstance + kInstance, kAnswers},
        {"text that is no value", kInstance + "x -1 99999999999 +\n", kAnswers},
        {"bytes that are no text", kInstance + std::string("\0\x01\xff", 3), kAnswers},
        {"last hall directly at the end", unterminated, kAnswers},
        {"last hall directly before a letter", unterminated + "z", kAnswers},
        {"no halls, garbage after the edges", Instance(2, 0, {{1, 2, 3}}, {}) + "garbage", Lines({kNone, kNone})},
        {"one node, no hall, garbage", "1 0 -", Lines({kNone})},
        {"empty instance, garbage", "0 0 junk", ""},
    });
}

TEST(TablerouteRun, StandardInputLeftOpenOrEndlessIsNotWaitedFor) {
    harness::Options open;
    open.keepStdinOpen = true;
    harness::Options zeros;
    zeros.endlessZeros = true;
    const struct {
        const char *name;
        harness::Options options;
    } cases[] = {{"kept open", open}, {"endless zero bytes", zeros}};
    // Each instance ends at a different kind of value: a hall, an edge
    // length, the number of halls.
    const Case instances[] = {
        {"halls", kInstance, kAnswers},
        {"no halls", Instance(2, 0, {{1, 2, 3}}, {}), Lines({kNone, kNone})},
        {"no nodes", "0 0\n", ""},
    };
    for (const auto &c : cases) {
        for (const Case &instance : instances) {
            SCOPED_TRACE(std::string(c.name) + ", " + instance.name);
            ExpectAnswers(instance.input, instance.expected, c.options);
        }
    }
}

TEST(TablerouteRun, ArgumentsAndEnvironmentChangeNothing) {
    harness::Options args;
    args.args = {"--help", "-n", "5", "/dev/null"};
    harness::Options noEnv;
    noEnv.inheritEnv = false;
    harness::Options otherEnv;
    otherEnv.inheritEnv = false;
    otherEnv.env = {"LC_ALL=de_DE.UTF-8", "LANG=fr_FR.UTF-8", "POSIXLY_CORRECT=1", "TABLEROUTE=1000"};
    const struct {
        const char *name;
        harness::Options options;
    } cases[] = {{"arguments", args}, {"empty environment", noEnv}, {"other environment", otherEnv}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ExpectAnswers(kInstance, kAnswers, c.options);
    }
}

// ---------------------------------------------------------------- pipe

// Runs tableroute with its standard output on a pipe shrunk to its smallest
// capacity and records every read from that pipe as one chunk.
struct PipedRun {
    size_t capacity = 0;
    std::vector<std::string> chunks;
    bool runningAfterFirstChunk = false;
    int status = -1;  // exit status, -1 when ended otherwise
};

PipedRun RunIntoSmallPipe(const std::string &input) {
    signal(SIGPIPE, SIG_IGN);
    PipedRun run;
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe: " << errno;
        return run;
    }
    fcntl(out[0], F_SETPIPE_SZ, 1);  // rounded up to one page
    const int capacity = fcntl(out[0], F_GETPIPE_SZ);
    run.capacity = capacity > 0 ? static_cast<size_t>(capacity) : 0;
    const pid_t pid = fork();
    if (pid == 0) {
        if (dup2(in[0], STDIN_FILENO) < 0 || dup2(out[1], STDOUT_FILENO) < 0) _exit(126);
        execl(programs::tableroute.c_str(), programs::tableroute.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    if (pid < 0) {
        ADD_FAILURE() << "fork: " << errno;
        close(in[1]);
        close(out[0]);
        return run;
    }
    // The whole instance is read before the first line is written, so
    // writing all of it first cannot deadlock.
    for (size_t done = 0; done < input.size();) {
        const ssize_t put = write(in[1], input.data() + done, input.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) break;
        done += static_cast<size_t>(put);
    }
    close(in[1]);

    int status = 0;
    bool reaped = false;
    char buffer[1 << 16];
    for (;;) {
        pollfd fd{out[0], POLLIN, 0};
        if (poll(&fd, 1, 120 * 1000) == 0) {  // hang guard only
            ADD_FAILURE() << "no output for two minutes";
            kill(pid, SIGKILL);
            break;
        }
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        run.chunks.emplace_back(buffer, static_cast<size_t>(got));
        if (run.chunks.size() == 1) {
            reaped = waitpid(pid, &status, WNOHANG) == pid;
            run.runningAfterFirstChunk = !reaped;
        }
    }
    close(out[0]);
    if (!reaped) {
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Each line goes out in a write of its own, which a pipe takes whole. With a
// one-page pipe and more than two pages of answers, the program is still
// blocked on its later lines when the first ones are read, and every read
// ends at a line end; output held back and written in larger blocks would
// arrive cut mid-line.
TEST(TableroutePipe, EachLineIsWrittenAsSoonAsItIsComplete) {
    const LargestInstance largest = MakeLargestInstance();
    const PipedRun run = RunIntoSmallPipe(largest.input);
    if (run.capacity == 0 || largest.expected.size() <= 2 * run.capacity) {
        GTEST_SKIP() << "pipe of " << run.capacity << " bytes holds too much of the output";
    }
    // A pipe-full of the output must end mid-line for the check to mean anything.
    ASSERT_NE(largest.expected[run.capacity - 1], '\n');

    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.runningAfterFirstChunk);
    EXPECT_GE(run.chunks.size(), 3u);
    std::string out;
    for (const std::string &chunk : run.chunks) {
        EXPECT_EQ(chunk.back(), '\n') << "a read of " << chunk.size() << " bytes after " << out.size();
        out += chunk;
    }
    EXPECT_EQ(out, largest.expected);
}

}  // namespace
