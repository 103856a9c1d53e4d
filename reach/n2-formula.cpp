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

// g++ and clang++ share a vector extension. Where the target has a vector
// unit for it, columns are tested in lanes: 4 at a time in 16 bytes (SSE2,
// NEON), or 8 in 32 bytes with AVX2. Elsewhere the compiler would lower
// the lanes to slower scalar code, so other targets and other compilers
// take the plain loop, two columns to a 64-bit word where words are that
// wide.
#if defined(__GNUC__) && !defined(REACH_PLAIN_LOOP)
#define REACH_LANES 1
#else
#define REACH_LANES 0
#endif

// A portable x86 build of g++ carries the count more than once, for AVX2
// and for the baseline (and on 32-bit x86, whose baseline has no SSE2, for
// SSE2 as well), and the loader picks the copy the processor runs.
// clang++ 14 has no target_clones; its builds go without.
#if REACH_LANES && defined(CPU_DISPATCH) && \
    (defined(__x86_64__) || defined(__i386__)) && defined(__linux__) && \
    defined(__GLIBC__) && !defined(__clang__) && !defined(__AVX2__)
#define REACH_DISPATCH 1
#if defined(__SSE2__)
#define REACH_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define REACH_CLONES __attribute__((target_clones("avx2", "sse2", "default")))
#endif
#else
#define REACH_DISPATCH 0
#define REACH_CLONES
#endif

// Lanes are built only where they can run: with the vector unit on, or
// for the copies of the count that have it.
#if REACH_LANES && (defined(__SSE2__) || defined(__ARM_NEON) || REACH_DISPATCH)
#define REACH_NARROW 1
#else
#define REACH_NARROW 0
#endif
#if REACH_LANES && (defined(__AVX2__) || REACH_DISPATCH)
#define REACH_WIDE 1
#else
#define REACH_WIDE 0
#endif

// x > y in every lane: -1 where it holds, 0 where not. Where AVX-512 is
// on, compares go through mask registers, which cost more to turn back
// into lanes than the compare; the sign of y - x says the same. All values
// compared lie in 0..2^31 - 1, so no difference overflows.
#if defined(__AVX512VL__)
#define REACH_GT(x, y) (((y) - (x)) >> 31)
#else
#define REACH_GT(x, y) ((x) > (y))
#endif

// One pass over the column limits for the four rows a[], `lanes` columns
// at a time, from column b + 1 on; it leaves b at the first column it did
// not test. A compare gives -1 for true, so subtracting it counts. The
// test "j <= rowlim[1]" does not depend on the row: it is made once per
// column and pass, and cm is collim[j] where it holds and 0 where not, so
// "cm > a" is both tests of right then down (a is at least 1).
#define REACH_LANE_PASS(lanes)                                            \
    do {                                                                  \
        constexpr std::int32_t w = sizeof(lanes) / sizeof(std::int32_t);  \
        lanes bv = {};                                                    \
        for (std::int32_t l = 0; l < w; ++l) bv[l] = l + 1 - w;           \
        const lanes r1v = lanes{} + r1;                                   \
        const lanes a0 = lanes{} + a[0], d0 = lanes{} + rd[0];            \
        const lanes a1 = lanes{} + a[1], d1 = lanes{} + rd[1];            \
        const lanes a2 = lanes{} + a[2], d2 = lanes{} + rd[2];            \
        const lanes a3 = lanes{} + a[3], d3 = lanes{} + rd[3];            \
        lanes s0 = {}, s1 = {}, s2 = {}, s3 = {};                         \
        for (; b < m - (w - 1); b += w) {                                 \
            bv += w;                                                      \
            lanes c;                                                      \
            std::memcpy(&c, col + b + 1, sizeof c);                       \
            const lanes cm = c & REACH_GT(r1v, bv);                       \
            s0 -= REACH_GT(cm, a0) | REACH_GT(d0, bv);                    \
            s1 -= REACH_GT(cm, a1) | REACH_GT(d1, bv);                    \
            s2 -= REACH_GT(cm, a2) | REACH_GT(d2, bv);                    \
            s3 -= REACH_GT(cm, a3) | REACH_GT(d3, bv);                    \
        }                                                                 \
        for (std::int32_t l = 0; l < w; ++l) {                            \
            row[0] += s0[l];                                              \
            row[1] += s1[l];                                              \
            row[2] += s2[l];                                              \
            row[3] += s3[l];                                              \
        }                                                                 \
    } while (false)

