#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cases.hpp"
#include "memory.hpp"

namespace {

const std::string memory = REACH_MEMORY;
const std::string formula = REACH_FORMULA;

// Inputs in the shared format, and answers both programs define outside it.
const Case both[] = {
    answer("worked_example", "4 5 3 1 4 3 1 2 3", "6"),
    answer("start_cell_alone", "1 1 0", "0"),
    answer("no_used_cells", "3 4 0", "11"),
    answer("single_row", "1 5 1 1 4", "2"),
    answer("single_column", "5 1 0", "4"),
    answer("both_neighbours_used", "3 3 2 1 2 2 1", "0"),
    answer("only_right_neighbour_used", "3 3 1 1 2", "6"),
    answer("only_lower_neighbour_used", "3 3 1 2 1", "6"),
    answer("used_cell_blocks_only_behind_it", "3 3 1 2 2", "7"),
    answer("reordered_and_repeated_pairs", "4 5 4 2 3 3 1 1 4 2 3", "6"),
    answer("cell_listed_twice", "3 3 2 2 2 2 2", "7"),
    answer("largest_grid", "1000 1000 0", "999999"),
    answer("largest_grid_corner_used", "1000 1000 1 1000 1000", "999998"),
    answer("pairs_split_over_lines", "4 5\n3\n1 4\n3\t1\r\n2 3\n", "6"),
    answer("tokens_after_last_pair_ignored", "3 3 1 2 2 x", "7"),
    answer("listed_start_cell_ignored", "3 3 1 1 1", "8"),
    answer("row_0_ignored", "3 3 1 0 2", "8"),
    answer("column_0_ignored", "3 3 1 2 0", "8"),
    // A walk from the start cell's row or column begins at 2: a pair just
    // outside the grid does not end it.
    answer("column_0_ends_no_walk_along_a_row", "3 3 2 1 2 2 0", "6"),
    answer("row_0_ends_no_walk_down_a_column", "3 3 2 2 1 0 2", "6"),
    answer("cell_beyond_grid_ignored", "3 3 1 5 5", "8"),
    answer("cell_beyond_flag_grids_ignored", "3 3 2 1001 2 2 -5", "8"),
    answer("cell_far_outside_ignored", "3 3 2 -2147483648 2 2 2147483647", "8"),
    answer("cells_in_row_and_column_minus_1_ignored", "3 3 2 -1 2 2 -1", "8"),
    answer("plus_signs", "+3 3 1 +2 +2", "7"),
    answer("most_negative_rows", "-2147483648 4 0", "0"),
    answer("no_rows", "0 5 0", "0"),
    answer("no_columns", "5 0 0", "0"),
    answer("negative_rows", "-3 4 0", "0"),
    answer("negative_columns", "3 -4 0", "0"),
    answer("no_rows_with_pairs", "0 5 2 1 2 3 4", "0"),
    answer("negative_k_reads_no_pair", "3 3 -1 9 9", "8"),
    answer("negative_k_then_garbage", "3 3 -1 x", "8"),

    error("empty_input", "", "missing row count"),
    error("missing_columns", "3", "missing column count"),
    error("missing_used_cell_count", "3 3", "missing used-cell count"),
    error("missing_pair", "3 3 2 1 2", "missing row of used cell 2"),
    error("missing_column", "3 3 1 2", "missing column of used cell 1"),
    error("missing_column_of_second_pair", "3 3 2 1 2 2",
          "missing column of used cell 2"),
    error("malformed_row_of_third_pair", "3 3 3 1 2 1 3 x 1",
          "row of used cell 3 is not an integer: x"),
    error("malformed_column", "3 3 1 2 x",
          "column of used cell 1 is not an integer: x"),
    error("glued_row_count", "7x 3 0", "row count is not an integer: 7x"),
    error("glued_column_count", "3 7x 0", "column count is not an integer: 7x"),
    error("glued_row", "3 3 1 2y 2",
          "row of used cell 1 is not an integer: 2y"),
    error("glued_column", "3 3 1 2 2y",
          "column of used cell 1 is not an integer: 2y"),
    error("rows_above_32_bits", "2147483648 3 0",
          "row count is above 2147483647"),
    error("columns_below_32_bits", "3 -2147483649 0",
          "column count is below -2147483648"),
    error("sign_alone", "+ 3 0", "row count is a sign without digits"),
    error("k_above_32_bits", "3 3 2147483648",
          "used-cell count is above 2147483647"),
    error("row_below_32_bits", "3 3 1 -2147483649 1",
          "row of used cell 1 is below -2147483648"),
    error("many_pairs_promised", "3 3 2147483647 2 2",
          "missing row of used cell 2"),
};

const Case memory_only[] = {
    error("too_many_rows", "1001 1 0",
          "1001 rows exceed the limit of 1000 rows and 1000 columns; "
          "reach-formula counts larger grids"),
    error("too_many_columns", "0 1001 0",
          "1001 columns exceed the limit of 1000 rows and 1000 columns; "
          "reach-formula counts larger grids"),
    error("too_many_columns_only", "5 1001 0",
          "1001 columns exceed the limit of 1000 rows and 1000 columns; "
          "reach-formula counts larger grids"),
    error("rows_at_limit_too_many_columns", "1000 1001 0",
          "1001 columns exceed the limit of 1000 rows and 1000 columns; "
          "reach-formula counts larger grids"),
};

const Case formula_only[] = {
    answer("rows_beyond_1000", "1001 1 0", "1000"),
    answer("columns_beyond_1000", "1 1001 0", "1000"),
    answer("count_beyond_32_bits", "46341 46341 0", "2147488280"),
    answer("count_beyond_32_bits_with_used_cells",
           "46341 46341 3 46341 46341 1 46341 46341 1", "2147488277"),
    answer("no_rows_many_columns", "0 2147483647 1 1 2", "0"),
};

class ReachMemory : public testing::TestWithParam<Case> {};
class ReachFormula : public testing::TestWithParam<Case> {};

TEST_P(ReachMemory, Run) { check(memory, GetParam()); }
TEST_P(ReachFormula, Run) { check(formula, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Shared, ReachMemory, testing::ValuesIn(both),
                         case_name);
INSTANTIATE_TEST_SUITE_P(Own, ReachMemory, testing::ValuesIn(memory_only),
                         case_name);
INSTANTIATE_TEST_SUITE_P(Shared, ReachFormula, testing::ValuesIn(both),
                         case_name);
INSTANTIATE_TEST_SUITE_P(Own, ReachFormula, testing::ValuesIn(formula_only),
                         case_name);

// A number reads as its digits say wherever it stands: with room after it
// in what has been read ahead, or last in the input, and whatever
// whitespace ends it. On one row, a used cell in the last column leaves
// the cells between it and the start cell: its number less 2.
TEST(ReachFormulaReader, NumbersReadAsTheirDigitsSay) {
    const char* const columns[] = {"2",
                                   "34",
                                   "567",
                                   "8901",
                                   "23456",
                                   "765432",
                                   "1234567",
                                   "9876543",
                                   "0000009",
                                   "10000000",
                                   "12345678",
                                   "00000009",
                                   "000000000001234567"};
    const char* const ends[] = {" ", "\t", "\n", "\v", "\f", "\r"};
    int turn = 0;
    for (const std::string col : columns) {
        const std::string want = std::to_string(std::stoll(col) - 2);
        for (const char* const after : {"", "x", " and tokens after it"}) {
            const std::string end = ends[turn++ % 6];
            std::string input;
            for (const std::string& t :
                 {std::string("1"), col, std::string("1"), std::string("1"),
                  col}) {
                input.append(t).append(end);
            }
            input += after;
            SCOPED_TRACE(input);
            check(formula, answer("", input, want));
        }
    }
}

// Every byte in each of the eight places from a token's first character,
// with more input after it, so that all eight are in view: the token is a
// row's length, and the byte stands after that many digits, then a blank
// or a digit. A digit goes on with the number, whitespace ends it, a sign
// first is a sign, and any other byte makes it malformed. The same with
// nothing after, where fewer than eight may be in view.
class ReachFormulaEightPlaces : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Reader, ReachFormulaEightPlaces, testing::Range(0, 8));

TEST_P(ReachFormulaEightPlaces, EveryByteReadsAsItIs) {
    const int place = GetParam();
    const std::string digits =
        std::string("1234567").substr(0, static_cast<std::size_t>(place));
    const auto blank = [](int b) { return b == ' ' || (b >= 9 && b <= 13); };
    const auto digit = [](int b) { return b >= '0' && b <= '9'; };
    const auto printable = [](int b) { return b >= 0x20 && b < 0x7f; };
    // The grid of one row of m columns, used cells outside it: m - 1.
    const auto cells = [](const std::string& m) {
        return std::to_string(std::max(std::stoll(m), 1LL) - 1);
    };
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        for (const std::string after : {"", "1"}) {
            const std::string token = std::string(digits).append(1, c) + after;
            Case want;
            if (digit(b)) {
                want = answer("", "", cells(token));
            } else if (blank(b)) {
                // Then after it: a used-cell count of 0, or of 1 with the
                // pair (0, 0). First, it leaves a row of 0 or 1 column.
                want = answer("", "", place > 0 ? cells(digits) : "0");
            } else if (place == 0 && (c == '+' || c == '-') && after.empty()) {
                want = error("", "", "column count is a sign without digits");
            } else if (place == 0 && (c == '+' || c == '-')) {
                want = answer("", "", "0");
            } else {
                std::string quoted = token;
                for (char& q : quoted) {
                    if (!printable(static_cast<unsigned char>(q))) q = '?';
                }
                want =
                    error("", "", "column count is not an integer: " + quoted);
            }
            for (const bool last : {false, true}) {
                // Little after it matters only where the byte ends a token
                // or goes on with one; the rest are read one way.
                if (last && !digit(b) && !blank(b)) continue;
                const std::string more = last ? " 0 0" : " 0 0 0 0 0 0 0 0 0\n";
                want.input = std::string("1 ").append(token) + more;
                SCOPED_TRACE("byte " + std::to_string(b) + ", input \"" +
                             want.input + "\"");
                check(formula, want);
            }
        }
    }
}

