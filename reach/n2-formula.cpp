// reach-formula: count the cells that the top-left cell reaches with at most
// two straight moves, rightwards or downwards, never entering a used cell.
//
// Input: rows n, columns m, used-cell count k, then k (row, column) pairs.
// Sides up to 2^31 - 1, as memory for the limits allows; time bounds the
// grids far more: every cell is tested.
//
// No grid is stored. rowlim[i] is the number of cells of row i before its
// first used cell, collim[j] the same for column j, from the top. The start
// cell reaches row 1 up to column rowlim[1] and column 1 down to row
// collim[1] in one move, and a cell (i, j) with i, j >= 2 in two moves when
//   (j <= rowlim[1] and collim[j] >= i)      right, then down
//   or (i <= collim[1] and rowlim[i] >= j)   down, then right.
#include <cctype>
#include <cerrno>
#include <chrono>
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
#include <new>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

// The widest form the target itself counts in: REACH_LANES is the number
// of 32-bit lanes in its vectors, 16 (AVX-512F), 8 (AVX2) or 4 (SSE2,
// NEON), or 0 where it counts in plain words (two lanes to a 64-bit word,
// one to a 32-bit word). Lanes need the vector extension of g++ and
// clang++, and a vector unit: without one they become slow scalar code.
#if !defined(__GNUC__) || defined(REACH_PLAIN_LOOP)
#define REACH_LANES 0
#elif defined(__AVX512F__) && defined(__x86_64__)
#define REACH_LANES 16
#elif defined(__AVX2__)
#define REACH_LANES 8
#elif defined(__SSE2__) || defined(__ARM_NEON)
#define REACH_LANES 4
#else
#define REACH_LANES 0
#endif

// The forms, as types that count_in takes.
struct words {};
#if defined(__GNUC__)
typedef std::int32_t lanes16 __attribute__((vector_size(64)));
typedef std::int32_t lanes8 __attribute__((vector_size(32)));
typedef std::int32_t lanes4 __attribute__((vector_size(16)));
#endif
#if REACH_LANES >= 8
#define REACH_FORM lanes8
#elif REACH_LANES == 4
#define REACH_FORM lanes4
#else
#define REACH_FORM words
#endif

// The lanes' column offsets, -(b - from) for the vector at b: loaded from a
// table, as the limits are, where the target is x86-64, else stepped. A
// step takes an operation and a register; where the registers are few
// (eight, on 32-bit x86) the table was slower, and under qemu-aarch64 too
// (the message of commit c0cb796 says what was timed).
#if defined(__x86_64__) && REACH_LANES > 0
#define REACH_OFFSETS 1
#else
#define REACH_OFFSETS 0
#endif

// Copies picked at run time. On x86, where the target lacks AVX2, the
// program carries count_in for AVX2 too, on 32-bit x86 without SSE2 for
// SSE2, and on x86-64 without AVX-512F for AVX-512F, and asks the
// processor which it can run. That takes only a compiler with target
// attributes and __builtin_cpu_supports: no loader support, so it holds on
// Windows and in static links alike.
#if defined(__has_attribute) && defined(__has_builtin)
#if __has_attribute(target) && __has_builtin(__builtin_cpu_supports)
#define REACH_HAS_TARGET
#endif
#endif
#if defined(CPU_DISPATCH) && defined(REACH_HAS_TARGET) && \
    !defined(REACH_PLAIN_LOOP) && REACH_LANES < 16 &&     \
    (defined(__x86_64__) || defined(__i386__))
#define REACH_DISPATCH 1
#else
#define REACH_DISPATCH 0
#endif

// The copies a build carries beside the target's own form: for AVX2 where
// it can pick it or the target has it, and for AVX-512F likewise on x86-64,
// unless the build leaves that out (REACH_AVX512_OFF).
#if (REACH_DISPATCH && REACH_LANES < 8) || \
    (REACH_LANES >= 8 && defined(REACH_HAS_TARGET))
#define REACH_AVX2 1
#else
#define REACH_AVX2 0
#endif
#if ((REACH_DISPATCH && defined(__x86_64__)) || REACH_LANES == 16) && \
    defined(REACH_HAS_TARGET) && !defined(REACH_AVX512_OFF)
