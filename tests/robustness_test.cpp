#include <chrono>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cases.hpp"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#endif

namespace {

// Named as each program's own tests are, so that a filter on the name
// selects these too.
struct Program {
    std::string name;
    std::string path;
    std::string input;   // a valid input
    std::string answer;  // and its answer
    bool big_arrays;     // its sizes come from the input
    std::string first;   // what its messages call the first token
    std::string second;  // the second
    std::string third;   // and the third
    std::string max;     // the largest number its width holds
};

const Program programs[] = {
    {"GreedyFill", GREEDY_FILL, "5 2 3 4 4 7", "32", true, "capacity",
     "kind count", "count of kind 1", "2147483647"},
    {"SignalPhase", SIGNAL_PHASE, "17 3 1 4", "R", false, "moment",
     "green duration", "yellow duration", "9223372036854775807"},
    {"ReachMemory", REACH_MEMORY, "4 5 3 1 4 3 1 2 3", "6", false, "row count",
     "column count", "used-cell count", "2147483647"},
    {"ReachFormula", REACH_FORMULA, "4 5 3 1 4 3 1 2 3", "6", true, "row count",
     "column count", "used-cell count", "2147483647"},
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

std::string program_name(const testing::TestParamInfo<Program>& info) {
    return info.param.name;
}

class EveryProgram : public testing::TestWithParam<Program> {};

INSTANTIATE_TEST_SUITE_P(All, EveryProgram, testing::ValuesIn(programs),
                         program_name);

// A program waits for no input past the token that decides its answer or
// its error, so it answers a user who typed them and has not ended the
// input; a reader that waits to fill a block would not. A bad token too
// long to quote whole is cut there, without waiting for the rest.
TEST_P(EveryProgram, AnswersWhileInputIsStillOpen) {
    Limits limits;
    limits.hold_input_open = true;
#ifdef SLOW_START
    limits.seconds = 20;
#else
    limits.seconds = 2;
#endif
    const Result r = run(GetParam().path, GetParam().input + "\n", limits);
    EXPECT_EQ(r.out, GetParam().answer + "\n");
    EXPECT_EQ(describe(r), "exit 0");

    // 33 characters are the fewest that are cut: the program needs no 34th.
    for (const std::size_t ones : {32u, 33u, 40u}) {
        SCOPED_TRACE(ones);
        const std::string token = std::string(ones, '1') + "x";
        const Result bad = run(GetParam().path, token, limits);
        EXPECT_EQ(bad.err,
                  base_name(GetParam().path) + ": " + GetParam().first +
                      " is not an integer: " + std::string(32, '1') + "...\n");
        EXPECT_EQ(describe(bad), "exit 1");
    }
}

// A program leaves a file that it reads just past the whitespace that
// ended its last token, as `{ prog; cat; } < file` shows: what follows is
// there for the next reader, though the program's streams read it ahead,
// and a second input in the file is read in turn. With CRLF line ends, the
// CR ends the token and the LF is left.
TEST_P(EveryProgram, LeavesTheRestOfAFileToTheNextReader) {
    const Program& p = GetParam();
    for (const std::string end : {"\n", "\r\n"}) {
        SCOPED_TRACE(end.size() == 1 ? "LF" : "CRLF");
        const std::string rest =
            std::string("extra").append(end).append("more").append(end);
        const Turns once = run_on_file({p.path}, p.input + " " + rest);
        ASSERT_EQ(once.results.size(), 1u);
        EXPECT_EQ(once.results[0].out, p.answer + "\n");
        EXPECT_EQ(describe(once.results[0]), "exit 0");
        EXPECT_EQ(once.rest, rest);

        const Turns twice = run_on_file(
            {p.path, p.path},
            std::string(p.input).append(end).append(p.input).append(end).append(
                rest));
        ASSERT_EQ(twice.results.size(), 2u);
        for (const Result& r : twice.results) {
            EXPECT_EQ(r.out, p.answer + "\n");
            EXPECT_EQ(describe(r), "exit 0");
        }
        EXPECT_EQ(twice.rest, end.substr(1) + rest);
    }
}

// A write that is refused is an error that says why: a full device, and
// where there is one, a file sealed against writes, which refuses them as
// not permitted.
TEST_P(EveryProgram, LostAnswerIsAnError) {
    struct Refusal {
        std::string path;
        std::string why;
    };
    std::vector<Refusal> refusals;
#ifndef _WIN32
    refusals.push_back({"/dev/full", "no space left on device"});
#ifdef MFD_ALLOW_SEALING
    const int sealed = memfd_create("sealed", MFD_ALLOW_SEALING);
    if (sealed >= 0 && fcntl(sealed, F_ADD_SEALS, F_SEAL_WRITE) == 0) {
        refusals.push_back({"/proc/" + std::to_string(getpid()) + "/fd/" +
                                std::to_string(sealed),
                            "operation not permitted"});
    }
#endif
    if (refusals.size() == 1) {
        std::cout << "no file sealed against writes here: /dev/full only\n";
    }
#endif
    // A reader that has gone: where SIGPIPE is ignored, and on Windows,
    // which has none, the write fails.
    refusals.push_back({"", "broken pipe"});
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.path);
        Limits limits;
        limits.out_path = refusal.path;
        limits.reader_gone = limits.ignore_sigpipe = refusal.path.empty();
        const Result r = run(GetParam().path, GetParam().input, limits);
        EXPECT_EQ(r.err, base_name(GetParam().path) +
                             ": cannot write the answer: " + refusal.why +
                             "\n");
        EXPECT_EQ(describe(r), "exit 1");
    }
#if !defined(_WIN32) && defined(MFD_ALLOW_SEALING)
    if (sealed >= 0) close(sealed);
#endif
}

