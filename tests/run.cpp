#include "run.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

#ifdef _WIN32
// Windows: CreateProcess with three pipes, a thread per pipe so that no
// pipe can fill while another waits, and TerminateProcess on the deadline.
#include <windows.h>

namespace {

[[noreturn]] void fail(const char* what) {
    throw std::system_error(static_cast<int>(GetLastError()),
                            std::system_category(), what);
}

struct Handle {
    HANDLE h = nullptr;
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }
    void reset() {
        if (h != nullptr && h != INVALID_HANDLE_VALUE) CloseHandle(h);
        h = nullptr;
    }
};

// A pipe whose end `child` (0 read, 1 write) the child inherits.
void make_pipe(Handle& read_end, Handle& write_end, int child) {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    if (!CreatePipe(&read_end.h, &write_end.h, &sa, 0)) fail("CreatePipe");
    if (!SetHandleInformation(child == 0 ? write_end.h : read_end.h,
                              HANDLE_FLAG_INHERIT, 0)) {
        fail("SetHandleInformation");
    }
}

struct Feed {
    HANDLE pipe;
    const std::string* input;
    bool hold_open;  // leave the pipe for run() to close
};

DWORD WINAPI feed(void* arg) {
    auto* f = static_cast<Feed*>(arg);
    std::size_t sent = 0;
    // The program may stop reading before the end: that is fine.
    while (sent < f->input->size()) {
        DWORD n = 0;
        const DWORD chunk = static_cast<DWORD>(
            std::min<std::size_t>(f->input->size() - sent, 65536));
        if (!WriteFile(f->pipe, f->input->data() + sent, chunk, &n, nullptr))
            break;
        sent += n;
    }
    if (!f->hold_open) CloseHandle(f->pipe);
    return 0;
}

struct Drain {
    HANDLE pipe;
    std::string* to;
};

DWORD WINAPI drain(void* arg) {
    auto* d = static_cast<Drain*>(arg);
    char buf[65536];
    DWORD n = 0;
    while (ReadFile(d->pipe, buf, sizeof buf, &n, nullptr) && n > 0)
        d->to->append(buf, n);
    return 0;
}

// Text mode writes "\r\n" for each line end; read it back as text does.
std::string as_text(const std::string& s) {
    std::string t;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
        t += s[i];
    }
    return t;
}

const Native no_file = nullptr;
// No standard input handle at all.
const Native no_input = INVALID_HANDLE_VALUE;

// A file that deletes itself, holding the contents, read from its start.
struct InputFile {
    Handle file;
    explicit InputFile(const std::string& contents) {
        char dir[MAX_PATH + 1];
        char path[MAX_PATH + 1];
        const DWORD len = GetTempPathA(sizeof dir, dir);
        if (len == 0 || len > MAX_PATH) fail("GetTempPath");
        if (GetTempFileNameA(dir, "run", 0, path) == 0) fail("GetTempFileName");
        SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
        file.h = CreateFileA(
            path, GENERIC_READ | GENERIC_WRITE, 0, &sa, CREATE_ALWAYS,
            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file.h == INVALID_HANDLE_VALUE) {
            DeleteFileA(path);
            fail("CreateFile");
        }
        DWORD n = 0;
        if (!contents.empty() &&
            (!WriteFile(file.h, contents.data(),
                        static_cast<DWORD>(contents.size()), &n, nullptr) ||
             n != contents.size())) {
            fail("WriteFile");
        }
        if (SetFilePointer(file.h, 0, nullptr, FILE_BEGIN) ==
            INVALID_SET_FILE_POINTER) {
            fail("SetFilePointer");
        }
    }
    Native native() const { return file.h; }
    // What is left from where the programs left the file.
    std::string rest() const {
        std::string s;
        char buf[65536];
        DWORD n = 0;
        while (ReadFile(file.h, buf, sizeof buf, &n, nullptr) && n > 0)
            s.append(buf, n);
        return s;
    }
};