#define REACH_AVX512 1
#else
#define REACH_AVX512 0
#endif

// What the copies are built for. Where the target itself has AVX2, its
// AVX2 copy is kept to AVX2 and scheduled as for any x86-64, as the
// portable build's copy is, and so is its AVX-512F copy where it has that
// too: a native build then counts as the default one does
// (native-no-slower holds in bench/runs/2027-01-04-amd-epyc-f25m1/run/).
// The compilers spell that tuning differently: clang++ 14 knows no
// "generic", and g++ 12 deprecates "x86-64"; clang++ ignores an attribute
// with a name it does not know, and g++ stops at it.
#if defined(__clang__)
#define REACH_TUNE "tune=x86-64"
#else
#define REACH_TUNE "tune=generic"
#endif
#if REACH_LANES >= 8
#define REACH_AVX2_TARGET "avx2,no-avx512f," REACH_TUNE
#else
#define REACH_AVX2_TARGET "avx2"
#endif
#if REACH_LANES == 16
#define REACH_AVX512_TARGET "avx512f," REACH_TUNE
#else
#define REACH_AVX512_TARGET "avx512f"
#endif

// count_in is inlined into each copy, so that each compiles it for its own
// unit. Where the target has AVX2, count_in is built as its AVX2 copy is:
// an AVX2 copy cannot take in code built for more, and an AVX-512F copy
// can take in that.
#if defined(__GNUC__) && REACH_LANES >= 8 && defined(REACH_HAS_TARGET)
#define REACH_KERNEL \
    __attribute__((always_inline, target(REACH_AVX2_TARGET))) inline
#elif defined(__GNUC__)
#define REACH_KERNEL __attribute__((always_inline)) inline
#else
#define REACH_KERNEL inline
#endif

// count_in loads through the compiler's own memcpy where there is one:
// with _FORTIFY_SOURCE, glibc's memcpy is a wrapper that must be inlined,
// built for the file's target, and g++ 12 refuses to inline it into a copy
// whose target attribute lacks some of that target's units: a build for
// -mavx512f fails in count_in, which it compiles for AVX2 in each copy
// (the default and -mavx2 builds do not).
#if defined(__GNUC__)
#define REACH_COPY __builtin_memcpy
#else
#define REACH_COPY std::memcpy
#endif

// Columns are counted in blocks of REACH_BLOCK, every row over one block
// before the next block, so that the limits a block reads, 4 bytes a
// column, stay in the cache however long the rows are. 16384 columns take
// 64 KB, and rows of 2^16 to 2^26 columns count alike (rate-level holds
// in bench/runs/2027-01-04-amd-epyc-f25m1/rows/).
#ifndef REACH_BLOCK
#define REACH_BLOCK 16384
#endif
static_assert(REACH_BLOCK > 0 && REACH_BLOCK % 16 == 0 &&
                  REACH_BLOCK <= (1 << 24),
              "a block is whole vectors and words of every form, and 2^24 "
              "columns at most");

// A rectangle of cells, as count_in takes it: rows a + 1 for a from top to
// below bottom, columns b + 1 for b from left to below right (1 <= top <=
// bottom <= n, 1 <= left <= right <= m).
struct cells {
    std::int32_t top;
    std::int32_t bottom;
    std::int32_t left;
    std::int32_t right;
};