// A write cut short by a limit fails with what it let through written, as
// it does for cat: the message says why, and the rest of the line is lost.
TEST_P(EveryProgram, AnswerCutShortByAFileSizeLimitIsAnError) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no limit on the size of a file";
#elif defined(COVERAGE_BUILD)
    GTEST_SKIP() << "gcov writes its counts under the same file size limit";
#else
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{std::tmpfile(),
                                                               std::fclose};
    ASSERT_TRUE(file) << std::strerror(errno);
    Limits limits;
    limits.out_path = "/proc/" + std::to_string(getpid()) + "/fd/" +
                      std::to_string(fileno(file.get()));
    limits.file_bytes = 1;
    const Result r = run(GetParam().path, GetParam().input, limits);
    EXPECT_EQ(r.err, base_name(GetParam().path) +
                         ": cannot write the answer: file too large\n");
    EXPECT_EQ(describe(r), "exit 1");
    char written[8] = {};
    EXPECT_EQ(pread(fileno(file.get()), written, sizeof written, 0), 1);
    EXPECT_EQ(written[0], GetParam().answer[0]);
#endif
}

// Where SIGPIPE is not ignored, a reader that has gone ends the program by
// it, silently, as a filter ends: the reader asked for no more.
TEST_P(EveryProgram, GoneReaderEndsItBySigpipe) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no SIGPIPE";
#else
    Limits limits;
    limits.reader_gone = true;
    const Result r = run(GetParam().path, GetParam().input, limits);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(describe(r), "signal " + std::to_string(SIGPIPE));
#endif
}

// Standard input that cannot be read is an error that says why, not an
// end of input: none at all and one open for writing only, on every
// platform, and on POSIX a directory and a non-blocking pipe with nothing
// in it yet.
TEST_P(EveryProgram, UnreadableInputIsAnError) {
    const Program& p = GetParam();
    struct Unreadable {
        std::string what;
        std::string why;
        Result result;
    };
    std::vector<Unreadable> inputs;
    inputs.push_back(
        {"none", "bad file descriptor", run_without_input(p.path)});
    inputs.push_back(
        {"write only", "bad file descriptor", run_write_only(p.path)});
#ifndef _WIN32
    const int dir = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(dir, 0) << std::strerror(errno);
    inputs.push_back({"a directory", "is a directory", run_from(p.path, dir)});
    close(dir);
    int empty[2];
    ASSERT_EQ(pipe2(empty, O_CLOEXEC | O_NONBLOCK), 0) << std::strerror(errno);
    Limits limits;  // a program that waited would wait for ever
    limits.seconds = 20;
    inputs.push_back({"an empty non-blocking pipe",
                      "resource temporarily unavailable",
                      run_from(p.path, empty[0], limits)});
    close(empty[0]);
    close(empty[1]);
#endif
    for (const Unreadable& u : inputs) {
        SCOPED_TRACE(u.what);
        const Result& r = u.result;
        EXPECT_EQ(r.err, base_name(p.path) +
                             ": cannot read the input: " + u.why + "\n");
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(describe(r), "exit 1");
    }
}

