#include "run.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace {

[[noreturn]] void fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() {
        if (pipe2(fd, O_CLOEXEC) != 0) fail("pipe");
    }
    ~Pipe() {
        close_end(0);
        close_end(1);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    void close_end(int i) {
        if (fd[i] >= 0) close(fd[i]);
        fd[i] = -1;
    }
};

}  // namespace

Result run(const std::string& program, const std::string& input,
           const Limits& limits) {
    // A child that dies early must not take the test down with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    Pipe in, out, err;
    const pid_t pid = fork();
    if (pid < 0) fail("fork");
    if (pid == 0) {
        dup2(in.fd[0], 0);
        if (limits.out_path.empty()) {
            dup2(out.fd[1], 1);
        } else {
            const int fd = open(limits.out_path.c_str(), O_WRONLY);
            if (fd < 0) _exit(127);
            dup2(fd, 1);
        }
        dup2(err.fd[1], 2);
        if (limits.address_mb != 0) {
            const rlim_t bytes = static_cast<rlim_t>(limits.address_mb) << 20;
            const rlimit lim{bytes, bytes};
            setrlimit(RLIMIT_AS, &lim);
        }
        signal(SIGPIPE, SIG_DFL);
#ifdef EMULATOR
        execlp(EMULATOR, EMULATOR, program.c_str(), static_cast<char*>(nullptr));
#else
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
#endif
        _exit(127);
    }
    in.close_end(0);
    out.close_end(1);
    err.close_end(1);

    Result r;
    std::size_t sent = 0;
    if (input.empty()) in.close_end(1);
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(limits.seconds));
    while (out.fd[0] >= 0 || err.fd[0] >= 0) {
        pollfd fds[3];
        nfds_t count = 0;
        for (int fd : {out.fd[0], err.fd[0]}) {
            if (fd >= 0) fds[count++] = {fd, POLLIN, 0};
        }
        if (in.fd[1] >= 0) fds[count++] = {in.fd[1], POLLOUT, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            r.timed_out = true;
            kill(pid, SIGKILL);
            break;
        }
        if (poll(fds, count, static_cast<int>(left.count())) < 0) {
            if (errno == EINTR) continue;
            fail("poll");
        }
        for (nfds_t i = 0; i < count; ++i) {
            if (fds[i].revents == 0) continue;
            if (fds[i].fd == in.fd[1]) {
                const ssize_t n =
                    write(in.fd[1], input.data() + sent, input.size() - sent);
                if (n > 0) sent += static_cast<std::size_t>(n);
                // The program may stop reading before the end: that is fine.
                if (n < 0 || sent == input.size()) in.close_end(1);
                continue;
            }
            char buf[65536];
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            const bool is_out = fds[i].fd == out.fd[0];
            if (n <= 0) {
                (is_out ? out : err).close_end(0);
            } else {
                (is_out ? r.out : r.err).append(buf, static_cast<std::size_t>(n));
            }
        }
    }
    in.close_end(1);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) fail("waitpid");
    }
    if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status) && !r.timed_out) r.signal = WTERMSIG(status);
    return r;
}

std::string describe(const Result& r) {
    if (r.timed_out) return "timed out";
    if (r.signal != 0) return "signal " + std::to_string(r.signal);
    return "exit " + std::to_string(r.status);
}