// The cells of `at` reached in two moves, on a grid of n rows, counted in
// the form `form`: vector lanes of that type, or words.
//
// Names: a cell lies in row i = a + 1 and column j = b + 1, so that
// "limit >= i" is "limit > a", the form vector compares take. r1 is
// rowlim[1]; rd is rowlim[i] where i <= collim[1], else 0, below any b.
// Four rows, a[q] and rd[q] for q = 0..3, share each pass over a block's
// columns, b from `from` to below `to`.
// In lanes, nk holds -(b - from), loaded from minus_k (-k in entry k) or
// stepped; c holds collim[j], aq a[q] and dq from - rd[q], and sq counts
// row q's hits, or shares a count with other rows (`counts`). In words, jv
// holds j, aq 2^31 - 1 - a[q], dq rd[q] with the lane's top bit set, and
// hq counts row q's hits.
template <typename form>
REACH_KERNEL static std::int64_t count_in(
    const std::int32_t* rowlim, const std::int32_t* collim, std::int32_t n,
    const cells& at, [[maybe_unused]] const std::int32_t* minus_k) {
    const std::int32_t r1 = rowlim[1];
    const std::int32_t c1 = collim[1];
    std::int64_t count = 0;

    for (std::int64_t block = at.left; block < at.right; block += REACH_BLOCK) {
        const auto from = static_cast<std::int32_t>(block);
        const auto to = static_cast<std::int32_t>(
            block + REACH_BLOCK < at.right ? block + REACH_BLOCK : at.right);
        // Right then down holds for columns up to r1 only.
        const std::int32_t r1_in = r1 < to ? r1 : to;
        for (std::int64_t pass = at.top; pass < at.bottom; pass += 4) {
            // A row past the last, a = n, reaches nothing: every limit is at
            // most n, and its rd is 0. A row adds at most m - 1.
            std::int32_t a[4];
            std::int32_t rd[4];
            std::int32_t row[4] = {0, 0, 0, 0};
            for (int q = 0; q < 4; ++q) {
                a[q] = pass + q < at.bottom
                           ? static_cast<std::int32_t>(pass + q)
                           : n;
                rd[q] = a[q] < c1 ? rowlim[a[q] + 1] : 0;
            }
            std::int32_t b = from;

            if constexpr (!std::is_same<form, words>::value) {
                // Columns b + 1 on, a whole vector at a time. nk holds
                // -(b - from) in its first lane, -(b - from + 1) in the next,
                // and so on, and dq from - rd[q], so that "rd > b" is
                // "nk > dq": each compare then has a varying vector (c or nk)
                // first and a row's vector second, which may stay in memory.
                // A test is -1 in each lane where it holds: a compare, or in
                // lanes of 16 the sign of a difference, shifted across the
                // lane. Those are AVX-512's, whose compares write mask
                // registers: a count through them was the slower of the two
                // on a Zen 5 (the bench/README.md of commit 870b81d gives the
                // times). No difference leaves 32 bits:
                // a - collim lies in 1 - n..n, dq - nk is b - rd[q] in
                // 1 - m..m - 1, and r1v - nk is b - rowlim[1].
                constexpr std::int32_t w = sizeof(form) / sizeof(std::int32_t);
                constexpr bool signs = w == 16;
                const form a0 = form{} + a[0], d0 = form{} + (from - rd[0]);
                const form a1 = form{} + a[1], d1 = form{} + (from - rd[1]);
                const form a2 = form{} + a[2], d2 = form{} + (from - rd[2]);
                const form a3 = form{} + a[3], d3 = form{} + (from - rd[3]);
                const form r1v = form{} + (from - r1);
                // nk for the vector at b, each vector in turn: loaded, or
                // stepped from w - l in lane l, b being `from` here
                // (REACH_OFFSETS). Macros, not lambdas: a lambda is not
                // built for the copy's target.
                form nk;
#if REACH_OFFSETS
#define REACH_NK_AT(at) REACH_COPY(&nk, minus_k + ((at)-from), sizeof nk)
#else
                for (std::int32_t l = 0; l < w; ++l) nk[l] = w - l;
#define REACH_NK_AT(at) (nk -= w)
#endif
                // Each row has a count of its own, sq, so that no row's hits
                // wait on another's: a compiler may subtract a sum of rows
                // from one count term by term, one after another. Where the
                // vector registers are eight (32-bit x86), four counts leave
                // too few for the rows' vectors: there rows 0 and 1 share s0
                // and rows 2 and 3 s2, and in lanes of 8 all four share s0,
                // which g++ subtracts as one sum. A lane gains at most 4 a
                // vector, at most REACH_BLOCK / 4 times.
#if defined(__i386__)
                constexpr int counts = w == 8 ? 1 : 2;
#else
                constexpr int counts = 4;
#endif
                form s0 = {}, s1 = {}, s2 = {}, s3 = {};
#define REACH_ADD(h0, h1, h2, h3)                \
    do {                                         \
        if constexpr (counts == 4) {             \
            s0 -= (h0);                          \
            s1 -= (h1);                          \
            s2 -= (h2);                          \
            s3 -= (h3);                          \
        } else if constexpr (counts == 2) {      \
            s0 -= (h0) + (h1);                   \
            s2 -= (h2) + (h3);                   \
        } else {                                 \
            s0 -= ((h0) + (h1)) + ((h2) + (h3)); \
        }                                        \
    } while (0)
// Both tests of the four rows, with cv the columns' limits.
#define REACH_BOTH(cv)                                                       \
    do {                                                                     \
        if constexpr (signs) {                                               \
            REACH_ADD((((a0 - (cv)) | (d0 - nk)) >> 31),                     \
                      (((a1 - (cv)) | (d1 - nk)) >> 31),                     \
                      (((a2 - (cv)) | (d2 - nk)) >> 31),                     \
                      (((a3 - (cv)) | (d3 - nk)) >> 31));                    \
        } else {                                                             \
            REACH_ADD((((cv) > a0) | (nk > d0)), (((cv) > a1) | (nk > d1)),  \
                      (((cv) > a2) | (nk > d2)), (((cv) > a3) | (nk > d3))); \
        }                                                                    \
    } while (0)
                // Up to rowlim[1], both tests.
                for (; b < r1_in - (w - 1); b += w) {
                    form c;
                    REACH_COPY(&c, collim + b + 1, sizeof c);
                    REACH_NK_AT(b);
                    REACH_BOTH(c);
                }
                if (b < r1 && b < to - (w - 1)) {
                    // The vector across rowlim[1]: cm is collim, 0 beyond r1,
                    // so that "cm > a" is the whole right-then-down test
                    // (a >= 1).
                    form c;
                    REACH_COPY(&c, collim + b + 1, sizeof c);
                    REACH_NK_AT(b);
                    const form cm = c & ((r1v - nk) >> 31);
                    REACH_BOTH(cm);
                    b += w;
                }
                // Beyond it, right then down cannot hold.
                for (; b < to - (w - 1); b += w) {
                    REACH_NK_AT(b);
                    if constexpr (signs) {
                        REACH_ADD(((d0 - nk) >> 31), ((d1 - nk) >> 31),
                                  ((d2 - nk) >> 31), ((d3 - nk) >> 31));
                    } else {
                        REACH_ADD((nk > d0), (nk > d1), (nk > d2), (nk > d3));
                    }
                }
#undef REACH_BOTH
#undef REACH_ADD
                const form all = (s0 + s1) + (s2 + s3);
                for (std::int32_t l = 0; l < w; ++l) count += all[l];
#undef REACH_NK_AT
            } else {
                // The word loop: 32-bit lanes in a plain integer, two where
                // UINTPTR_MAX is above 2^32 - 1: pointers of 64 bits, taken
                // as the sign that 64-bit arithmetic is native (x32, with
                // 32-bit pointers on x86-64, counts one). For x, y in
                // 0..2^31 - 1 the
                // top bit of (x + 2^31) - y is "x >= y", and that of
                // x + (2^31 - 1 - y) is "x > y", with no carry or borrow
                // between lanes. lo has a 1 in the low bit of each lane, hi
                // in the top bit.
#if UINTPTR_MAX > 0xFFFFFFFFu
                typedef std::uint64_t word;
#else
                typedef std::uint32_t word;
#endif
                constexpr int per_word = sizeof(word) / sizeof(std::uint32_t);
                constexpr word lo = static_cast<word>(~word{0} / 0xFFFFFFFFu);
                constexpr word hi = static_cast<word>(lo << 31);
                // Written out per row: at -O2, compilers keep a loop over four
                // rows as a loop, through memory.
                const word a0 = (0x7FFFFFFFu - static_cast<word>(a[0])) * lo;
                const word a1 = (0x7FFFFFFFu - static_cast<word>(a[1])) * lo;
                const word a2 = (0x7FFFFFFFu - static_cast<word>(a[2])) * lo;
                const word a3 = (0x7FFFFFFFu - static_cast<word>(a[3])) * lo;
                const word d0 = (static_cast<word>(rd[0]) * lo) | hi;
                const word d1 = (static_cast<word>(rd[1]) * lo) | hi;
                const word d2 = (static_cast<word>(rd[2]) * lo) | hi;
                const word d3 = (static_cast<word>(rd[3]) * lo) | hi;
                word h0 = 0, h1 = 0, h2 = 0, h3 = 0;
                // jv is laid out in the word as the limits loaded from memory
                // are.
                std::uint32_t first[per_word];
                for (int l = 0; l < per_word; ++l) {
                    first[l] = static_cast<std::uint32_t>(b + 1 + l);
                }
                word jv;
                REACH_COPY(&jv, first, sizeof jv);
                // Up to rowlim[1], both tests.
                for (; b < r1_in - (per_word - 1);
                     b += per_word, jv += per_word * lo) {
                    word c;
                    REACH_COPY(&c, collim + b + 1, sizeof c);
                    h0 += (((c + a0) | (d0 - jv)) >> 31) & lo;
                    h1 += (((c + a1) | (d1 - jv)) >> 31) & lo;
                    h2 += (((c + a2) | (d2 - jv)) >> 31) & lo;
                    h3 += (((c + a3) | (d3 - jv)) >> 31) & lo;
                }
                if (per_word > 1 && b < r1_in) {
                    // One column before rowlim[1] that fills no word.
                    const std::int32_t c = collim[b + 1];
                    for (int q = 0; q < 4; ++q) {
                        row[q] += (c > a[q]) | (rd[q] > b);
                    }
                    ++b;
                    jv += lo;
                }
                // Beyond it, right then down cannot hold.
                for (; b < to - (per_word - 1);
                     b += per_word, jv += per_word * lo) {
                    h0 += ((d0 - jv) >> 31) & lo;
                    h1 += ((d1 - jv) >> 31) & lo;
                    h2 += ((d2 - jv) >> 31) & lo;
                    h3 += ((d3 - jv) >> 31) & lo;
                }
                const word hits[4] = {h0, h1, h2, h3};
                for (int q = 0; q < 4; ++q) {
                    std::uint32_t part[per_word];
                    REACH_COPY(part, &hits[q], sizeof part);
                    for (int l = 0; l < per_word; ++l) {
                        row[q] += static_cast<std::int32_t>(part[l]);
                    }
                }
            }

            // The columns left over, one by one.
            for (; b < to; ++b) {
                const std::int32_t c = collim[b + 1];
                const bool right = r1 > b;
                for (int q = 0; q < 4; ++q) {
                    row[q] += (right & (c > a[q])) | (rd[q] > b);
                }
            }
            for (const std::int32_t hits : row) count += hits;
        }
    }
    return count;
}
#undef REACH_COPY

