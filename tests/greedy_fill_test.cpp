/*
 * Runs the program named by GREEDY_FILL as a separate process and compares its output, error
 * message and exit status with what a table row or a second computation expects. The table fixes
 * known answers and the wording of errors, and a run under an address-space limit covers a refused
 * allocation. Small random inputs are then checked against an exhaustive search that shares no
 * code with the program.
 */
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cases.hpp"

namespace {

const std::string program = GREEDY_FILL;

// Each input is the capacity, the number of kinds, then a count and a worth per kind; units go in
// by falling worth until the capacity is used up. In the first row, 4 units of worth 7 and 1 of
// worth 4 give 28 + 4 = 32. A negative worth still fills room that is left: "5 2 2 3 10 -1" gives
// 2 * 3 - 3 = 3.
const Case cases[] = {
    answer("overview_example", "5 2 3 4 4 7", "32"),
    answer("worked_example", "8 4 3 5 4 9 6 5 2 1", "56"),
    answer("count_equal_to_remaining_capacity", "10 4 3 5 4 9 6 5 2 1", "66"),
    answer("no_kinds_reads_nothing_more", "7 0 junk", "0"),
    answer("zero_capacity", "0 2 3 4 5 6", "0"),
    answer("capacity_beyond_all_counts", "100 2 3 4 5 6", "42"),
    answer("higher_worth_first_then_equal_worths", "4 3 2 5 6 5 1 9", "24"),
    answer("largest_total", "2147483647 1 2147483647 2147483647",
           "4611686014132420609"),
    answer("smallest_total", "2147483647 1 2147483647 -2147483648",
           "-4611686016279904256"),
    answer("total_beyond_32_bits_over_kinds",
           "2147483647 3 1000000000 2000000000 1000000000 2000000000 "
           "1000000000 -7",
           "3999999998967614471"),
    answer("negative_worth_taken_while_capacity_remains", "5 2 2 3 10 -1", "3"),
    answer("negative_worth_left_when_capacity_runs_out", "2 2 10 -1 2 3", "6"),
    answer("plus_signs", "+5 1 +3 +4", "12"),
    answer("tokens_split_over_lines", "8\n4 3\n5\t4 9\n\n6 5 2\r\n1\n", "56"),
    answer("tokens_after_last_kind_ignored", "8 4 3 5 4 9 6 5 2 1 99 x y",
           "56"),

    error("empty_input", "", "missing capacity"),
    error("blank_input", " \n\t ", "missing capacity"),
    error("missing_kind_count", "5", "missing kind count"),
    error("missing_count", "5 2 3 4", "missing count of kind 2"),
    error("missing_worth", "5 2 3 4 4", "missing worth of kind 2"),
    error("missing_count_of_third_kind", "5 3 3 4 1 1",
          "missing count of kind 3"),
    error("malformed_capacity", "abc 1", "capacity is not an integer: abc"),
    error("fraction", "1.5 0", "capacity is not an integer: 1.5"),
    error("sign_alone", "5 - 3", "kind count is a sign without digits"),
    error("sign_alone_at_end", "5 +", "kind count is a sign without digits"),
    error("malformed_count", "5 2 3 4 x 7",
          "count of kind 2 is not an integer: x"),
    error("letter_glued_to_last_token", "5 2 3 4 4 7x",
          "worth of kind 2 is not an integer: 7x"),
    error("sign_glued_to_token", "5 1-2 3",
          "kind count is not an integer: 1-2"),
    error("control_bytes_shown_safely", "\x1b[2J",
          "capacity is not an integer: ?[2J"),
    error("capacity_above_32_bits", "2147483648 0",
          "capacity is above 2147483647"),
    error("worth_below_32_bits", "5 1 1 -2147483649",
          "worth of kind 1 is below -2147483648"),
    error("huge_count", "5 1 99999999999999999999999 1",
          "count of kind 1 is above 2147483647"),
    error("negative_capacity", "-1 0", "capacity -1 is negative"),
    error("negative_kind_count", "5 -1", "kind count -1 is negative"),
    error("kind_count_above_limit", "5 536870912",
          "kind count 536870912 is above 536870911"),
    error("negative_count", "5 2 3 4 -3 7", "count -3 of kind 2 is negative"),
    error("count_just_below_0", "5 1 -1 7", "count -1 of kind 1 is negative"),
    error("negative_count_of_third_kind", "5 3 3 4 1 1 -3 7",
          "count -3 of kind 3 is negative"),
};

class GreedyFill : public testing::TestWithParam<Case> {};

TEST_P(GreedyFill, Run) { check(program, GetParam()); }

// The case name becomes part of the test name, so no two rows of the table may share one.
INSTANTIATE_TEST_SUITE_P(Cases, GreedyFill, testing::ValuesIn(cases),
                         case_name);

TEST(GreedyFillMemory, KindArrayThatCannotBeHadIsAnError) {
#ifdef NO_ADDRESS_LIMIT
    GTEST_SKIP()
        << "an address-space limit does not bound this build's allocations";
#endif
    Limits limits;
    limits.address_mb = 512;
    // One pair follows a promise of 536870911 kinds, so the expected message also requires the
    // allocation to fail before the missing second count is reported.
    check(program,
          error("", "5 536870911 1 1", "not enough memory for 536870911 kinds"),
          limits);
}

// Best total of at most cap units over every choice of takes per kind.
std::int64_t brute_force(std::int64_t cap,
                         const std::vector<std::int64_t>& count,
                         const std::vector<std::int64_t>& worth,
                         std::size_t from = 0) {
    // With no kinds left, nothing more can be added; this also gives 0 for an input without kinds.
    if (from == count.size()) return 0;
    std::int64_t best = 0;
    // Taking 0 units is tried too, so capacity may stay unused, and cap - take never falls below
    // 0.
    for (std::int64_t take = 0; take <= count[from] && take <= cap; ++take) {
        best =
            std::max(best, take * worth[from] +
                               brute_force(cap - take, count, worth, from + 1));
    }
    return best;
}

// Worths stay non-negative because the search may leave room empty while the program fills it: for
// "5 2 2 3 10 -1" the search finds 6, the program prints 3.
TEST(GreedyFillProperty, NonNegativeWorthsGiveTheBestTotal) {
    Random pick(20261220);
    for (int round = 0; round < 300; ++round) {
        const std::int64_t cap = pick(0, 12);
        // Five kinds of at most five units bound the search to 6^5 = 7776 choices a round.
        std::vector<std::int64_t> count(static_cast<std::size_t>(pick(0, 5)));
        std::vector<std::int64_t> worth(count.size());
        std::string input =
            std::to_string(cap) + " " + std::to_string(count.size());
        for (std::size_t i = 0; i < count.size(); ++i) {
            count[i] = pick(0, 5);
            // About a quarter of the worths lie within 2 of each other near 10^9, which brings
            // ties, close rankings and totals beyond 32 bits.
            worth[i] = pick(0, 3) == 0 ? 1000000000 + pick(0, 2) : pick(0, 9);
            input += "\n" + std::to_string(count[i]) + " " +
                     std::to_string(worth[i]);
        }
        const Result r = run(program, input);
        // The first mismatch ends the test and prints the input that caused it.
        ASSERT_EQ(r.out, std::to_string(brute_force(cap, count, worth)) + "\n")
            << input;
        ASSERT_EQ(describe(r), "exit 0") << input;
    }
}

}  // namespace