// What has been read ahead ends at any place in a token or the whitespace
// around it: a file is read in blocks, and lines of 13 characters, a
// prime, fall on every place at the end of a block of any other size.
// Given as a file and through a pipe. Every column is read right or the
// last, smallest one is not what decides.
TEST(ReachFormulaReader, TokensAcrossTheEndOfWhatWasReadAhead) {
    const char* const blanks[] = {"     ", "\t\t   ", " \v\f\r ", "\r\r\r\r\r"};
    const int lines = 24000;
    std::string input = "1 99999 " + std::to_string(lines + 1) + "\n";
    for (int i = 0; i < lines; ++i) {
        input += (i % 3 == 0 ? "1\t" : "1 ") + std::to_string(20000 + i) +
                 blanks[i % 4] + "\n";
    }
    input += "1 12345\n";
    const std::string want = "12343\n";
    const Turns from_file = run_on_file({formula}, input);
    ASSERT_EQ(from_file.results.size(), 1u);
    EXPECT_EQ(from_file.results[0].out, want);
    EXPECT_EQ(describe(from_file.results[0]), "exit 0");
    const Result from_pipe = run(formula, input);
    EXPECT_EQ(from_pipe.out, want);
    EXPECT_EQ(describe(from_pipe), "exit 0");
}