// The copies, each count_in built for one unit (REACH_AVX2_TARGET and
// REACH_AVX512_TARGET), out of line so that each keeps its own target.
typedef std::int64_t (*copy)(const std::int32_t* rowlim,
                             const std::int32_t* collim, std::int32_t n,
                             const cells& at, const std::int32_t* minus_k);
#if REACH_AVX512
__attribute__((target(REACH_AVX512_TARGET), noinline)) static std::int64_t
count_avx512(const std::int32_t* rowlim, const std::int32_t* collim,
             std::int32_t n, const cells& at, const std::int32_t* minus_k) {
    return count_in<lanes16>(rowlim, collim, n, at, minus_k);
}
#endif
#if REACH_AVX2
__attribute__((target(REACH_AVX2_TARGET), noinline)) static std::int64_t
count_avx2(const std::int32_t* rowlim, const std::int32_t* collim,
           std::int32_t n, const cells& at, const std::int32_t* minus_k) {
    return count_in<lanes8>(rowlim, collim, n, at, minus_k);
}
#endif
#if REACH_DISPATCH && !defined(__SSE2__)
__attribute__((target("sse2"), noinline)) static std::int64_t count_sse2(
    const std::int32_t* rowlim, const std::int32_t* collim, std::int32_t n,
    const cells& at, const std::int32_t* minus_k) {
    return count_in<lanes4>(rowlim, collim, n, at, minus_k);
}
#endif
#if REACH_LANES < 8 || !REACH_AVX2
#if defined(__GNUC__)
__attribute__((noinline))
#endif
static std::int64_t
count_own(const std::int32_t* rowlim, const std::int32_t* collim,
          std::int32_t n, const cells& at, const std::int32_t* minus_k) {
    return count_in<REACH_FORM>(rowlim, collim, n, at, minus_k);
}
#endif