#ifndef _WIN32
// A pseudo-terminal: the program reads one end while the test holds the
// other, or, where none can be had, the reason.
struct Pty {
    int master = -1;
    int slave = -1;
    std::string missing;
    explicit Pty(bool raw) {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        const char* name = nullptr;
        if (master < 0 || fcntl(master, F_SETFD, FD_CLOEXEC) != 0 ||
            grantpt(master) != 0 || unlockpt(master) != 0 ||
            (name = ptsname(master)) == nullptr ||
            (slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC)) < 0) {
            missing =
                std::string("no pseudo-terminal: ") + std::strerror(errno);
            return;
        }
        termios mode{};
        if (raw &&
            (tcgetattr(slave, &mode) != 0 ||
             (cfmakeraw(&mode), tcsetattr(slave, TCSANOW, &mode)) != 0)) {
            missing = std::string("no raw mode: ") + std::strerror(errno);
        }
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;
    ~Pty() {
        close_slave();
        if (master >= 0) close(master);
    }
    void close_slave() {
        if (slave >= 0) close(slave);
        slave = -1;
    }
};

void write_all(int fd, const std::string& s) {
    for (std::size_t sent = 0; sent < s.size();) {
        const ssize_t n = write(fd, s.data() + sent, s.size() - sent);
        ASSERT_TRUE(n > 0 || errno == EINTR) << std::strerror(errno);
        if (n > 0) sent += static_cast<std::size_t>(n);
    }
}

Limits quick() {
    Limits limits;  // nothing a program may wait for comes
#ifdef SLOW_START
    limits.seconds = 20;
#else
    limits.seconds = 5;
#endif
    return limits;
}
#endif

// A read that fails after any part of a valid input is an error, not the
// end of the input: a token it cuts is no token. Only the whitespace that
// ends the last token makes the input whole. A pseudo-terminal's master
// whose slave wrote the part and closed gives it, then EIO.
TEST_P(EveryProgram, ReadFailingAfterAnyPartIsAnError) {
#ifdef _WIN32
    GTEST_SKIP() << "no pseudo-terminal on Windows";
#else
    const Program& p = GetParam();
    const std::string input = p.input + "\n";
    for (std::size_t cut = 0; cut <= input.size(); ++cut) {
        const std::string part = input.substr(0, cut);
        SCOPED_TRACE("\"" + part + "\"");
        Pty pty(true);
        if (!pty.missing.empty()) GTEST_SKIP() << pty.missing;
        write_all(pty.slave, part);
        pty.close_slave();
        const Result r = run_from(p.path, pty.master, quick());
        if (cut == input.size()) {
            EXPECT_EQ(r.out, p.answer + "\n");
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(describe(r), "exit 0");
        } else {
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err,
                      base_name(p.path) +
                          ": cannot read the input: input/output error\n");
            EXPECT_EQ(describe(r), "exit 1");
        }
    }
#endif
}

// At a terminal, one end of input (Ctrl-D after what was typed, Ctrl-D on
// its own) ends the input at once: nothing typed after it is read, and no
// further Ctrl-D is waited for.
TEST_P(EveryProgram, OneEndOfInputAtATerminalEndsIt) {
#ifdef _WIN32
    GTEST_SKIP() << "no pseudo-terminal on Windows";
#else
    const Program& p = GetParam();
    const std::string tokens = p.input + " ";
    const std::size_t one = tokens.find(' ');
    const std::size_t two = tokens.find(' ', one + 1);
    const struct {
        std::string typed;
        std::string missing;
    } typings[] = {
        {tokens.substr(0, two) + "\x04\x04", p.third},
        {tokens.substr(0, one) + "\x04\x04" + tokens.substr(one + 1) + "\n",
         p.second},
    };
    for (const auto& t : typings) {
        SCOPED_TRACE(t.typed);
        Pty pty(false);
        if (!pty.missing.empty()) GTEST_SKIP() << pty.missing;
        write_all(pty.master, t.typed);
        const Result r = run_from(p.path, pty.slave, quick());
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, base_name(p.path) + ": missing " + t.missing + "\n");
        EXPECT_EQ(describe(r), "exit 1");
    }
