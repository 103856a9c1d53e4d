// reach-memory: count the cells that the top-left cell reaches with at most
// two straight moves, rightwards or downwards, never entering a used cell.
//
// Input: rows n, columns m, used-cell count k, then k (row, column) pairs.
// Grids of up to 1000 rows and 1000 columns.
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

// The most rows and the most columns. Rows and columns count from 1; row 0
// and column 0 are never looked at.
constexpr int side = 1000;
static unsigned char used[side + 1][side + 1];
static unsigned char ok[side + 1][side + 1];

int main() {
    constexpr const char* program = "reach-memory";
    using value = std::int32_t;  // every token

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

    value n = 0;
    value m = 0;
    value k = 0;
    if (!read(n, [] { return "row count"; })) return 1;
    if (!read(m, [] { return "column count"; })) return 1;
    if (n > side || m > side) {
        std::cerr << program << ": " << (n > side ? n : m)
                  << (n > side ? " rows" : " columns")
                  << " exceed the limit of " << side << " rows and " << side
                  << " columns; reach-formula counts larger grids\n";
        return 1;
    }
    if (!read(k, [] { return "used-cell count"; })) return 1;

    // A negative k reads no pair.
    for (value p = 0; p < k; ++p) {
        const auto cell = [p] {
            return " of used cell " + std::to_string(p + 1);
        };
        value x = 0;
        value y = 0;
        if (!read(x, [&] { return "row" + cell(); })) return 1;
        if (!read(y, [&] { return "column" + cell(); })) return 1;
        // A pair outside the grid or on the start cell changes nothing: its
        // flag is never read, and one beyond the flag grids is not stored.
        if (x >= 0 && x <= side && y >= 0 && y <= side) used[x][y] = 1;
    }

    // Down column 1, then along each row so reached.
    for (value i = 2; i <= n && used[i][1] == 0; ++i) {
        ok[i][1] = 1;
        for (value j = 2; j <= m && used[i][j] == 0; ++j) ok[i][j] = 1;
    }
    // Along row 1, then down each column so reached.
    for (value j = 2; j <= m && used[1][j] == 0; ++j) {
        ok[1][j] = 1;
        for (value i = 2; i <= n && used[i][j] == 0; ++i) ok[i][j] = 1;
    }
    value count = 0;
    for (value i = 1; i <= n; ++i) {
        for (value j = 1; j <= m; ++j) count += ok[i][j];
    }

    return write(count);
}