// That lanes of 16 count faster than lanes of 8 is known of one processor
// with AVX-512F (sixteen-faster holds in the rows/ folder of
// bench/runs/2027-01-02-amd-epyc-f26m2/ at commit 1ac49b6), not of every
// one, and a build cannot tell. So both are timed once on the first rows,
// in six tiles of about REACH_TRIAL cells each, side by side, in the order
// 8, 16, 16, 8, 8, 16, and the faster of each one's fastest tile counts
// the rest. A tile is a whole number of 16 columns wide, and a whole number
// of passes of four rows high, or all the rows past the first where there
// are fewer. A grid below 64 tiles, or with fewer than 96 columns past the
// first, too few for six tiles of 16, counts in lanes of 8: there the
// choice would cost more than it saves. Either way every cell is counted
// once, and the count is the same.
#ifndef REACH_TRIAL
#define REACH_TRIAL 4194304
#endif
static_assert(REACH_TRIAL > 0 && REACH_TRIAL <= (1 << 24),
              "a trial tile is 1 to 2^24 cells");

#if REACH_AVX512 && !defined(REACH_AVX512_ON)
static std::int64_t count_timed(copy narrow, copy wide,
                                const std::int32_t* rowlim,
                                const std::int32_t* collim, std::int32_t n,
                                std::int32_t m, const std::int32_t* minus_k) {
    const cells all = {1, n, 1, m};
    constexpr std::int64_t tile = REACH_TRIAL;
    constexpr int tiles = 6;
    const std::int64_t rows = n - 1;
    const std::int64_t cols = m - 1;
    const auto whole = [](std::int64_t v, std::int64_t of) {  // rounded up
        return (v + of - 1) / of * of;
    };
    // w columns a tile, at most a block, and h rows, a whole number of
    // passes; more columns where the rows are few.
    const std::int64_t most = cols / tiles / 16 * 16;
    std::int64_t w = most < REACH_BLOCK ? most : REACH_BLOCK;
    if (rows * cols < 64 * tile || w == 0) {
        return narrow(rowlim, collim, n, all, minus_k);
    }
    std::int64_t h = whole((tile + w - 1) / w, 4);
    if (h > rows) h = rows;
    if (h * w < tile) {
        const std::int64_t wider = whole((tile + h - 1) / h, 16);
        w = wider < most ? wider : most;
    }
    using clock = std::chrono::steady_clock;
    std::int64_t count = 0;
    clock::duration best[2] = {clock::duration::max(), clock::duration::max()};
    for (int t = 0; t < tiles; ++t) {
        const int which = (t + 1) / 2 % 2;  // 0, 1, 1, 0, 0, 1
        const cells part = {1, static_cast<std::int32_t>(1 + h),
                            static_cast<std::int32_t>(1 + t * w),
                            static_cast<std::int32_t>(1 + (t + 1) * w)};
        const clock::time_point start = clock::now();
        count += (which == 0 ? narrow : wide)(rowlim, collim, n, part, minus_k);
        const clock::duration took = clock::now() - start;
        if (took < best[which]) best[which] = took;
    }
    const copy faster = best[1] < best[0] ? wide : narrow;
    const cells right = {1, static_cast<std::int32_t>(1 + h),
                         static_cast<std::int32_t>(1 + tiles * w), m};
    const cells below = {static_cast<std::int32_t>(1 + h), n, 1, m};
    return count + faster(rowlim, collim, n, right, minus_k) +
           faster(rowlim, collim, n, below, minus_k);
}
#endif

