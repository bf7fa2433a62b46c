// route_bench: whole-process timings of tableroute and listroute, each next to
// its plain scalar baseline, on generated instances.
//
// Every run is a process of its own, with standard input from an instance file
// and standard output to /dev/null; its time is the wall clock from fork to
// the end of waitpid. Before a program is timed on an instance it runs there
// once untimed, as a warm-up whose answer must equal the other program's on
// that instance, or the benchmark stops: a fast wrong answer proves nothing.
// After the table, the speed-up of each program over its baseline (ratio of
// the median times) is printed.
//
// With --large it times listroute alone, on instances near its limit, where a
// run takes up to minutes and its baseline would take over ten times as long.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// splitmix64: the same instances on every machine and every run.
class Random {
  public:
    explicit Random(uint64_t seed) : state_(seed) {}

    // A value in [0, bound); the modulo bias is immaterial here.
    uint32_t Below(uint32_t bound) { return static_cast<uint32_t>(Next() % bound); }

  private:
    uint64_t Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
    uint64_t state_;
};

struct Instance {
    uint32_t n;
    uint32_t k;
    uint32_t reach;  // nodes 1 to reach are reachable from each other
    std::string path;
};

struct Program {
    std::string name;  // benchmark name; a baseline's is "plain_" + the program's
    std::string path;
    std::string rate;  // name of the work-rate counter
};

std::string directory;  // instances and check answers; removed at exit

[[noreturn]] void Fail(const std::string &what) {
    std::fprintf(stderr, "route_bench: %s\n", what.c_str());
    std::exit(EXIT_FAILURE);
}

void RemoveDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

void MakeDirectory() {
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/route_bench.XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) Fail("cannot make a temporary directory");
    directory = pattern;
    std::atexit(RemoveDirectory);
}

// listroute's bound on distances: an edge this long is never crossed.
constexpr uint32_t UNREACHED = 1999000000;

// A random tree, node i > 1 joined to a random earlier node by a length below
// 1000, and k halls at random nodes (repeats allowed, as the format permits).
// Nodes above `reach` hang on by edges that listroute never crosses, and no
// hall is among them.
Instance Generate(uint32_t n, uint32_t k, uint32_t reach) {
    Random random((uint64_t{n} << 32 | k) ^ 0x5eed);
    Instance instance{n, k, reach,
                      directory + "/n" + std::to_string(n) + "_k" + std::to_string(k) + "_r" + std::to_string(reach) +
                          ".txt"};
    std::ofstream out(instance.path);
    out << n << ' ' << k << '\n';
    for (uint32_t i = 2; i <= n; ++i) {
        const uint32_t parent = 1 + random.Below(i - 1);
        out << i << ' ' << parent << ' ' << (i <= reach ? random.Below(1000) : UNREACHED) << '\n';
    }
    for (uint32_t h = 0; h < k; ++h) out << 1 + random.Below(reach) << '\n';
    out.close();
    if (!out) Fail("cannot write " + instance.path);
    return instance;
}

// Runs the program once, standard input from `input`, standard output to
// `output`. Returns the wall time in seconds, or a negative value when the
// program did not run or did not end with status 0.
double RunOnce(const std::string &program, const std::string &input, const std::string &output) {
    const int in = open(input.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    double seconds = -1;
    if (in >= 0 && out >= 0) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            if (dup2(in, STDIN_FILENO) >= 0 && dup2(out, STDOUT_FILENO) >= 0) {
                execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
            }
            _exit(127);
        }
        int status = 0;
        if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    if (in >= 0) close(in);
    if (out >= 0) close(out);
    return seconds;
}

// The warm-up run of a program on an instance, once per pair, and the check
// of its answer against the first answer recorded for the instance.
void WarmUpAndCheck(const Program &program, const Instance &instance) {
    static std::set<std::pair<std::string, std::string>> done;
    static std::map<std::string, std::string> answers;  // by instance path
    if (!done.emplace(program.name, instance.path).second) return;

    const std::string output = directory + "/answer.txt";
    if (RunOnce(program.path, instance.path, output) < 0) Fail(program.path + " failed on " + instance.path);
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    const std::string answer = text.str();
    uint32_t lines = 0;
    for (const char c : answer) lines += c == '\n';
    if (lines != instance.n) Fail(program.name + " wrote " + std::to_string(lines) + " lines for n = " + std::to_string(instance.n));
    const auto [first, inserted] = answers.emplace(instance.path, answer);
    if (!inserted && first->second != answer) Fail(program.name + " answers differently from its pair on " + instance.path);
}