TEST(ReachFormulaMemory, LimitsThatCannotBeHadAreAnError) {
#ifdef NO_ADDRESS_LIMIT
    GTEST_SKIP()
        << "an address-space limit does not bound this build's allocations";
#endif
    Limits limits;
    limits.address_mb = 512;
    const auto refused = [](const std::string& n, const std::string& m,
                            const std::string& grid) {
        return error("", n + " " + m + " 0", "not enough memory for " + grid);
    };
    // Where size_t is 32 bits, a vector holds at most (2^31 - 1) / 4 =
    // 536870911 limits: 536870911 rows or columns, whose n + 1 limits are
    // one more, are refused before any allocation, and 536870910, whose
    // limits are just that many, pass that check and must fail as an
    // allocation. Under this address limit, all fail on 64-bit too.
    for (const Case& c :
         {refused("2000000000", "2000000000",
                  "2000000000 rows and 2000000000 columns"),
          refused("536870911", "2", "536870911 rows and 2 columns"),
          refused("2", "536870911", "2 rows and 536870911 columns"),
          refused("536870910", "1", "536870910 rows and 1 column"),
          refused("1", "536870910", "1 row and 536870910 columns")}) {
        SCOPED_TRACE(c.input);
        check(formula, c, limits);
    }
}

// The largest sides, whose limits take 8 GiB (2^31 of 4 bytes): the rows
// past the last of a pass and the columns up to m must not wrap at 2^31.
// One column tests no cell, so the tallest grid is counted with two too,
// where a last pass's rows past the last would pass 2^31 - 1. With three
// rows, row 1 used at column 2, every cell of rows 2 and 3 past column 1 is
// reached down then right, along rows whose limits, 2^31 - 1, lie far past
// rowlim[1]; and the same grid stood on end, which is counted turned back. Run
// alone (see CMakeLists.txt). Where the machine has less memory to give, with
// a margin for what else runs, or the limits cannot be had, the test is
// skipped: Linux may grant more than it has and then swap or kill the
// program. With TESTS_MEMORY_REQUIRED set, as CI sets it, each of these
// fails instead, so that the guard at 2^31 cannot go untested unseen.
TEST(ReachFormulaLargestSides, CountEveryCell) {
    // Under the sanitizers or an emulator, 8 GiB of limits take too long.
    // Windows has NO_ADDRESS_LIMIT only as the tests set no limit there:
    // it runs the test, under wine too.
#if defined(NO_ADDRESS_LIMIT) && !defined(_WIN32)
    GTEST_SKIP() << "8 GiB under the sanitizers or an emulator: too slow";
#endif
    if (sizeof(std::size_t) < 8) {
        GTEST_SKIP() << "a 32-bit process cannot hold 8 GiB of limits";
    }
    const bool required = std::getenv("TESTS_MEMORY_REQUIRED") != nullptr;
    // 8 GiB of limits, and 1 GiB beside them.
    constexpr std::uint64_t needed = std::uint64_t{9} << 30;
    for (const Case& c : {answer("", "2147483647 1 0", "2147483646"),
                          answer("", "2147483647 2 0", "4294967293"),
                          answer("", "2 2147483647 0", "4294967293"),
                          answer("", "3 2147483647 1 1 2", "4294967294"),
                          answer("", "2147483647 3 1 2 1", "4294967294")}) {
        SCOPED_TRACE(c.input);
        const std::uint64_t available = memory_available();
        if (available < needed) {
            const std::string why =
                "the limits of " + c.input + " need " + std::to_string(needed) +
                " bytes with a margin, and " + std::to_string(available) +
                " are available";
            if (required) FAIL() << why;
            GTEST_SKIP() << why;
        }
        const Result r = run(formula, c.input);
        if (!required && r.err.find("not enough memory") != std::string::npos) {
            GTEST_SKIP() << "no room here for the limits of " << c.input;
        }
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(describe(r), "exit 0");
    }
}

