// signal-phase: print the colour letter that a signal shows at a moment.
//
// Input: moment, then the green, yellow and red durations. A cycle runs
// green, yellow, red, yellow, green; moments 1 to L form the first cycle.
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
// A C library that keeps the system's own error code beside errno
// (Windows) has _doserrno here.
#include <cstdlib>
#include <cstring>
// A C library with a text mode for input (Windows) has _O_BINARY here,
// and _setmode and _isatty in <io.h>.
#include <fcntl.h>
#if __has_include(<io.h>)
#include <io.h>
#endif
#include <exception>
#include <iostream>
#include <limits>
#include <string>
#include <system_error>

int main() {
    constexpr const char* program = "signal-phase";
    using value = std::int64_t;  // every token, and every value derived
    constexpr value max = std::numeric_limits<value>::max();

    // The reader's characters come one at a time from std::cin's buffer,
    // which is in step with C's stdio and hands over no more at once: the
    // program holds none that the stream has given it and it has not read.
    std::streambuf* const in = std::cin.rdbuf();
    const auto next = [in] { return in->sbumpc(); };
    const auto held = [] { return std::streamoff{0}; };

    // --- input and output: the same in all four programs, as CI checks ---
    // read(v, what) reads the next token into v: an optional sign and
    // digits, ended by whitespace or the end of input, so that "7x" and
    // "1-2" are single malformed tokens. Otherwise it writes the message,
    // naming the token by what(), and returns false. Its characters come
    // from `in`, the stream's buffer, through next(); held() counts those
    // that the program took from `in` and has not yet read.
#ifdef _O_BINARY
    // A C library with a text mode would translate line ends, which the
    // reader takes as whitespace anyway, and could then not tell how far a
    // file was read. A character device keeps it (_isatty tells a console,
    // and NUL or a serial port too), whose text mode, as the C library
    // documents it, takes Ctrl-Z for the end of typed input.
    if (_isatty(0) == 0) _setmode(0, _O_BINARY);
#endif
    // A system error code as a message goes on with it: "is a directory".
    const auto reason = [](int code, const char* otherwise) {
        std::string why = code != 0 ? std::strerror(code) : otherwise;
        why[0] =
            static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
        return why;
    };
    // The first end of input, or the first read that fails, is final:
    // nothing is read after it (`over`), so that one end of input at a
    // terminal ends it, and a read that fails once cannot split a token
    // when the next one succeeds; `failed` then says why. C's stdio
    // returns EOF on a failed read and flags the stream; libstdc++'s own
    // file buffer, which unsynchronised streams read through, throws
    // instead, whatever the stream's exception mask.
    bool over = false;
    std::string failed;
    // What a compiler never inlines (g++ and clang++ take the attribute on
    // a lambda), so that the code which reads stays small.
#if defined(__GNUC__)
#define READ_COLD __attribute__((noinline, cold))
#else
#define READ_COLD
#endif
    // Whitespace as in the "C" locale, which the program never leaves,
    // tested here: std::isspace stays a call into the C library, once for
    // every character read.
    const auto space = [](int c) {
        return c == ' ' || (c >= '\t' && c <= '\r');
    };
    const auto read = [&](value& v, const auto& what) {
        constexpr int cut = 32;  // a bad token is quoted up to this length
        char text[cut + 1];      // the token as read, for a message
        int len = 0;             // characters of it in text
        constexpr auto top =
            static_cast<std::uint64_t>(std::numeric_limits<value>::max());
        bool neg = false;
        int signs = 0;
        std::uint64_t lim = top;  // the largest magnitude
        // The magnitude while it is at most lim; once beyond, it stays
        // beyond, somewhere in lim + 1 .. lim + 9, whatever digits follow.
        std::uint64_t mag = 0;
        bool ended = true;  // by whitespace or the end of input
        int c = EOF;
        // Every character after the first is read after one that was not
        // EOF, so only the first asks whether the input is over, and the
        // loops take characters straight from the buffer.
        try {
            c = over ? EOF : next();
            while (c != EOF && space(c)) c = next();
            neg = c == '-';
            signs = c == '-' || c == '+';
            if (signs) {
                text[len++] = static_cast<char>(c);
                c = next();
            }
            lim = neg ? top + 1 : top;
            while (c >= '0' && c <= '9') {
                const auto d = static_cast<std::uint64_t>(c - '0');
                mag = mag <= lim / 10 ? mag * 10 + d : lim + 1;
                if (len <= cut) text[len++] = static_cast<char>(c);
                c = next();
            }
            ended = c == EOF || space(c);
            // The rest of a malformed token, as far as a message quotes
            // it: one character beyond the quote says that it goes on, and
            // nothing after that one is waited for.
            while (!ended && len <= cut && c != EOF && !space(c)) {
                text[len++] = static_cast<char>(c);
                if (len <= cut) c = next();
            }
        } catch (const std::system_error& e) {
            const std::error_category& of = e.code().category();
            const bool os =
                of == std::generic_category() || of == std::system_category();
            failed = reason(os ? e.code().value() : 0, "read error");
            c = EOF;
        } catch (const std::exception&) {
            failed = "read error";
            c = EOF;
        }
        if (c == EOF) {
            over = true;
            if (failed.empty() && std::ferror(stdin) != 0) {
                failed = reason(errno, "read error");
            }
        }
        if (ended && len > signs && mag <= lim &&
            (c != EOF || failed.empty())) {
            v = static_cast<value>(neg && mag > 0
                                       ? -static_cast<std::int64_t>(mag - 1) - 1
                                       : static_cast<std::int64_t>(mag));
            return true;
        }
        // The message, kept out of the way of the reading above. The
        // token's state comes as values, so that none of it need be in
        // memory while reading.
        const auto complain = [&text, &what, &failed](
                                  int length, bool whole, bool negative,
                                  int sign, std::uint64_t largest) READ_COLD {
            std::cerr << program << ": ";
            if (!failed.empty()) {
                // A token cut short by a failed read is no token.
                std::cerr << "cannot read the input: " << failed << '\n';
            } else if (!whole) {
                for (int i = 0; i < length; ++i) {
                    if (!std::isprint(static_cast<unsigned char>(text[i]))) {
                        text[i] = '?';
                    }
                }
                std::cerr << what() << " is not an integer: "
                          << std::string(text, static_cast<std::size_t>(
                                                   length > cut ? cut : length))
                          << (length > cut ? "..." : "") << '\n';
            } else if (length == 0) {
                std::cerr << "missing " << what() << '\n';
            } else if (length == sign) {
                std::cerr << what() << " is a sign without digits\n";
            } else {
                // Range is judged only for a whole number: "2147483648x" is
                // malformed.
                std::cerr << what() << (negative ? " is below -" : " is above ")
                          << largest << '\n';
            }
        };
        complain(len, ended, neg, signs, lim);
        return false;
    };

    // write(answer) leaves a file being read just past the last character
    // read, where the streams and the program may have read ahead, so that
    // the next reader of the file gets the rest: the stream's position less
    // what the program holds. C's stdio sets the file there when asked for
    // the position, libstdc++'s file buffer only when the position is set,
    // so it is asked, then set. From a pipe or a terminal both fail, and
    // nothing changes. It then writes the answer line and returns the
    // exit status: 1, with a message, where the line cannot be written.
    const auto write = [&](const auto& answer) {
        const auto at =
            in->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
        if (at != std::streampos(-1)) {
            in->pubseekpos(at - held(), std::ios_base::in);
        }
        errno = 0;
        std::cout << answer << '\n' << std::flush;
        if (std::cout) return 0;
        int code = errno;
#ifdef _doserrno
        // Windows' C library takes a pipe whose reader has gone for an
        // invalid argument; the system's own code says what it was:
        // ERROR_BROKEN_PIPE (109), ERROR_NO_DATA (232) or
        // ERROR_PIPE_NOT_CONNECTED (233).
        if (code == EINVAL &&
            (_doserrno == 109 || _doserrno == 232 || _doserrno == 233)) {
            code = EPIPE;
        }
#endif
        std::cerr << program << ": cannot write the answer: "
                  << reason(code, "write error") << '\n';
        return 1;
    };
    // --- end of input and output ---

    const char* const names[] = {"moment", "green duration", "yellow duration",
                                 "red duration"};
    value v[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        if (!read(v[i], [&] { return names[i]; })) return 1;
        if (v[i] < 0) {
            std::cerr << program << ": " << names[i] << ' ' << v[i]
                      << " is negative\n";
            return 1;
        }
    }
    const value t = v[0];
    const value g = v[1];
    const value y = v[2];
    const value r = v[3];
    if (g == 0 && y == 0 && r == 0) {
        std::cerr << program << ": green, yellow and red durations are all 0\n";
        return 1;
    }
    // 2 * (g + y) + r must fit; test it without forming a sum that could
    // overflow. All three are non-negative here.
    if (y > max - g || g + y > (max - r) / 2) {
        std::cerr << program << ": cycle length 2 * (" << g << " + " << y
                  << ") + " << r << " is above " << max << '\n';
        return 1;
    }
    const value cycle = 2 * (g + y) + r;

    // Position 0 of the fold is the last position of a cycle.
    value d = t % cycle;
    if (d == 0) d = cycle;

    // d is in 1..cycle, so no bound below can overflow.
    const char* letter = nullptr;
    if (d <= g) {
        letter = "G";
    } else if (d <= g + y) {
        letter = "Y";
    } else if (d <= g + y + r) {
        letter = "R";
    } else if (d <= g + 2 * y + r) {
        letter = "Y";
    } else {
        letter = "G";  // the second green stretch, which ends the cycle
    }

    return write(letter);
}