void Measure(benchmark::State &state, const Program &program, const Instance &instance, double work) {
    WarmUpAndCheck(program, instance);
    for (auto _ : state) {
        const double seconds = RunOnce(program.path, instance.path, "/dev/null");
        if (seconds < 0) {
            state.SkipWithError("the program did not end with status 0");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters[program.rate] = benchmark::Counter(work, benchmark::Counter::kIsIterationInvariantRate);
}

// One benchmark: the program on the instance, its runs reported as their
// median and spread. `work` is what one run does, for the rate counter.
void Register(const Program &program, const Instance &instance, double work, int repetitions) {
    std::string name = program.name + "/n:" + std::to_string(instance.n) + "/k:" + std::to_string(instance.k);
    if (instance.reach < instance.n) name += "/reach:" + std::to_string(instance.reach);
    benchmark::RegisterBenchmark(name.c_str(),
                                 [program, instance, work](benchmark::State &state) {
                                     Measure(state, program, instance, work);
                                 })
        ->UseManualTime()
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

// Registers the program and its baseline side by side on each instance. The
// work of a run is n^3 for both programs: tableroute's relaxation tests n^3
// cells, and listroute's n searches each make n passes over n slots (n - 1
// nodes settled plus the pass that finds none, every node of a tree being
// reachable well below the search bound), so n^3 is the exact scan count.
void RegisterPair(const Program &fast, const Program &plain, const std::vector<Instance> &instances) {
    for (const Instance &instance : instances) {
        const double n = instance.n;
        for (const Program &program : {fast, plain}) Register(program, instance, n * n * n, 5);
    }
}

// Registers listroute by itself on each instance. A search makes one pass
// over all n slots for each node that it settles, and one that finds none:
// `reach` passes from a node among the first `reach`, one from any other.
void RegisterAlone(const Program &program, const std::vector<Instance> &instances, int repetitions) {
    for (const Instance &instance : instances) {
        const double n = instance.n;
        const double reach = instance.reach;
        Register(program, instance, (reach * reach + (n - reach)) * n, repetitions);
    }
}

// The console table, then each program's speed-up over its baseline.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.aggregate_name != "median") continue;
            const std::string &name = run.run_name.function_name;
            medians_[name] = run.GetAdjustedRealTime();
            if (name.rfind(PLAIN, 0) != 0) continue;
            const auto fast = medians_.find(name.substr(PLAIN.size()));
            if (fast == medians_.end()) continue;
            char line[160];
            std::snprintf(line, sizeof line, "%-34s plain %9.1f ms  %9.1f ms  speed-up %5.2fx\n",
                          fast->first.c_str(), medians_[name], fast->second, medians_[name] / fast->second);
            ratios_ += line;
        }
    }

    void Finalize() override {
        if (!ratios_.empty()) GetOutputStream() << "\nMedian wall time per run:\n" << ratios_;
        ConsoleReporter::Finalize();
    }

  private:
    inline static const std::string PLAIN = "plain_";
    std::map<std::string, double> medians_;  // by name, in milliseconds
    std::string ratios_;
};

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    const bool large = argc == 2 && std::string(argv[1]) == "--large";
    if (large) argc = 1;
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    MakeDirectory();

    const Program listroute{"listroute", LISTROUTE_PATH, "slots/s"};
    if (large) {
        // Trees of 5,000 and 10,000 nodes; and the largest instance, where
        // only 2,000 nodes reach each other, so that its passes over all
        // 99,999 slots take a minute rather than a day.
        std::vector<Instance> list;
        for (const uint32_t n : {5000u, 10000u}) list.push_back(Generate(n, n * 3 / 10, n));
        list.push_back(Generate(99999, 600, 2000));
        RegisterAlone(listroute, list, 3);
    } else {
        // tableroute holds up to 999 nodes and 1,000 halls; listroute gets
        // halls on about 30% of its nodes.
        std::vector<Instance> table;
        for (const uint32_t n : {250u, 500u, 999u}) table.push_back(Generate(n, 1000, n));
        std::vector<Instance> list;
        for (const uint32_t n : {250u, 500u, 1000u, 2000u}) list.push_back(Generate(n, n * 3 / 10, n));

        RegisterPair({"tableroute", TABLEROUTE_PATH, "cells/s"},
                     {"plain_tableroute", PLAIN_TABLEROUTE_PATH, "cells/s"}, table);
        RegisterPair(listroute, {"plain_listroute", PLAIN_LISTROUTE_PATH, "slots/s"}, list);
    }

    RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                 : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