// The reach rule taken literally: every rightward or downward move from the
// start cell that enters no used cell, then one more such move from each
// cell reached; the distinct cells reached other than the start cell.
long long oracle(int n, int m, const std::set<std::pair<int, int>>& used) {
    auto free = [&](int i, int j) {
        return i >= 1 && i <= n && j >= 1 && j <= m && !used.count({i, j});
    };
    auto moves = [&](std::pair<int, int> from) {
        std::vector<std::pair<int, int>> to;
        for (int j = from.second + 1; free(from.first, j); ++j) {
            to.push_back({from.first, j});
        }
        for (int i = from.first + 1; free(i, from.second); ++i) {
            to.push_back({i, from.second});
        }
        return to;
    };
    std::set<std::pair<int, int>> reached;
    for (const auto& first : moves({1, 1})) {
        reached.insert(first);
        for (const auto& second : moves(first)) reached.insert(second);
    }
    return static_cast<long long>(reached.size());
}

// Random pairs on an n x m grid: some repeated, some on the start cell,
// some outside the grid (which changes nothing).
void check_grid(const std::string& program, Random& pick, int n, int m,
                int max_pairs) {
    const int k = pick(0, max_pairs);
    std::set<std::pair<int, int>> used;
    std::string pairs;
    int x = 1, y = 2;
    for (int p = 0; p < k; ++p) {
        const int kind = pick(0, 19);
        if (kind == 0) {
            x = 1, y = 1;  // the start cell
        } else if (kind == 1) {
            x = pick(0, n + 2), y = pick(m + 1, m + 3);  // right of the grid
        } else if (kind == 2) {
            x = pick(n + 1, n + 3), y = pick(0, m);  // below it
        } else if (kind == 3 && p > 0) {
            // the previous pair again
        } else {
            x = pick(1, n), y = pick(1, m);
        }
        if (x >= 1 && x <= n && y >= 1 && y <= m && (x != 1 || y != 1)) {
            used.insert({x, y});
        }
        pairs += " " + std::to_string(x) + " " + std::to_string(y);
    }
    const std::string input = std::to_string(n) + " " + std::to_string(m) +
                              " " + std::to_string(k) + pairs;
    const std::string want = std::to_string(oracle(n, m, used)) + "\n";
    const Result r = run(program, input);
    ASSERT_EQ(r.out, want) << "on " << input.substr(0, 300);
    ASSERT_EQ(describe(r), "exit 0");
}