// Standard input is input_file where it is not no_file, else a pipe fed
// with input.
Result run_with(const std::string& program, const std::string& input,
                const Limits& limits, Native input_file) {
    Handle in_r, in_w, out_r, out_w, err_r, err_w, file, gone;
    make_pipe(in_r, in_w, 0);
    make_pipe(out_r, out_w, 1);
    make_pipe(err_r, err_w, 1);
    HANDLE out = out_w.h;
    if (limits.reader_gone) {
        make_pipe(gone, file, 1);
        gone.reset();
        out = file.h;
    } else if (!limits.out_path.empty()) {
        SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
        file.h = CreateFileA(limits.out_path.c_str(), GENERIC_WRITE,
                             FILE_SHARE_WRITE, &sa, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file.h == INVALID_HANDLE_VALUE) fail("CreateFile");
        out = file.h;
    }
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = input_file == no_input  ? nullptr
                   : input_file != no_file ? input_file
                                           : in_r.h;
    si.hStdOutput = out;
    si.hStdError = err_w.h;
    std::string command = "\"" + program + "\"";
    PROCESS_INFORMATION pi{};
    // wine, busy with many starts at once, now and then fails one with
    // an internal error: a start that fails is tried again a few times.
    for (int attempt = 1;; ++attempt) {
        if (CreateProcessA(program.c_str(), &command[0], nullptr, nullptr, TRUE,
                           0, nullptr, nullptr, &si, &pi)) {
            break;
        }
        if (attempt == 5) fail("CreateProcess");
        Sleep(100);
    }
    Handle process, thread;
    process.h = pi.hProcess;
    thread.h = pi.hThread;
    in_r.reset();
    out_w.reset();
    err_w.reset();
    file.reset();

    Result r;
    std::string out_bytes, err_bytes;
    Feed f{in_w.h, &input, limits.hold_input_open};
    // The feeding thread closes it, unless it is held open until the end.
    if (!limits.hold_input_open) in_w.h = nullptr;
    Drain d_out{out_r.h, &out_bytes};
    Drain d_err{err_r.h, &err_bytes};
    HANDLE threads[3] = {CreateThread(nullptr, 0, feed, &f, 0, nullptr),
                         CreateThread(nullptr, 0, drain, &d_out, 0, nullptr),
                         CreateThread(nullptr, 0, drain, &d_err, 0, nullptr)};
    for (HANDLE t : threads) {
        if (t == nullptr) {
            TerminateProcess(process.h, 1);
            std::abort();  // a thread that reads or writes a pipe is gone
        }
    }
    const DWORD ms = static_cast<DWORD>(limits.seconds * 1000);
    if (WaitForSingleObject(process.h, ms) == WAIT_TIMEOUT) {
        r.timed_out = true;
        TerminateProcess(process.h, 1);
        WaitForSingleObject(process.h, INFINITE);
    }
    WaitForMultipleObjects(3, threads, TRUE, INFINITE);
    in_w.reset();
    for (HANDLE t : threads) CloseHandle(t);
    r.out = as_text(out_bytes);
    r.err = as_text(err_bytes);
    DWORD code = 0;
    GetExitCodeProcess(process.h, &code);
    // Exit codes from 0xC0000000 up are exceptions: a crash, not an exit.
    if (!r.timed_out && code >= 0xC0000000u) {
        r.signal = static_cast<int>(code & 0x7fffffff);
    } else if (!r.timed_out) {
        r.status = static_cast<int>(code);
    }
    return r;
}

}  // namespace

#else
// POSIX: fork and exec with three pipes, polled until the deadline.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>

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

constexpr Native no_file = -1;
// Descriptor 0 closed.
constexpr Native no_input = -2;

// A file that deletes itself, holding the contents, read from its start.
struct InputFile {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{std::tmpfile(),
                                                         std::fclose};
    explicit InputFile(const std::string& contents) {
        if (!file) fail("tmpfile");
        const Native handle = native();
        // The programs get it as standard input only.
        if (fcntl(handle, F_SETFD, FD_CLOEXEC) != 0) fail("fcntl");
        for (std::size_t sent = 0; sent < contents.size();) {
            const ssize_t n =
                write(handle, contents.data() + sent, contents.size() - sent);
            if (n < 0 && errno != EINTR) fail("write");
            if (n > 0) sent += static_cast<std::size_t>(n);
        }
        if (lseek(handle, 0, SEEK_SET) != 0) fail("lseek");
    }
    Native native() const { return fileno(file.get()); }
    // What is left from where the programs left the file.
    std::string rest() const {
        std::string s;
        char buf[65536];
        for (;;) {
            const ssize_t n = read(native(), buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) fail("read");
            if (n == 0) return s;
            s.append(buf, static_cast<std::size_t>(n));
        }
    }
};

