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
#include <iostream>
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

    // The token reader and its messages are the same in all four programs,
    // which share no code: a change to them goes into each. Tokens come in
    // one loop: those of the header, named here, then a count and a worth
    // per kind.
    const char* const names[] = {"capacity", "kind count"};
    constexpr int header = 2;
    constexpr int cut = 32;  // a bad token is quoted up to this length
    std::streambuf* const in = std::cin.rdbuf();
    char text[cut + 1];  // the token as read, for a message
    int len = 0;         // characters of it in text, at most cut + 1
    int signs = 0;       // 1 if it starts with a sign
    int c = EOF;         // the character after what was read of it
    bool neg = false;
    std::uint64_t lim = 0;  // the largest magnitude its sign allows
    std::uint64_t mag = 0;  // its magnitude, lim + 1 once beyond lim
    std::int64_t t = 0;
    for (; t < header + 2 * std::int64_t{kinds}; ++t) {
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
        lim = neg ? 2147483648u : 2147483647u;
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
        const auto v = static_cast<std::int32_t>(
            neg && mag > 0 ? -static_cast<std::int64_t>(mag - 1) - 1
                           : static_cast<std::int64_t>(mag));

        if (t == 0) {
            cap = v;
            if (cap < 0) {
                std::cerr << "greedy-fill: capacity " << cap
                          << " is negative\n";
                return 1;
            }
        } else if (t == 1) {
            kinds = v;
            if (kinds < 0 || kinds > 536870911) {
                std::cerr << "greedy-fill: kind count " << kinds
                          << (kinds < 0 ? " is negative\n"
                                        : " is above 536870911\n");
                return 1;
            }
            // Where size_t is 32 bits, the array may be beyond what a
            // vector can address at all; that is out of memory too.
            bool had = static_cast<std::size_t>(kinds) <= a.max_size();
            if (had && kinds > 0) {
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
        } else if (t % 2 == 0) {
            a[static_cast<std::size_t>((t - header) / 2)].second = v;
            if (v < 0) {
                std::cerr << "greedy-fill: count " << v << " of kind "
                          << (t - header) / 2 + 1 << " is negative\n";
                return 1;
            }
        } else {
            a[static_cast<std::size_t>((t - header) / 2)].first = v;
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
    const std::string what =
        t < header ? std::string(names[t])
                   : std::string(t % 2 == 0 ? "count" : "worth") + " of kind " +
                         std::to_string((t - header) / 2 + 1);
    if (len > signs && mag > lim) {
        std::cerr << "greedy-fill: " << what
                  << (neg ? " is below -" : " is above ") << lim << '\n';
    } else if (len == 0 && c == EOF) {
        std::cerr << "greedy-fill: missing " << what << '\n';
    } else if (len == signs && (c == EOF || std::isspace(c))) {
        std::cerr << "greedy-fill: " << what << " is a sign without digits\n";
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
        std::cerr << "greedy-fill: " << what << " is not an integer: "
                  << std::string(
                         text, static_cast<std::size_t>(len > cut ? cut : len))
                  << (len > cut ? "...\n" : "\n");
    }
    return 1;
}