// The cells reached in two moves or fewer, n, m >= 1: one move along row 1
// or column 1, then count_in in the widest form that the processor runs
// and, where AVX-512F is a choice, the faster.
//
// A grid with more rows than columns is counted turned on its side: rows
// and columns trade places, and so do rowlim and collim. The count is the
// same: right then down for (i, j) is down then right for (j, i) on the
// turned grid, the one-move cells are the same, and every cell is still
// tested once. The vectors then run along the longer side; along a short
// one, each pass of four rows would spend most of its time outside them.
static std::int64_t count_cells(const std::int32_t* rowlim,
                                const std::int32_t* collim, std::int32_t n,
                                std::int32_t m) {
    if (n > m) {
        std::swap(rowlim, collim);
        std::swap(n, m);
    }
    const std::int64_t moves =
        static_cast<std::int64_t>(rowlim[1]) + collim[1] - 2;
    const cells all = {1, n, 1, m};
#if REACH_OFFSETS
    static std::int32_t minus_k[REACH_BLOCK];  // -k in entry k
    for (std::int32_t k = 0; k < REACH_BLOCK; ++k) minus_k[k] = -k;
#else
    const std::int32_t* const minus_k = nullptr;  // stepped, or words
#endif
#if REACH_LANES >= 8 && REACH_AVX2
    copy narrow = count_avx2;
#else
    copy narrow = count_own;
#endif
#if REACH_DISPATCH && REACH_LANES < 8
    if (__builtin_cpu_supports("avx2")) {
        narrow = count_avx2;
    }
#if !defined(__SSE2__)
    else if (__builtin_cpu_supports("sse2")) {
        narrow = count_sse2;
    }
#endif
#endif
#if REACH_AVX512
#if REACH_LANES == 16
    constexpr bool avx512 = true;
#else
    const bool avx512 = __builtin_cpu_supports("avx512f");
#endif
    if (avx512) {
#if defined(REACH_AVX512_ON)
        return moves + count_avx512(rowlim, collim, n, all, minus_k);
#else
        return moves +
               count_timed(narrow, count_avx512, rowlim, collim, n, m, minus_k);
#endif
    }
#if defined(REACH_TRIAL_ANYWHERE) && !defined(REACH_AVX512_ON)
    // For the tests of the trial: its tiles, on a processor without
    // AVX-512F too, the one copy timed against itself.
    return moves + count_timed(narrow, narrow, rowlim, collim, n, m, minus_k);
#endif
#endif
    return moves + narrow(rowlim, collim, n, all, minus_k);
}