// Standard input is input_file where it is not no_file, else a pipe fed
// with input.
Result run_with(const std::string& program, const std::string& input,
                const Limits& limits, Native input_file) {
    // A child that dies early must not take the test down with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    // The command line, made before the fork: the emulator's words, if
    // any, then the program.
    std::vector<char*> argv;
#ifdef EMULATOR
    for (const char* word : {EMULATOR}) argv.push_back(const_cast<char*>(word));
#endif
    argv.push_back(const_cast<char*>(program.c_str()));
    argv.push_back(nullptr);
    Pipe in, out, err;
    const pid_t pid = fork();
    if (pid < 0) fail("fork");
    if (pid == 0) {
        if (input_file == no_input) {
            close(0);
        } else {
            dup2(input_file != no_file ? input_file : in.fd[0], 0);
        }
        if (limits.reader_gone) {
            int gone[2];
            if (pipe(gone) != 0) _exit(127);
            close(gone[0]);
            dup2(gone[1], 1);
            close(gone[1]);
        } else if (limits.out_path.empty()) {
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
        if (limits.file_bytes != 0) {
            const rlimit lim{limits.file_bytes, limits.file_bytes};
            setrlimit(RLIMIT_FSIZE, &lim);
            signal(SIGXFSZ, SIG_IGN);
        }
        signal(SIGPIPE, limits.ignore_sigpipe ? SIG_IGN : SIG_DFL);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    in.close_end(0);
    out.close_end(1);
    err.close_end(1);

    Result r;
    std::size_t sent = 0;
    // A write that would block returns at once, so that a program that
    // stops reading still meets its deadline.
    if (fcntl(in.fd[1], F_SETFL, fcntl(in.fd[1], F_GETFL) | O_NONBLOCK) != 0) {
        fail("fcntl");
    }
    if (input.empty() && !limits.hold_input_open) in.close_end(1);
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
        if (in.fd[1] >= 0 && sent < input.size()) {
            fds[count++] = {in.fd[1], POLLOUT, 0};
        }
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
                const bool stopped = n < 0 && errno != EAGAIN && errno != EINTR;
                if (stopped ||
                    (sent == input.size() && !limits.hold_input_open)) {
                    in.close_end(1);
                }
                continue;
            }
            char buf[65536];
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            const bool is_out = fds[i].fd == out.fd[0];
            if (n <= 0) {
                (is_out ? out : err).close_end(0);
            } else {
                (is_out ? r.out : r.err)
                    .append(buf, static_cast<std::size_t>(n));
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

}  // namespace

#endif

Result run(const std::string& program, const std::string& input,
           const Limits& limits) {
    return run_with(program, input, limits, no_file);
}

Result run_from(const std::string& program, Native input,
                const Limits& limits) {
    return run_with(program, "", limits, input);
}

Result run_write_only(const std::string& program, const Limits& limits) {
#ifdef _WIN32
    Handle read_end, write_end;
    make_pipe(read_end, write_end, 1);
    return run_with(program, "", limits, write_end.h);
#else
    const Pipe p;
    return run_with(program, "", limits, p.fd[1]);
#endif
}

Result run_without_input(const std::string& program, const Limits& limits) {
    return run_with(program, "", limits, no_input);
}

Turns run_on_file(const std::vector<std::string>& programs,
                  const std::string& contents, const Limits& limits) {
    const InputFile file(contents);
    Turns t;
    for (const std::string& program : programs) {
        t.results.push_back(run_with(program, "", limits, file.native()));
    }
    t.rest = file.rest();
    return t;
}

std::string describe(const Result& r) {
    if (r.timed_out) return "timed out";
    if (r.signal != 0) return "signal " + std::to_string(r.signal);
    return "exit " + std::to_string(r.status);
}
