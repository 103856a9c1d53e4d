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
#include <iomanip>
#include <iostream>
#include <limits>
#include <string>

// Rows and columns count from 1; row 0 and column 0 are never looked at.
static unsigned char used[1001][1001];
static unsigned char ok[1001][1001];

int main() {
    std::int32_t n = 0;
    std::int32_t m = 0;
    std::int32_t k = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t count = 0;
    // Set by a failed read: which token it was, and what the extraction stored.
    std::string what;
    std::int32_t got = 0;
    int sep = EOF;  // the character that ended the last token

    // A token must end at whitespace or at the end of input, so "1-2" or
    // "7x" is rejected rather than read as two tokens or as 7. The character
    // that ends a token is taken with it: one call, where a look costs two.
    if (!(std::cin >> n) ||
        (!std::cin.eof() && !std::isspace(sep = std::cin.rdbuf()->sbumpc()))) {
        what = "row count";
        got = n;
        goto bad;
    }
    if (!(std::cin >> m) ||
        (!std::cin.eof() && !std::isspace(sep = std::cin.rdbuf()->sbumpc()))) {
        what = "column count";
        got = m;
        goto bad;
    }
    if (n > 1000 || m > 1000) {
        std::cerr << "reach-memory: " << (n > 1000 ? n : m)
                  << (n > 1000 ? " rows" : " columns")
                  << " exceed the limit of 1000 rows and 1000 columns; "
                     "reach-formula counts larger grids\n";
        return 1;
    }
    if (!(std::cin >> k) ||
        (!std::cin.eof() && !std::isspace(sep = std::cin.rdbuf()->sbumpc()))) {
        what = "used-cell count";
        got = k;
        goto bad;
    }

    for (std::int32_t p = 0; p < k; ++p) {
        if (!(std::cin >> x) ||
            (!std::cin.eof() &&
             !std::isspace(sep = std::cin.rdbuf()->sbumpc()))) {
            what = "row of used cell " + std::to_string(p + 1);
            got = x;
            goto bad;
        }
        if (!(std::cin >> y) ||
            (!std::cin.eof() &&
             !std::isspace(sep = std::cin.rdbuf()->sbumpc()))) {
            what = "column of used cell " + std::to_string(p + 1);
            got = y;
            goto bad;
        }
        // A pair outside the grid or on the start cell changes nothing: its
        // flag is never read, and one beyond the flag grids is not stored.
        if (x >= 0 && x <= 1000 && y >= 0 && y <= 1000) used[x][y] = 1;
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
    // A failed extraction stores the nearest limit when the number does not
    // fit, and 0 when there is no number at all.
    if (std::cin.fail() && (got == std::numeric_limits<std::int32_t>::max() ||
                            got == std::numeric_limits<std::int32_t>::min())) {
        std::cerr << "reach-memory: " << what << " is "
                  << (got > 0 ? "above " : "below ") << got << '\n';
        return 1;
    }
    {
        // Leading whitespace is skipped before a number, so a failed
        // extraction that stopped at whitespace consumed a sign alone.
        if (std::cin.fail() && !std::cin.eof() &&
            std::isspace(std::cin.rdbuf()->sgetc())) {
            std::cerr << "reach-memory: " << what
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
            std::cerr << "reach-memory: missing " << what << '\n';
            return 1;
        }
        for (char& c : text) {
            if (!std::isprint(static_cast<unsigned char>(c))) c = '?';
        }
        std::cerr << "reach-memory: " << what << " is not an integer: " << text
                  << '\n';
    }
    return 1;
}