void check_random_grid(const std::string& program, Random& pick, int min_side,
                       int max_side, int max_pairs) {
    const int n = pick(min_side, max_side);
    const int m = pick(min_side, max_side);
    check_grid(program, pick, n, m, max_pairs);
}

// The same grids for each program, named as its own tests are.
class ReachRule : public testing::TestWithParam<std::string> {};

std::string program_name(const testing::TestParamInfo<std::string>& p) {
    return p.param == memory ? "ReachMemory" : "ReachFormula";
}

INSTANTIATE_TEST_SUITE_P(Property, ReachRule, testing::Values(memory, formula),
                         program_name);

TEST_P(ReachRule, SmallGridsMatchTheReachRule) {
    Random pick(20261220);
    for (int round = 0; round < 300; ++round) {
        check_random_grid(GetParam(), pick, 1, 12, 30);
    }
}

// reach-formula tests the cells of four rows at a time, in lanes of 4 or 8
// columns or words of 2, with the rest one by one, and the columns up to
// rowlim[1] apart from those beyond: every split of rows and columns
// between lanes, words, passes and leftovers, up to two 8-column lanes
// and more.
TEST_P(ReachRule, OneRandomGridOfEachSizeUpTo19x19MatchesTheReachRule) {
    Random pick(19);
    for (int n = 1; n <= 19; ++n) {
        for (int m = 1; m <= 19; ++m) {
            check_grid(GetParam(), pick, n, m, n * m / 6);
        }
    }
}

TEST_P(ReachRule, LargeGridsMatchTheReachRule) {
    Random pick(1220);
    for (int round = 0; round < 4; ++round) {
        check_random_grid(GetParam(), pick, 990, 1000, 3000);
    }
}