#endif
}

// A bad token is quoted as it stands, not as the digits read of it say,
// unprintable bytes as "?", and cut after 32 characters.
TEST_P(EveryProgram, BadTokenIsQuotedAsItStands) {
    const std::string x32(32, 'x');
    const struct {
        std::string token;
        std::string quoted;
    } tokens[] = {
        {"007x", "007x"},
        {"+5x", "+5x"},
        {"-0x", "-0x"},
        {"2147483647x", "2147483647x"},
        // Beyond 32 bits, and beyond 64 for the rows from 9223372036854775808x
        // on: still malformed rather than out of range.
        {"2147483648x", "2147483648x"},
        {"3000000000.5", "3000000000.5"},
        {"9223372036854775808x", "9223372036854775808x"},
        {"-9223372036854775809y", "-9223372036854775809y"},
        {"+99999999999999999999e9", "+99999999999999999999e9"},
        {std::string(40, '9') + "x", std::string(32, '9') + "..."},
        {"+-1", "+-1"},
        {"\x01x", "?x"},
        // Bytes next to the digits and the blanks, and bytes whose low seven
        // bits are a digit or a blank.
        {"12/", "12/"},
        {"12:", "12:"},
        {"12\x08", "12?"},
        {"12\x0e", "12?"},
        {"12\x1f", "12?"},
        {"12!", "12!"},
        {"12\xb5", "12?"},
        {"12\xa0", "12?"},
        {"\xb7", "?"},
        {"1234567x", "1234567x"},
        {"12345678x", "12345678x"},
        {x32, x32},
        {x32 + "y", x32 + "..."},
        {"12" + x32 + "abcdef", "12" + x32.substr(2) + "..."},
    };
    // Second as well as first: the first is read before anything is read
    // ahead, the second with the rest of the line in view.
    for (const auto& t : tokens) {
        SCOPED_TRACE(t.token);
        check(GetParam().path,
              error("", t.token + " 1 1 1",
                    GetParam().first + " is not an integer: " + t.quoted));
        check(GetParam().path,
              error("", "1 " + t.token + " 1 1 1",
                    GetParam().second + " is not an integer: " + t.quoted));
    }
    // A sign and then nothing is still a sign.
    check(GetParam().path,
          error("", "+", GetParam().first + " is a sign without digits"));
}

TEST_P(EveryProgram, RunsOfWhitespaceSeparateTokens) {
    std::string input = " \t\r\n";
    for (const char c : GetParam().input) {
        input += c == ' ' ? std::string(" \r\n\t\v\f ") : std::string(1, c);
    }
    check(GetParam().path,
          answer("", input + "\n\n \t\r\n", GetParam().answer));
}

// A number of any length reads right: leading zeros do not count, and
// digits far beyond the width stay beyond it, however many there are.
TEST_P(EveryProgram, NumbersOfAnyLengthReadRight) {
    const Program& p = GetParam();
    const std::string zeros(40, '0');
    const std::string nines(40, '9');
    check(p.path, answer("", zeros + p.input, p.answer));
    check(p.path, error("", nines + " 1 1 1", p.first + " is above " + p.max));
    // The most negative number is one beyond max, and max ends in 7.
    std::string least = p.max;
    least.back() = '8';
    check(p.path,
          error("", "-" + nines + " 1 1 1", p.first + " is below -" + least));
}

