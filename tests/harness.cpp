/*
 * Runs a program as a child process with its three standard streams on pipes, and builds the
 * instance and answer texts that go in and come out. Run forks, and StartChild turns the child
 * into the program while the parent feeds input and collects both outputs in a single poll loop.
 * Serving all three pipes together keeps either side from blocking forever on a full one. The loop
 * ends when both outputs are closed, and only then is the child reaped and its exit status
 * decoded.
 */
#include "harness.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char **environ;

namespace harness {
namespace {

// Reads errno, so it has to be called before anything else can overwrite it.
[[noreturn]] void Die(const char *what) { throw std::runtime_error(std::string(what) + ": " + std::strerror(errno)); }

void Check(bool ok, const char *what) {
    if (!ok) Die(what);
}

double Now() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Runs in the forked child and never returns. Failures leave through _exit, which skips the exit
// handlers and stdio buffers copied from the parent: 126 for failed setup, 127 when execve fails.
[[noreturn]] void StartChild(const std::string &program, const Options &options, int in, int out, int err) {
    if (!options.stdinPath.empty()) {
        in = open(options.stdinPath.c_str(), O_RDONLY);
        if (in < 0) _exit(126);
    }
    if (options.stdoutToDevFull) {
        out = open("/dev/full", O_WRONLY);
        if (out < 0) _exit(126);
    }
    // The duplicates do not inherit O_CLOEXEC, so they survive execve while the original pipe ends
    // close.
    if (dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) _exit(126);
    if (options.addressSpace != RLIM_INFINITY) {
        const rlimit limit{options.addressSpace, options.addressSpace};
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    }
    std::vector<char *> argv{const_cast<char *>(program.c_str())};
    for (const std::string &arg : options.args) argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &var : options.env) envp.push_back(const_cast<char *>(var.c_str()));
    envp.push_back(nullptr);
    execve(program.c_str(), argv.data(), options.inheritEnv ? environ : envp.data());
    _exit(127);
}

}  // namespace

Result Run(const std::string &program, const std::string &input, const Options &options) {
    // A program that stops reading early must not kill the harness.
    signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    // Without O_CLOEXEC the program would hold the write end of its own standard input and never
    // see it end.
    Check(pipe2(in, O_CLOEXEC) == 0 && pipe2(out, O_CLOEXEC) == 0 && pipe2(err, O_CLOEXEC) == 0, "pipe");
    const pid_t pid = fork();
    Check(pid >= 0, "fork");
    if (pid == 0) StartChild(program, options, in[0], out[1], err[1]);
    // The parent must drop the child's ends, or its own copies of the write ends would keep end of
    // file from ever arriving below.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    // A blocking write larger than the free pipe space could stall here while the child waits for
    // its output to be read.
    for (int fd : {in[1], out[0], err[0]}) fcntl(fd, F_SETFL, O_NONBLOCK);

    Result result;
    const std::string zeros(1 << 16, '\0');
    size_t written = 0;
    int toChild = in[1];
    int fromOut = out[0];
    int fromErr = err[0];
    auto closeFd = [](int &fd) {
        if (fd >= 0) close(fd);
        fd = -1;
    };
    // With nothing to write, the loop would never reach its own close of this pipe.
    if (!options.stdinPath.empty() || (input.empty() && !options.endlessZeros && !options.keepStdinOpen)) {
        closeFd(toChild);
    }
    const double deadline = Now() + options.killAfterSeconds;
    bool killed = false;
    while (fromOut >= 0 || fromErr >= 0) {
        const bool feeding = toChild >= 0 && (written < input.size() || options.endlessZeros);
        // poll skips negative descriptors, so a pipe kept open after its input is spent does not
        // wake the loop continually.
        pollfd fds[3] = {{feeding ? toChild : -1, POLLOUT, 0}, {fromOut, POLLIN, 0}, {fromErr, POLLIN, 0}};
        // The 100 ms timeout lets the deadline be checked even when the child is silent.
        const int ready = poll(fds, 3, 100);
        Check(ready >= 0 || errno == EINTR, "poll");
        if (!killed && Now() > deadline) {
            kill(pid, SIGKILL);
            killed = result.killedByHarness = true;
        }
        if (ready <= 0) continue;
        if (fds[0].revents != 0) {
            const bool inInput = written < input.size();
            const char *from = inInput ? input.data() + written : zeros.data();
            const size_t size = inInput ? input.size() - written : zeros.size();
            const ssize_t put = write(toChild, from, size);
            if (put > 0 && inInput) written += static_cast<size_t>(put);
            if (put < 0 && errno != EAGAIN && errno != EINTR) {
                closeFd(toChild);  // the program closed its standard input
            } else if (written == input.size() && !options.endlessZeros && !options.keepStdinOpen) {
                closeFd(toChild);
            }
        }
        char buffer[1 << 16];
        for (int stream = 1; stream <= 2; ++stream) {
            int &fd = stream == 1 ? fromOut : fromErr;
            if (fds[stream].revents == 0 || fd < 0) continue;
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got > 0) {
                (stream == 1 ? result.out : result.err).append(buffer, static_cast<size_t>(got));
            } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
                closeFd(fd);
            }
        }
        // Reading goes on after the kill until the pipes are drained, so more than stopAfterOutput
        // bytes may be returned.
        if (!killed && options.stopAfterOutput != 0 && result.out.size() >= options.stopAfterOutput) {
            kill(pid, SIGKILL);
            killed = result.killedByHarness = true;
        }
    }
    closeFd(toChild);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) Check(errno == EINTR, "waitpid");
    result.exited = WIFEXITED(status);
    result.status = result.exited ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

// k is written as given, independent of halls.size(). For n 2, k 1, edge {1, 2, 3} and hall 2 the
// text is "2 1\n1 2 3\n2\n"; without halls the last line is empty.
std::string Instance(unsigned long long n, unsigned long long k, const std::vector<Edge> &edges,
                     const std::vector<unsigned long long> &halls) {
    std::string text = std::to_string(n) + " " + std::to_string(k) + "\n";
    for (const Edge &e : edges) {
        text += std::to_string(e.x) + " " + std::to_string(e.y) + " " + std::to_string(e.c) + "\n";
    }
    for (size_t i = 0; i < halls.size(); ++i) text += (i == 0 ? "" : " ") + std::to_string(halls[i]);
    return text + "\n";
}

std::string Lines(const std::vector<std::pair<unsigned long long, unsigned long long>> &answers) {
    std::string text;
    for (const auto &[hall, distance] : answers) text += std::to_string(hall) + " " + std::to_string(distance) + "\n";
    return text;
}

}  // namespace harness