// The reach rule on a grid of flags, for rows too long for the walk of
// oracle(): a cell other than the start is reached through (1, j), when
// row 1 up to it and column j down to the cell are free, or through
// (i, 1), when column 1 down to it and row i up to the cell are free.
long long flag_oracle(int n, int m, const std::set<std::pair<int, int>>& used) {
    const auto at = [m](int i, int j) {
        return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(m) +
               static_cast<std::size_t>(j - 1);
    };
    std::vector<char> row_run(static_cast<std::size_t>(n) *
                              static_cast<std::size_t>(m));
    std::vector<char> col_run(row_run.size());
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= m; ++j) {
            const bool free = used.count({i, j}) == 0;
            row_run[at(i, j)] = free && (j == 1 || row_run[at(i, j - 1)]);
            col_run[at(i, j)] = free && (i == 1 || col_run[at(i - 1, j)]);
        }
    }
    long long reached = 0;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= m; ++j) {
            reached += (i != 1 || j != 1) &&
                       ((row_run[at(1, j)] && col_run[at(i, j)]) ||
                        (col_run[at(i, 1)] && row_run[at(i, j)]));
        }
    }
    return reached;
}

// reach-formula on an n x m grid with these used cells, against the reach
// rule on flags.
void check_cells(int n, int m, const std::set<std::pair<int, int>>& used) {
    std::string input = std::to_string(n) + " " + std::to_string(m) + " " +
                        std::to_string(used.size());
    for (const auto& [x, y] : used) {
        input += " " + std::to_string(x) + " " + std::to_string(y);
    }
    SCOPED_TRACE(input.substr(0, 300));
    check(formula, answer("", input, std::to_string(flag_oracle(n, m, used))));
}

// reach-formula counts the columns in blocks of REACH_BLOCK, every row over
// one block before the next; column 2 + k * REACH_BLOCK begins block k.
// Grids whose last column and rowlim[1] fall on, before and after the
// edges of the first two blocks, with used cells around the edges and in
// the last vector.
TEST(ReachFormulaBlocks, GridsAcrossTheEdgesOfBlocksMatchTheReachRule) {
    constexpr int block = REACH_BLOCK;
    Random pick(block);
    const int n = 7;  // a pass of four rows and one of two
    for (const int edge : {2 + block, 2 + 2 * block}) {
        for (int m = edge - 3; m <= edge + 1; ++m) {
            std::set<int> r1s = {m};
            for (const int r1 : {block - 1, block, block + 1, block + 2,
                                 2 * block + 1, m - 1}) {
                if (r1 >= 1 && r1 < m) r1s.insert(r1);
            }
            for (const int r1 : r1s) {
                std::set<std::pair<int, int>> used;
                if (r1 < m) used.insert({1, r1 + 1});
                // Around an edge of a block or in the last vector.
                const auto near = [&] {
                    const int e =
                        pick(0, 2) == 0 ? m - 4 : 2 + block * pick(1, 2);
                    const int j = e + pick(-4, 4);
                    return j < 2 ? 2 : j > m ? m : j;
                };
                if (pick(0, 1) == 0) used.insert({pick(3, n), 1});
                for (int i = 2; i <= n; ++i) {
                    if (pick(0, 3) != 0) used.insert({i, near()});
                }
                for (int c = 0; c < 6; ++c) used.insert({pick(2, n), near()});
                check_cells(n, m, used);
            }
        }
    }
}

// reach-formula times its forms once, on tiles of REACH_TRIAL cells in the
// first rows of a grid of 64 tiles or more with 96 columns or more to cut
// them from, and counts the rest in the faster. Square, tall and wide grids
// just past that size, counted in tiles wherever a processor has the
// forms: the counts must add up to the whole grid's, however the tiles
// fall. With only (1, r1 + 1) and (c1 + 1, 1) used, every cell is reached
// but those below row c1 and right of column r1.
TEST(ReachFormulaTrial, GridsCountedInTilesMatchTheReachRule) {
    const long long tiles = 64LL * REACH_TRIAL;
    long long side = 98;
    while ((side - 1) * (side - 1) < tiles) side += side / 2;
    const std::pair<long long, long long> shapes[] = {
        {side, side},
        {tiles / 96 + 2, 97},
        {17, std::max(tiles / 16 + 2, 98LL)}};
    for (const auto& [n, m] : shapes) {
        for (const auto& [r1, c1] : {std::pair<long long, long long>{m, n},
                                     {m / 2, n / 3},
                                     {7, n - 1},
                                     {m - 1, std::min(5LL, n)}}) {
            std::string pairs;
            int k = 0;
            if (r1 < m) pairs += " 1 " + std::to_string(r1 + 1), ++k;
            if (c1 < n) pairs += " " + std::to_string(c1 + 1) + " 1", ++k;
            const long long reached =
                (r1 - 1) + (c1 - 1) + (n - 1) * (m - 1) - (n - c1) * (m - r1);
            const std::string input = std::to_string(n) + " " +
                                      std::to_string(m) + " " +
                                      std::to_string(k) + pairs;
            SCOPED_TRACE(input);
            check(formula, answer("", input, std::to_string(reached)));
        }
    }
    // Where the tiles are small, random grids of that size against the
    // reach rule itself.
    if (tiles <= 4096) {
        Random pick(REACH_TRIAL);
        for (int round = 0; round < 20; ++round) {
            const int m = pick(97, 140);
            const int n = pick(2, 4) * static_cast<int>(tiles / 96 + 2);
            check_grid(formula, pick, n, m, n * m / 20);
        }
    }
}