// Named for the program it runs, so that a filter on it selects this too.
TEST(ReachFormulaRunHelper, DeadlineHoldsWhileInputIsUnsent) {
    // A long count that reads none of the megabyte after its header.
    std::string input = "2000000 2000000 0\n";
    while (input.size() < (1u << 20)) input += "1 2\n";
    Limits limits;
    limits.seconds = 1;
    const auto start = std::chrono::steady_clock::now();
    const Result r = run(REACH_FORMULA, input, limits);
    const std::chrono::duration<double> took =
        std::chrono::steady_clock::now() - start;
    EXPECT_EQ(describe(r), "timed out");
    EXPECT_LT(took.count(), 10);
}

// Numbers small and at the edges of 32 and 64 bits, signs, leading zeros
// and things that are not numbers.
std::string token(Random& pick, bool small_only) {
    static const std::vector<std::string> edges = {"2147483647",
                                                   "2147483648",
                                                   "-2147483648",
                                                   "-2147483649",
                                                   "9223372036854775807",
                                                   "9223372036854775808",
                                                   "-9223372036854775808",
                                                   "-9223372036854775809",
                                                   "99999999999999999999999",
                                                   "536870911",
                                                   "536870912"};
    static const std::vector<std::string> odd = {
        "+",        "-",       "+7",
        "--3",      "+-1",     "007",
        "-0",       "+0",      "0000000000000000000001",
        "x",        "1.5",     "0x10",
        "1e3",      "12abc",   "1-2",
        "\xff\xfe", "\x1b[0m", "\x01"};
    switch (small_only ? pick(0, 1) : pick(0, 5)) {
        case 0:
            return std::to_string(pick(-3, 12));
        case 1:
            return std::to_string(pick(0, 1000));
        case 2:
        case 3:
            return edges[static_cast<std::size_t>(
                pick(0, static_cast<int>(edges.size()) - 1))];
        default:
            return odd[static_cast<std::size_t>(
                pick(0, static_cast<int>(odd.size()) - 1))];
    }
}

std::string garbage(Random& pick, bool small_sizes) {
    static const char* const spaces[] = {" ",    "  ", "\t", "\n",
                                         "\r\n", "\v", "\f", " \n\t"};
    std::string s;
    if (pick(0, 3) == 0) s += spaces[pick(0, 7)];
    const int count = pick(0, 14);
    // Half the streams are mostly small numbers, so that many get past the
    // checks into the computation.
    const bool tame = pick(0, 1) == 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0) s += spaces[pick(0, 7)];
        // Where no address limit holds, an allocation beyond memory would
        // fill the machine or end in the sanitizers' report: keep the sizes
        // small there.
        s += token(pick, (small_sizes && i < 2) || (tame && pick(0, 9) != 0));
    }
    if (pick(0, 2) == 0) s += spaces[pick(0, 7)];
    if (!s.empty() && pick(0, 3) == 0) {
        s.resize(static_cast<std::size_t>(pick(0, static_cast<int>(s.size()))));
    }
    return s;
}

bool one_line(const std::string& s) {
    return s.size() >= 2 && s.find('\n') == s.size() - 1;
}

TEST_P(EveryProgram, GarbageEndsInAnAnswerOrACleanError) {
    const Program& p = GetParam();
#ifdef NO_ADDRESS_LIMIT
    const bool unlimited = true;
#else
    const bool unlimited = false;
#endif
    Limits limits;
    limits.seconds = 30;
    // Arrays that do not fit must fail as an error, not fill the machine.
    if (p.big_arrays && !unlimited) limits.address_mb = 2048;
    Random pick(20261220);
    int answers = 0;
    for (int round = 0; round < 2500; ++round) {
        const std::string input = garbage(pick, p.big_arrays && unlimited);
        const Result r = run(p.path, input, limits);
        const bool answer = r.status == 0 && r.signal == 0 && !r.timed_out &&
                            one_line(r.out) && r.err.empty();
        const bool clean_error =
            r.status == 1 && r.signal == 0 && !r.timed_out && r.out.empty() &&
            one_line(r.err) && r.err.rfind(base_name(p.path) + ": ", 0) == 0;
        ASSERT_TRUE(answer || clean_error)
            << describe(r) << " on input \"" << input << "\"\nout: " << r.out
            << "\nerr: " << r.err;
        answers += answer;
    }
    // The streams must reach the computation now and then, not only fail.
    EXPECT_GT(answers, 50);
}

}  // namespace
