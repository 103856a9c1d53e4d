// greedy-fill: fill a capacity with units, the most valuable kind first, and
// print the total worth taken.
//
// Input: capacity, kind count, then per kind its count and its worth.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <limits>
#include <new>
#include <string>
#include <utility>
#include <vector>

int main() {
    std::int32_t cap = 0;
    std::int32_t kinds = 0;
    std::int64_t total = 0;
    // (worth, count): the natural pair order then sorts by worth, then count.
    std::vector<std::pair<std::int32_t, std::int32_t>> a;
    // Set by a failed read: which token it was, and what the extraction stored.
    std::string what;
    std::int32_t got = 0;
    int sep = EOF;  // the character that ended the last token

    // A token must end at whitespace or at the end of input, so "1-2" or
    // "7x" is rejected rather than read as two tokens or as 7. The character
    // that ends a token is taken with it: one call, where a look costs two.
    if (!(std::cin >> cap) ||
        (!std::cin.eof() && !std::isspace(sep = std::cin.rdbuf()->sbumpc()))) {
        what = "capacity";
        got = cap;
        goto bad;
    }
    if (cap < 0) {
        std::cerr << "greedy-fill: capacity " << cap << " is negative\n";
        return 1;
    }
    if (!(std::cin >> kinds) ||
        (!std::cin.eof() && !std::isspace(sep = std::cin.rdbuf()->sbumpc()))) {
        what = "kind count";
        got = kinds;
        goto bad;
    }
    if (kinds < 0 || kinds > 536870911) {
        std::cerr << "greedy-fill: kind count " << kinds
                  << (kinds < 0 ? " is negative\n" : " is above 536870911\n");
        return 1;
    }

    if (kinds > 0) {
        // Where size_t is 32 bits, the array may be beyond what a vector
        // can address at all; that is out of memory too, not a crash.
        bool had = static_cast<std::size_t>(kinds) <= a.max_size();
        if (had) {
            try {
                a.resize(static_cast<std::size_t>(kinds));
            } catch (const std::bad_alloc&) {
                had = false;
            }
        }
        if (!had) {
            std::cerr << "greedy-fill: not enough memory for " << kinds
                      << " kinds\n";
            return 1;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!(std::cin >> a[i].second) ||
                (!std::cin.eof() &&
                 !std::isspace(sep = std::cin.rdbuf()->sbumpc()))) {
                what = "count of kind " + std::to_string(i + 1);
                got = a[i].second;
                goto bad;
            }
            if (a[i].second < 0) {
                std::cerr << "greedy-fill: count " << a[i].second << " of kind "
                          << i + 1 << " is negative\n";
                return 1;
            }
            if (!(std::cin >> a[i].first) ||
                (!std::cin.eof() &&
                 !std::isspace(sep = std::cin.rdbuf()->sbumpc()))) {
                what = "worth of kind " + std::to_string(i + 1);
                got = a[i].first;
                goto bad;
            }
        }

        // Ascending order seen from the back is descending order.
        std::sort(a.rbegin(), a.rend());

        // One step per kind, none per unit. With cap and every count
        // non-negative, take stays in 0..cap and cap never leaves 0..capacity.
        for (const auto& e : a) {
            const std::int32_t take = e.second <= cap ? e.second : cap;
            total += static_cast<std::int64_t>(take) * e.first;
            cap -= take;
        }
    }

    errno = 0;
    std::cout << total << '\n' << std::flush;
    if (!std::cout) {
        std::string why = errno != 0 ? std::strerror(errno) : "write error";
        why[0] =
            static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
        std::cerr << "greedy-fill: cannot write the answer: " << why << '\n';
        return 1;
    }
    return 0;

bad:
    // A failed extraction stores the nearest limit when the number does not
    // fit, and 0 when there is no number at all.
    if (std::cin.fail() && (got == std::numeric_limits<std::int32_t>::max() ||
                            got == std::numeric_limits<std::int32_t>::min())) {
        std::cerr << "greedy-fill: " << what << " is "
                  << (got > 0 ? "above " : "below ") << got << '\n';
        return 1;
    }
    {
        // Leading whitespace is skipped before a number, so a failed
        // extraction that stopped at whitespace consumed a sign alone.
        if (std::cin.fail() && !std::cin.eof() &&
            std::isspace(std::cin.rdbuf()->sgetc())) {
            std::cerr << "greedy-fill: " << what
                      << " is a sign without digits\n";
            return 1;
        }
        std::string text =
            std::cin.fail() ? "" : std::to_string(got) + static_cast<char>(sep);
        std::string rest;
        std::cin.clear();
        std::cin >> std::noskipws >> std::setw(24) >> rest;
        text += rest;
        if (text.empty()) {
            std::cerr << "greedy-fill: missing " << what << '\n';
            return 1;
        }
        for (char& c : text) {
            if (!std::isprint(static_cast<unsigned char>(c))) c = '?';
        }
        std::cerr << "greedy-fill: " << what << " is not an integer: " << text
                  << '\n';
    }
    return 1;
}