// The trial's edges, on grids that the reach rule can check where the
// tiles are small: wherever the tiles fall, the count must be the whole
// grid's, and no tile may read past the limits. The six tiles, of 16
// columns where the rows are few and a block is no wider, need 96 columns
// past the first: 95 leave none, 96 end them at the last column and 97 one
// before it; 191 to 193 do the same for tiles of 32 columns where a block
// is that wide, and in blocks of 16 leave as many again beside the tiles.
// Those with one to nine rows past the first: tiles of 4 cells take a pass
// of four rows, then all rows, or leave one to five below. And grids of
// one to five rows past the first, a column short of 64 tiles, at 64 or just
// past, and a column past. Each stood on end too: counted turned, the trial
// then runs along its long side. Row 1 and column 1 end at the edge of a vector
// or a pass or just past it, at their last cell or nowhere; other used cells
// lie anywhere, or around the edges of the tiles.
TEST(ReachFormulaTrial, TheTrialsEdgesMatchTheReachRule) {
    const long long tiles = 64LL * REACH_TRIAL;
    if (tiles > (1 << 16)) {
        GTEST_SKIP() << "tiles of " << REACH_TRIAL
                     << " cells: grids of 64 are too large for the reach rule "
                        "here";
    }
    std::vector<std::pair<int, int>> shapes;  // rows and columns past the first
    for (const int cols : {95, 96, 97, 191, 192, 193}) {
        for (int rows = 1; rows <= 9; ++rows) shapes.push_back({rows, cols});
    }
    for (int rows = 1; rows <= 5; ++rows) {
        const auto at = static_cast<int>((tiles + rows - 1) / rows);
        for (const int cols : {at - 1, at, at + 1}) {
            shapes.push_back({rows, cols});
        }
    }
    Random pick(REACH_TRIAL);
    // The free cells of row 1 or column 1, of `cells` cells: all of them,
    // all but the last, or a multiple of `step` and up to two more.
    const auto free_cells = [&](int cells, int step) {
        switch (pick(0, 3)) {
            case 0:
                return cells;
            case 1:
                return cells - 1;
            default:
                return std::min(cells,
                                step * pick(1, cells / step + 1) + pick(0, 2));
        }
    };
    for (const auto& [rows, cols] : shapes) {
        const int n = rows + 1;
        const int m = cols + 1;
        std::set<std::pair<int, int>> used;
        const int r1 = free_cells(m, 8);
        const int c1 = free_cells(n, 4);
        if (r1 < m) used.insert({1, r1 + 1});
        if (c1 < n) used.insert({c1 + 1, 1});
        const auto near = [&] {
            const int j =
                pick(0, 1) == 0 ? pick(2, m) : 16 * pick(1, 12) + pick(0, 2);
            return std::clamp(j, 2, m);
        };
        for (int c = pick(0, 6); c > 0; --c) used.insert({pick(2, n), near()});
        check_cells(n, m, used);
        std::set<std::pair<int, int>> turned;
        for (const auto& [x, y] : used) turned.insert({y, x});
        check_cells(m, n, turned);
    }
}

}  // namespace
