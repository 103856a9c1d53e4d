// signal-phase: print the colour letter that a signal shows at a moment.
//
// Input: moment, then the green, yellow and red durations. A cycle runs
// green, yellow, red, yellow, green; moments 1 to L form the first cycle.
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <string>

int main() {
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    std::int64_t v[4] = {0, 0, 0, 0};

    // The token reader and its messages are the same in all four programs,
    // which share no code: a change to them goes into each. Tokens come in
    // one loop; here the header is all there is.
    const char* const names[] = {"moment", "green duration", "yellow duration",
                                 "red duration"};
    constexpr int header = 4;
    constexpr int cut = 32;  // a bad token is quoted up to this length
    std::streambuf* const in = std::cin.rdbuf();
    char text[cut + 1];  // the token as read, for a message
    int len = 0;         // characters of it in text, at most cut + 1
    int signs = 0;       // 1 if it starts with a sign
    int c = EOF;         // the character after what was read of it
    bool neg = false;
    std::uint64_t lim = 0;  // the largest magnitude its sign allows
    std::uint64_t mag = 0;  // its magnitude, lim + 1 once beyond lim
    int at = 0;
    for (; at < header; ++at) {
        // An optional sign and digits, ended by whitespace or the end of
        // input: "7x" and "1-2" are single malformed tokens.
        c = in->sbumpc();
        while (c != EOF && std::isspace(c)) c = in->sbumpc();
        len = 0;
        neg = c == '-';
        signs = c == '-' || c == '+';
        if (signs) {
            text[len++] = static_cast<char>(c);
            c = in->sbumpc();
        }
        lim = neg ? 9223372036854775808u : 9223372036854775807u;
        mag = 0;
        while (c >= '0' && c <= '9') {
            const auto d = static_cast<std::uint64_t>(c - '0');
            mag = mag <= (lim - d) / 10 ? mag * 10 + d : lim + 1;
            if (len <= cut) text[len++] = static_cast<char>(c);
            c = in->sbumpc();
        }
        if (len == signs || mag > lim || (c != EOF && !std::isspace(c))) {
            goto bad;
        }
        v[at] = neg && mag > 0 ? -static_cast<std::int64_t>(mag - 1) - 1
                               : static_cast<std::int64_t>(mag);
        if (v[at] < 0) {
            std::cerr << "signal-phase: " << names[at] << ' ' << v[at]
                      << " is negative\n";
            return 1;
        }
    }

    {
        const std::int64_t t = v[0];
        const std::int64_t g = v[1];
        const std::int64_t y = v[2];
        const std::int64_t r = v[3];
        if (g == 0 && y == 0 && r == 0) {
            std::cerr << "signal-phase: green, yellow and red durations are "
                         "all 0\n";
            return 1;
        }
        // 2 * (g + y) + r must fit; test it without forming a sum that
        // could overflow. All three are non-negative here.
        if (y > max - g || g + y > (max - r) / 2) {
            std::cerr << "signal-phase: cycle length 2 * (" << g << " + " << y
                      << ") + " << r << " is above " << max << '\n';
            return 1;
        }
        const std::int64_t cycle = 2 * (g + y) + r;

        // Position 0 of the fold is the last position of a cycle.
        std::int64_t d = t % cycle;
        if (d == 0) d = cycle;

        const char* letter = "G";
        if (d <= g) {
            letter = "G";
        } else if (d <= g + y) {
            letter = "Y";
        } else if (d <= g + y + r) {
            letter = "R";
        } else if (d <= g + 2 * y + r) {
            letter = "Y";
        }

        errno = 0;
        std::cout << letter << '\n' << std::flush;
        if (!std::cout) {
            std::string why = errno != 0 ? std::strerror(errno) : "write error";
            why[0] = static_cast<char>(
                std::tolower(static_cast<unsigned char>(why[0])));
            std::cerr << "signal-phase: cannot write the answer: " << why
                      << '\n';
            return 1;
        }
        return 0;
    }

bad:
    const std::string what = names[at];
    if (len > signs && mag > lim) {
        std::cerr << "signal-phase: " << what
                  << (neg ? " is below -" : " is above ") << lim << '\n';
    } else if (len == 0 && c == EOF) {
        std::cerr << "signal-phase: missing " << what << '\n';
    } else if (len == signs && (c == EOF || std::isspace(c))) {
        std::cerr << "signal-phase: " << what << " is a sign without digits\n";
    } else {
        // The rest of the token, as far as a message quotes it.
        for (; c != EOF && !std::isspace(c) && len <= cut; c = in->sbumpc()) {
            text[len++] = static_cast<char>(c);
        }
        for (int i = 0; i < len; ++i) {
            if (!std::isprint(static_cast<unsigned char>(text[i]))) {
                text[i] = '?';
            }
        }
        std::cerr << "signal-phase: " << what << " is not an integer: "
                  << std::string(
                         text, static_cast<std::size_t>(len > cut ? cut : len))
                  << (len > cut ? "...\n" : "\n");
    }
    return 1;
}
