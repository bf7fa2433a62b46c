// Runs a built program as a child process: an instance on standard input,
// standard output, standard error and the exit status collected.
#pragma once

#include <sys/resource.h>

#include <cstddef>
#include <string>
#include <vector>

namespace harness {

struct Options {
    std::vector<std::string> args;  // after the program name
    std::vector<std::string> env;   // the child's whole environment
    bool inheritEnv = true;         // when false, `env` is used instead
    bool stdoutToDevFull = false;
    // Standard input opened from this path (a directory, say) in place of a
    // pipe that carries `input`; empty for the pipe.
    std::string stdinPath;
    rlim_t addressSpace = RLIM_INFINITY;  // RLIMIT_AS of the child
    // Standard input after `input`: false closes it, true keeps it open and
    // silent until the program ends.
    bool keepStdinOpen = false;
    // After `input`, zero bytes without end, as from /dev/zero.
    bool endlessZeros = false;
    // Kill the program once this much standard output has arrived (0: never).
    size_t stopAfterOutput = 0;
    // Guard against a hang: the child is killed after this long.
    int killAfterSeconds = 300;
};

struct Result {
    std::string out;
    std::string err;
    bool exited = false;  // ended by exit (status valid), not by a signal
    int status = -1;
    int signal = 0;
    bool killedByHarness = false;
};

Result Run(const std::string &program, const std::string &input, const Options &options = {});

// n, k, edges and halls written out as an instance.
struct Edge {
    unsigned long long x, y, c;
};
std::string Instance(unsigned long long n, unsigned long long k, const std::vector<Edge> &edges,
                     const std::vector<unsigned long long> &halls);

// Answer lines from (hall number, distance) pairs.
std::string Lines(const std::vector<std::pair<unsigned long long, unsigned long long>> &answers);

}  // namespace harness
