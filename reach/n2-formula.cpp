// reach-formula: count the cells that the top-left cell reaches with at most
// two straight moves, rightwards or downwards, never entering a used cell.
//
// Same input as reach-memory, but it keeps one reach limit per row and per
// column instead of a grid of flags, so it serves grids of any size that
// memory allows.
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
#include <vector>

int main() {
    // Many pairs to read: no stdio syncing, and no flush before each read.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);

    std::int32_t n = 0;
    std::int32_t m = 0;
    std::int32_t k = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int64_t count = 0;
    // rowlim[i]: cells of row i before its first used cell, columns 1 up;
    // collim[j]: the same for column j, rows 1 down.
    std::vector<std::int32_t> rowlim;
    std::vector<std::int32_t> collim;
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
    if (!(std::cin >> k) ||
        (!std::cin.eof() && !std::isspace(sep = std::cin.rdbuf()->sbumpc()))) {
        what = "used-cell count";
        got = k;
        goto bad;
    }

    // An empty grid counts nothing and needs no limits; its pairs are still
    // read, so that it fails on bad input as any other grid does.
    if (n > 0 && m > 0) {
        try {
            rowlim.assign(static_cast<std::size_t>(n) + 1, m);
            collim.assign(static_cast<std::size_t>(m) + 1, n);
        } catch (const std::bad_alloc&) {
            std::cerr << "reach-formula: not enough memory for " << n
                      << " rows and " << m << " columns\n";
            return 1;
        }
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
        // Only a used cell inside the grid, other than the start cell,
        // limits anything; the limits then stay in 0..m and 0..n.
        if (x >= 1 && x <= n && y >= 1 && y <= m && (x != 1 || y != 1)) {
            if (y - 1 < rowlim[static_cast<std::size_t>(x)]) {
                rowlim[static_cast<std::size_t>(x)] = y - 1;
            }
            if (x - 1 < collim[static_cast<std::size_t>(y)]) {
                collim[static_cast<std::size_t>(y)] = x - 1;
            }
        }
    }

    if (n > 0 && m > 0) {
        const std::int32_t r1 = rowlim[1];
        const std::int32_t c1 = collim[1];
        const std::int32_t* const col = collim.data();
        // One move along row 1, or down column 1.
        count = static_cast<std::int64_t>(r1) + c1 - 2;
        // Every other cell is tested: right then down, or down then right.
        // With row i = a + 1 and column j = b + 1, "limit >= i" is
        // "limit > a" and "limit >= j" is "limit > b": the same tests in
        // the form vector compares take. Whether a row lies in column 1's
        // run does not depend on the column, so it is decided once per row:
        // rd is rowlim[i] if it does and 0 if not, and 0 > b holds for no b.
        // Two rows share each pass over collim, and without a branch per
        // cell the pass vectorises. A row adds at most m - 1: 32 bits hold it.
        for (std::int64_t pair = 1; pair < n; pair += 2) {
            const std::int32_t a0 = static_cast<std::int32_t>(pair);
            // With an odd number of rows to test, the last pass tests the
            // last row twice and counts it once.
            const std::int32_t a1 = a0 + 1 < n ? a0 + 1 : a0;
            const std::int32_t rd0 =
                a0 < c1 ? rowlim[static_cast<std::size_t>(a0) + 1] : 0;
            const std::int32_t rd1 =
                a1 < c1 ? rowlim[static_cast<std::size_t>(a1) + 1] : 0;
            std::int32_t row0 = 0;
            std::int32_t row1 = 0;
            for (std::int32_t b = 1; b < m; ++b) {
                const std::int32_t c = col[b + 1];
                const bool right = r1 > b;
                row0 += (right & (c > a0)) | (rd0 > b);
                row1 += (right & (c > a1)) | (rd1 > b);
            }
            count += row0;
            if (a1 != a0) count += row1;
        }
    }

    errno = 0;
    std::cout << count << '\n' << std::flush;
    if (!std::cout) {
        std::string why = errno != 0 ? std::strerror(errno) : "write error";
        why[0] =
            static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
        std::cerr << "reach-formula: cannot write the answer: " << why << '\n';
        return 1;
    }
    return 0;

bad:
    // A failed extraction stores the nearest limit when the number does not
    // fit, and 0 when there is no number at all.
    if (std::cin.fail() && (got == std::numeric_limits<std::int32_t>::max() ||
                            got == std::numeric_limits<std::int32_t>::min())) {
        std::cerr << "reach-formula: " << what << " is "
                  << (got > 0 ? "above " : "below ") << got << '\n';
        return 1;
    }
    {
        // Leading whitespace is skipped before a number, so a failed
        // extraction that stopped at whitespace consumed a sign alone.
        if (std::cin.fail() && !std::cin.eof() &&
            std::isspace(std::cin.rdbuf()->sgetc())) {
            std::cerr << "reach-formula: " << what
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
            std::cerr << "reach-formula: missing " << what << '\n';
            return 1;
        }
        for (char& c : text) {
            if (!std::isprint(static_cast<unsigned char>(c))) c = '?';
        }
        std::cerr << "reach-formula: " << what << " is not an integer: " << text
                  << '\n';
    }
    return 1;
}