// The count of reached cells, from the limits of an n x m grid (n and m
// at least 1). Where the processor is picked at run time, this is the
// function the loader picks a copy of: main cannot be that function, as
// a static link takes the address of main before the pick is made.
REACH_CLONES static std::int64_t count_cells(const std::int32_t* rowlim,
                                             const std::int32_t* col,
                                             std::int32_t n, std::int32_t m) {
#if REACH_NARROW
    typedef std::int32_t lanes4 __attribute__((vector_size(16)));
#endif
#if REACH_WIDE
    typedef std::int32_t lanes8 __attribute__((vector_size(32)));
#endif
    // Columns per lane pass: 0 for the plain loop alone. Each copy finds
    // the width that it was built for.
#if REACH_DISPATCH
    const int width = __builtin_cpu_supports("avx2")   ? 8
                      : __builtin_cpu_supports("sse2") ? 4
                                                       : 0;
#elif REACH_WIDE
    const int width = 8;
#elif REACH_NARROW
    const int width = 4;
#else
    const int width = 0;
#endif
    // The plain loop's word: two 32-bit lanes where 64-bit arithmetic is
    // native, one elsewhere. lo has a 1 in the low bit of every lane, hi
    // the top bit.
#if UINTPTR_MAX > 0xFFFFFFFFu
    typedef std::uint64_t word;
#else
    typedef std::uint32_t word;
#endif
    constexpr int per_word = sizeof(word) / sizeof(std::uint32_t);
    constexpr word lo = static_cast<word>(~word{0} / 0xFFFFFFFFu);
    constexpr word hi = static_cast<word>(lo << 31);
    const std::int32_t r1 = rowlim[1];
    const std::int32_t c1 = col[1];
    // One move along row 1, or down column 1.
    std::int64_t count = static_cast<std::int64_t>(r1) + c1 - 2;
    // Every other cell is tested: right then down, or down then right.
    // With row i = a + 1 and column j = b + 1, "limit >= i" is
    // "limit > a" and "limit >= j" is "limit > b": the same tests in
    // the form vector compares take. Whether a row lies in column 1's
    // run does not depend on the column, so it is decided once per row:
    // rd is rowlim[i] if it does and 0 if not, and 0 > b holds for no b.
    // Four rows share each pass over collim. A row adds at most m - 1:
    // 32 bits hold it.
    for (std::int64_t pass = 1; pass < n; pass += 4) {
        std::int32_t a[4];
        std::int32_t rd[4];
        std::int32_t row[4] = {0, 0, 0, 0};
        for (int q = 0; q < 4; ++q) {
            // Past the last row, the last row again, counted once.
            a[q] = pass + q < n ? static_cast<std::int32_t>(pass + q) : n - 1;
            rd[q] = a[q] < c1 ? rowlim[a[q] + 1] : 0;
        }
        std::int32_t b = 1;
#if REACH_WIDE
        if (width == 8) REACH_LANE_PASS(lanes8);
#endif
#if REACH_NARROW
        if (width == 4) REACH_LANE_PASS(lanes4);
#endif
        // The plain loop, where no lanes ran: per_word columns to a word.
        // A lane's "x >= y", for x and y in 0..2^31 - 1, is the top bit
        // of (x + 2^31) - y, and no lane borrows from the next. Columns up
        // to rowlim[1] are tested both ways; beyond it only down then
        // right can hold. (Left out after the lanes, whose few leftover
        // columns it would not speed up, it keeps out of their way.)
        if (width == 0) {
            // Written out per row: compilers at -O2 keep a loop over four
            // rows as a loop, through memory.
            const word a0 = static_cast<word>(static_cast<std::uint32_t>(a[0]) + 1u) * lo;
            const word a1 = static_cast<word>(static_cast<std::uint32_t>(a[1]) + 1u) * lo;
            const word a2 = static_cast<word>(static_cast<std::uint32_t>(a[2]) + 1u) * lo;
            const word a3 = static_cast<word>(static_cast<std::uint32_t>(a[3]) + 1u) * lo;
            const word d0 = (static_cast<word>(static_cast<std::uint32_t>(rd[0])) * lo) | hi;
            const word d1 = (static_cast<word>(static_cast<std::uint32_t>(rd[1])) * lo) | hi;
            const word d2 = (static_cast<word>(static_cast<std::uint32_t>(rd[2])) * lo) | hi;
            const word d3 = (static_cast<word>(static_cast<std::uint32_t>(rd[3])) * lo) | hi;
            word h0 = 0, h1 = 0, h2 = 0, h3 = 0;
            // jv holds the column numbers j = b + 1 of the next word's
            // lanes, laid out as the loaded limits are.
            std::uint32_t first[per_word];
            for (int l = 0; l < per_word; ++l) {
                first[l] = static_cast<std::uint32_t>(b) + 1u + static_cast<std::uint32_t>(l);
            }
            word jv;
            std::memcpy(&jv, first, sizeof jv);
            for (; b < r1 - (per_word - 1); b += per_word, jv += per_word * lo) {
                word c;
                std::memcpy(&c, col + b + 1, sizeof c);
                c |= hi;
                h0 += (((c - a0) | (d0 - jv)) >> 31) & lo;
                h1 += (((c - a1) | (d1 - jv)) >> 31) & lo;
                h2 += (((c - a2) | (d2 - jv)) >> 31) & lo;
                h3 += (((c - a3) | (d3 - jv)) >> 31) & lo;
            }
            if (per_word > 1 && b < r1) {
                // One column left before rowlim[1]: count it in one lane.
                const std::int32_t c = col[b + 1];
                for (int q = 0; q < 4; ++q) row[q] += (c > a[q]) | (rd[q] > b);
                ++b;
                jv += lo;
            }
            for (; b < m - (per_word - 1); b += per_word, jv += per_word * lo) {
                h0 += ((d0 - jv) >> 31) & lo;
                h1 += ((d1 - jv) >> 31) & lo;
                h2 += ((d2 - jv) >> 31) & lo;
                h3 += ((d3 - jv) >> 31) & lo;
            }
            const word hits[4] = {h0, h1, h2, h3};
            for (int q = 0; q < 4; ++q) {
                std::uint32_t part[per_word];
                std::memcpy(part, &hits[q], sizeof part);
                for (int l = 0; l < per_word; ++l) row[q] += static_cast<std::int32_t>(part[l]);
            }
        }
        // The columns left over, one by one.
        for (; b < m; ++b) {
            const std::int32_t c = col[b + 1];
            const bool right = r1 > b;
            for (int q = 0; q < 4; ++q) {
                row[q] += (right & (c > a[q])) | (rd[q] > b);
            }
        }
        for (int q = 0; q < 4; ++q) {
            if (q == 0 || a[q] != a[q - 1]) count += row[q];
        }
    }
    return count;
}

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
        // Where size_t is 32 bits, an array may be beyond what a vector can
        // address at all; that is out of memory too, not a crash.
        bool had = static_cast<std::size_t>(n) < rowlim.max_size() &&
                   static_cast<std::size_t>(m) < collim.max_size();
        if (had) {
            try {
                rowlim.assign(static_cast<std::size_t>(n) + 1, m);
                collim.assign(static_cast<std::size_t>(m) + 1, n);
            } catch (const std::bad_alloc&) {
                had = false;
            }
        }
        if (!had) {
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

    if (n > 0 && m > 0) count = count_cells(rowlim.data(), collim.data(), n, m);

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
