// signal-phase: print the colour letter that a signal shows at a moment.
//
// Input: moment, then the green, yellow and red durations. A cycle runs
// green, yellow, red, yellow, green; moments 1 to L form the first cycle.
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <limits>
#include <string>

int main() {
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    const char* const names[] = {"moment", "green duration", "yellow duration",
                                 "red duration"};
    std::int64_t v[4] = {0, 0, 0, 0};
    int at = 0;
    int sep = EOF;  // the character that ended the last token

    for (; at < 4; ++at) {
        // A token must end at whitespace or at the end of input; the
        // character that ends it is taken with it.
        if (!(std::cin >> v[at]) ||
            (!std::cin.eof() &&
             !std::isspace(sep = std::cin.rdbuf()->sbumpc()))) {
            goto bad;
        }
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
        const std::int64_t len = 2 * (g + y) + r;

        // Position 0 of the fold is the last position of a cycle.
        std::int64_t d = t % len;
        if (d == 0) d = len;

        const char* c = "G";
        if (d <= g) {
            c = "G";
        } else if (d <= g + y) {
            c = "Y";
        } else if (d <= g + y + r) {
            c = "R";
        } else if (d <= g + 2 * y + r) {
            c = "Y";
        }

        errno = 0;
        std::cout << c << '\n' << std::flush;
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
    // A failed extraction stores the nearest limit when the number does not
    // fit, and 0 when there is no number at all.
    if (std::cin.fail() && (v[at] == max || v[at] == min)) {
        std::cerr << "signal-phase: " << names[at] << " is "
                  << (v[at] > 0 ? "above " : "below ") << v[at] << '\n';
        return 1;
    }
    {
        // Leading whitespace is skipped before a number, so a failed
        // extraction that stopped at whitespace consumed a sign alone.
        if (std::cin.fail() && !std::cin.eof() &&
            std::isspace(std::cin.rdbuf()->sgetc())) {
            std::cerr << "signal-phase: " << names[at]
                      << " is a sign without digits\n";
            return 1;
        }
        std::string text = std::cin.fail()
                               ? ""
                               : std::to_string(v[at]) + static_cast<char>(sep);
        std::string rest;
        std::cin.clear();
        std::cin >> std::noskipws >> std::setw(24) >> rest;
        text += rest;
        if (text.empty()) {
            std::cerr << "signal-phase: missing " << names[at] << '\n';
            return 1;
        }
        for (char& ch : text) {
            if (!std::isprint(static_cast<unsigned char>(ch))) ch = '?';
        }
        std::cerr << "signal-phase: " << names[at]
                  << " is not an integer: " << text << '\n';
    }
    return 1;
}
