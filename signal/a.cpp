// signal-phase: print the colour letter that a signal shows at a moment.
//
// Input: moment, then the green, yellow and red durations. A cycle runs
// green, yellow, red, yellow, green; moments 1 to L form the first cycle.
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
// A C library with a text mode for input (Windows) has _O_BINARY here,
// and _setmode and _isatty in <io.h>.
#include <fcntl.h>
#if __has_include(<io.h>)
#include <io.h>
#endif
#include <iostream>
#include <limits>
#include <string>

int main() {
    constexpr const char* program = "signal-phase";
    using value = std::int64_t;  // every token, and every value derived
    constexpr value max = std::numeric_limits<value>::max();

    // --- input and output: the same in all four programs, as CI checks ---
    // read(v, what) reads the next token into v: an optional sign and
    // digits, ended by whitespace or the end of input, so that "7x" and
    // "1-2" are single malformed tokens. Otherwise it writes the message,
    // naming the token by what(), and returns false.
    std::streambuf* const in = std::cin.rdbuf();
#ifdef _O_BINARY
    // A C library with a text mode would translate line ends, which the
    // reader takes as whitespace anyway, and could then not tell how far a
    // file was read. A console keeps it, so that Ctrl-Z ends typed input.
    if (_isatty(0) == 0) _setmode(0, _O_BINARY);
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
        int c = in->sbumpc();
        while (c != EOF && space(c)) c = in->sbumpc();
        const bool neg = c == '-';
        const int signs = c == '-' || c == '+';
        if (signs) {
            text[len++] = static_cast<char>(c);
            c = in->sbumpc();
        }
        constexpr auto top =
            static_cast<std::uint64_t>(std::numeric_limits<value>::max());
        const std::uint64_t lim = neg ? top + 1 : top;  // largest magnitude
        // The magnitude while it is at most lim; once beyond, it stays
        // beyond, somewhere in lim + 1 .. lim + 9, whatever digits follow.
        std::uint64_t mag = 0;
        while (c >= '0' && c <= '9') {
            const auto d = static_cast<std::uint64_t>(c - '0');
            mag = mag <= lim / 10 ? mag * 10 + d : lim + 1;
            if (len <= cut) text[len++] = static_cast<char>(c);
            c = in->sbumpc();
        }
        const bool ended = c == EOF || space(c);
        if (len > signs && mag <= lim && ended) {
            v = static_cast<value>(neg && mag > 0
                                       ? -static_cast<std::int64_t>(mag - 1) - 1
                                       : static_cast<std::int64_t>(mag));
            return true;
        }
        std::cerr << program << ": ";
        // Range is judged only for a whole number: "2147483648x" is malformed.
        if (len > signs && mag > lim && ended) {
            std::cerr << what() << (neg ? " is below -" : " is above ") << lim
                      << '\n';
        } else if (len == 0 && c == EOF) {
            std::cerr << "missing " << what() << '\n';
        } else if (len == signs && ended) {
            std::cerr << what() << " is a sign without digits\n";
        } else {
            // The rest of the token, as far as a message quotes it: one
            // character beyond the quote says that it goes on, and nothing
            // after that one is waited for.
            while (len <= cut && c != EOF && !space(c)) {
                text[len++] = static_cast<char>(c);
                if (len <= cut) c = in->sbumpc();
            }
            for (int i = 0; i < len; ++i) {
                if (!std::isprint(static_cast<unsigned char>(text[i]))) {
                    text[i] = '?';
                }
            }
            std::cerr << what() << " is not an integer: "
                      << std::string(text, static_cast<std::size_t>(
                                               len > cut ? cut : len))
                      << (len > cut ? "..." : "") << '\n';
        }
        return false;
    };

    // write(answer) leaves a file being read just past the last character
    // read, where the streams may have read ahead, so that the next reader
    // of the file gets the rest. Asking for the position alone moves
    // nothing, so it is asked, then set; from a pipe or a terminal both
    // fail, and nothing changes. It then writes the answer line and returns
    // the exit status: 1, with a message, where the line cannot be written.
    const auto write = [&](const auto& answer) {
        const auto at =
            in->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
        if (at != std::streampos(-1)) in->pubseekpos(at, std::ios_base::in);
        errno = 0;
        std::cout << answer << '\n' << std::flush;
        if (std::cout) return 0;
        std::string why = errno != 0 ? std::strerror(errno) : "write error";
        why[0] =
            static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
        std::cerr << program << ": cannot write the answer: " << why << '\n';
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