int main() {
    constexpr const char* program = "reach-formula";
    using value = std::int32_t;  // every token

    // The streams, unsynchronised with C's stdio and untied. The reader
    // takes characters from std::cin's buffer itself, so no tie would fire
    // anyway. `in` below must be taken after this call, which replaces
    // std::cin's buffer.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);

    // The reader's characters come from std::cin's buffer through a buffer
    // of the program's own, in the part of the reader marked as its own.
    std::streambuf* const in = std::cin.rdbuf();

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
    // --- reach-formula's own: a buffer of its own ---
    // The reader's characters come through buf. Each time it has been read,
    // the stream gives one character (sbumpc, which waits for input where
    // there is none), then up to a buffer more, as many as it holds after
    // that without waiting (in_avail), so that read() can take most tokens
    // eight characters at a time. The first end of input is final: one
    // that sbumpc meets ends the reading in read() (`over`), and a stream
    // that gives fewer than it said it held has met one, and is not asked
    // again (`dry`).
    constexpr int size = 8192;
    char buf[size];
    const char* head = buf;  // the next character of buf to read
    const char* tail = buf;  // the end of what buf holds
    bool dry = false;
    // The stream asked for more, once buf is read: the first character of
    // what it gives, or EOF.
    const auto refill = [&]() READ_COLD -> int {
        if (dry) return EOF;
        const int c = in->sbumpc();
        if (c == EOF) return EOF;
        const std::streamsize ready = in->in_avail();
        if (ready > 0) {
            const std::streamsize want = ready < size ? ready : size;
            const std::streamsize got = in->sgetn(buf, want);
            dry = got < want;
            head = buf;
            tail = buf + got;
        }
        return c;
    };
    const auto next = [&] {
        return head != tail ? static_cast<unsigned char>(*head++) : refill();
    };
    const auto held = [&] { return std::streamoff{tail - head}; };
    // The byte that holds the lowest bit set in a word with some set. The
    // compilers that have the builtin count the zeros below it; others, and
    // a build with REACH_READ_BYTES (for the tests of this loop), look at
    // the bytes in turn.
    const auto lowest = [](std::uint64_t bits) {
#if defined(__has_builtin) && !defined(REACH_READ_BYTES)
#if __has_builtin(__builtin_ctzll)
#define READ_CTZ
#endif
#endif
#ifdef READ_CTZ
        return __builtin_ctzll(bits) / 8;
#else
        int byte = 0;
        while (((bits >> (8 * byte)) & 0xFF) == 0) ++byte;
        return byte;
#endif
    };
    // --- end of reach-formula's own ---
    const auto read = [&](value& v, const auto& what) {
        // --- reach-formula's own: eight characters at a time ---
        // Most tokens are a few digits and a blank, with more after them in
        // buf: their eight characters are tested at once, and such a token
        // is taken whole. Every other token, and any near the end of what
        // buf holds, is read a character at a time below, which reads these
        // the same.
        {
            const char* p = head;
            const char* const end = tail;
            while (p != end && space(static_cast<unsigned char>(*p))) ++p;
            if (end - p >= 8) {
                // The first of the eight in the lowest byte, on any machine.
                // Written out, not a loop: g++ at -O2 joins the eight into one
                // load only so, and leaves a loop of eight as it stands.
                const auto at = [p](int i) {
                    return std::uint64_t{static_cast<unsigned char>(p[i])}
                           << (8 * i);
                };
                const std::uint64_t w = at(0) | at(1) | at(2) | at(3) | at(4) |
                                        at(5) | at(6) | at(7);
                // Each byte's top bit where it is no digit: at or above
                // 0x80, or its low seven bits below '0' or above '9'. No
                // byte's sum carries into the next.
                constexpr std::uint64_t ones = 0x0101010101010101U;
                constexpr std::uint64_t high = ones * 0x80;
                const std::uint64_t low = w & ~high;
                const std::uint64_t other = (w | ~(low + ones * (0x80 - '0')) |
                                             (low + ones * (0x80 - '9' - 1))) &
                                            high;
                // p[0] is no blank: a token that starts with no digit, or
                // has eight, is not taken here.
                const int digits = other != 0 ? lowest(other) : 0;
                if (space(static_cast<unsigned char>(p[digits]))) {
                    // At most seven digits: in range for any value. A borrow
                    // from a byte past them moves up, out of the shift. The
                    // digits go to the top, zeros before them, and are joined
                    // in pairs, fours, then all eight, the first the highest.
                    std::uint64_t x = (w - ones * '0') << (8 * (8 - digits));
                    x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FFU;
                    x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFFU;
                    x = (x * 10000 + (x >> 32)) & 0xFFFFFFFFU;
                    v = static_cast<value>(x);
                    head = p + digits + 1;
                    return true;
                }
            }
            head = p;
        }
        // --- end of reach-formula's own ---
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
    if (!read(k, [] { return "used-cell count"; })) return 1;

    // An empty grid counts nothing and needs no limits; its pairs are still
    // read, so that it fails on bad input as others do.
    const bool empty = n <= 0 || m <= 0;
    std::vector<value> rowlim;
    std::vector<value> collim;
    if (!empty) {
        // Where size_t is 32 bits, an array may be beyond what a vector can
        // address: out of memory too, not a crash.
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
            std::cerr << program << ": not enough memory for " << n
                      << (n == 1 ? " row and " : " rows and ") << m
                      << (m == 1 ? " column\n" : " columns\n");
            return 1;
        }
    }

    // A negative k reads no pair.
    for (value p = 0; p < k; ++p) {
        const auto cell = [p] {
            return " of used cell " + std::to_string(p + 1);
        };
        value x = 0;
        value y = 0;
        if (!read(x, [&] { return "row" + cell(); })) return 1;
        if (!read(y, [&] { return "column" + cell(); })) return 1;
        // Only a used cell inside the grid, other than the start cell,
        // limits anything; the limits then stay in 0..m and 0..n.
        if (x >= 1 && x <= n && y >= 1 && y <= m && (x != 1 || y != 1)) {
            const auto row = static_cast<std::size_t>(x);
            const auto col = static_cast<std::size_t>(y);
            if (y - 1 < rowlim[row]) rowlim[row] = y - 1;
            if (x - 1 < collim[col]) collim[col] = x - 1;
        }
    }

    const std::int64_t count =
        empty ? 0 : count_cells(rowlim.data(), collim.data(), n, m);

    return write(count);
}
