// reach-memory: count the cells that the top-left cell reaches with at most
// two straight moves, rightwards or downwards, never entering a used cell.
//
// Input: rows n, columns m, used-cell count k, then k (row, column) pairs.
// Grids of up to 1000 rows and 1000 columns.
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

// Rows and columns count from 1; row 0 and column 0 are never looked at.
static unsigned char used[1001][1001];
static unsigned char ok[1001][1001];

int main() {
    std::int32_t n = 0;
    std::int32_t m = 0;
    std::int32_t k = 0;
    std::int32_t x = 0;
    std::int32_t count = 0;

    // The token reader and its messages are the same in all four programs,
    // which share no code: a change to them goes into each. Tokens come in
    // one loop: those of the header, named here, then a row and a column
    // per used cell.
    const char* const names[] = {"row count", "column count",
                                 "used-cell count"};
    constexpr int header = 3;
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
    for (; t < header + 2 * std::int64_t{k > 0 ? k : 0}; ++t) {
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
            n = v;
        } else if (t == 1) {
            m = v;
            if (n > 1000 || m > 1000) {
                std::cerr << "reach-memory: " << (n > 1000 ? n : m)
                          << (n > 1000 ? " rows" : " columns")
                          << " exceed the limit of 1000 rows and 1000 "
                             "columns; reach-formula counts larger grids\n";
                return 1;
            }
        } else if (t == 2) {
            k = v;
        } else if (t % 2 == 1) {
            x = v;
        } else {
            // A pair outside the grid or on the start cell changes nothing:
            // its flag is never read, and one beyond the flag grids is not
            // stored.
            const std::int32_t y = v;
            if (x >= 0 && x <= 1000 && y >= 0 && y <= 1000) used[x][y] = 1;
        }
    }

    // Down column 1, then along each row so reached.
    for (std::int32_t i = 2; i <= n && used[i][1] == 0; ++i) {
        ok[i][1] = 1;
        for (std::int32_t j = 2; j <= m && used[i][j] == 0; ++j) ok[i][j] = 1;
    }
    // Along row 1, then down each column so reached.
    for (std::int32_t j = 2; j <= m && used[1][j] == 0; ++j) {
        ok[1][j] = 1;
        for (std::int32_t i = 2; i <= n && used[i][j] == 0; ++i) ok[i][j] = 1;
    }
    for (std::int32_t i = 1; i <= n; ++i) {
        for (std::int32_t j = 1; j <= m; ++j) count += ok[i][j];
    }

    errno = 0;
    std::cout << count << '\n' << std::flush;
    if (!std::cout) {
        std::string why = errno != 0 ? std::strerror(errno) : "write error";
        why[0] =
            static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
        std::cerr << "reach-memory: cannot write the answer: " << why << '\n';
        return 1;
    }
    return 0;

bad:
    const std::string what = t < header
                                 ? std::string(names[t])
                                 : std::string(t % 2 == 1 ? "row" : "column") +
                                       " of used cell " +
                                       std::to_string((t - header) / 2 + 1);
    if (len > signs && mag > lim) {
        std::cerr << "reach-memory: " << what
                  << (neg ? " is below -" : " is above ") << lim << '\n';
    } else if (len == 0 && c == EOF) {
        std::cerr << "reach-memory: missing " << what << '\n';
    } else if (len == signs && (c == EOF || std::isspace(c))) {
        std::cerr << "reach-memory: " << what << " is a sign without digits\n";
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
        std::cerr << "reach-memory: " << what << " is not an integer: "
                  << std::string(
                         text, static_cast<std::size_t>(len > cut ? cut : len))
                  << (len > cut ? "...\n" : "\n");
    }
    return 1;
}
