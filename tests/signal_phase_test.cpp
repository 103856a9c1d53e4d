/*
 * Runs the signal program as a separate process and checks the letter it prints for a moment and
 * the green, yellow and red durations. A fixed table covers the edges of each stretch, wide
 * numbers and rejected input, and every row goes through check. A second test draws small random
 * inputs and compares the program with oracle, a slow walk that shares no formula with a direct
 * calculation of the phase.
 */
#include <cstdint>
#include <random>
#include <string>

#include "cases.hpp"

namespace {

const std::string program = SIGNAL_PHASE;

// g = 3, y = 1, r = 4: positions 1-3 G, 4 Y, 5-8 R, 9 Y, 10-12 G.
// g = 2, y = 3, r = 4: positions 1-2 G, 3-5 Y, 6-9 R, 10-12 Y, 13-14 G.
const Case cases[] = {
    answer("worked_example", "17 3 1 4", "R"),
    answer("worked_example_end_of_second_cycle", "24 3 1 4", "G"),
    answer("worked_example_end_of_green", "3 3 1 4", "G"),
    answer("worked_example_one_moment_of_yellow", "4 3 1 4", "Y"),
    answer("worked_example_end_of_red", "8 3 1 4", "R"),
    answer("worked_example_second_yellow", "9 3 1 4", "Y"),
    answer("worked_example_green_after_second_yellow", "10 3 1 4", "G"),
    answer("tokens_split_over_lines", "\n 17\r\n\t3 \n\n1\t\t4\r\n", "R"),
    answer("plus_signs", "+17 3 1 +4", "R"),
    answer("moment_1", "1 2 3 4", "G"),
    answer("end_of_green", "2 2 3 4", "G"),
    answer("past_green", "3 2 3 4", "Y"),
    answer("end_of_first_yellow", "5 2 3 4", "Y"),
    answer("past_first_yellow", "6 2 3 4", "R"),
    answer("end_of_red", "9 2 3 4", "R"),
    answer("past_red", "10 2 3 4", "Y"),
    answer("end_of_second_yellow", "12 2 3 4", "Y"),
    answer("past_second_yellow", "13 2 3 4", "G"),
    answer("end_of_cycle", "14 2 3 4", "G"),
    answer("moment_0", "0 2 3 4", "G"),
    answer("multiple_of_cycle", "28 2 3 4", "G"),
    answer("moment_0_no_green", "0 0 3 4", "Y"),
    answer("multiple_of_cycle_no_green", "20 0 3 4", "Y"),
    answer("moment_0_red_only", "0 0 0 4", "R"),
    answer("multiple_of_cycle_red_only", "8 0 0 4", "R"),
    answer("no_yellow", "3 2 0 4", "R"),
    answer("no_yellow_after_red", "7 2 0 4", "G"),
    answer("no_red", "6 2 3 0", "Y"),
    answer("no_green", "1 0 3 4", "Y"),
    answer("red_only", "5 0 0 4", "R"),
    answer("green_only", "7 3 0 0", "G"),
    answer("wide_green_end", "4294967296 4294967296 1 1", "G"),
    answer("wide_first_yellow", "4294967297 4294967296 1 1", "Y"),
    answer("wide_red", "4294967298 4294967296 1 1", "R"),
    answer("wide_second_yellow", "4294967299 4294967296 1 1", "Y"),
    answer("wide_green_again", "4294967300 4294967296 1 1", "G"),
    answer("largest_cycle", "9223372036854775807 0 0 9223372036854775807", "R"),
    answer("largest_cycle_with_green",
           "9223372036854775806 4611686018427387903 0 1", "G"),
    answer("tokens_after_ignored", "17 3 1 4 x", "R"),

    error("empty_input", "", "missing moment"),
    error("missing_red", "17 3 1", "missing red duration"),
    error("malformed_yellow", "17 3 x 4",
          "yellow duration is not an integer: x"),
    error("glued_token", "17 3 1 4R", "red duration is not an integer: 4R"),
    error("sign_alone", "17 3 -\t1 4",
          "yellow duration is a sign without digits"),
    error("moment_above_64_bits", "9223372036854775808 1 1 1",
          "moment is above 9223372036854775807"),
    error("moment_far_above_64_bits", "20000000000000000000 1 1 1",
          "moment is above 9223372036854775807"),
    error("largest_moment_with_letter_glued", "9223372036854775807x 1 1 1",
          "moment is not an integer: 9223372036854775807x"),
    error("green_below_64_bits", "1 -9223372036854775809 1 1",
          "green duration is below -9223372036854775808"),
    error("negative_green", "5 -1 2 3", "green duration -1 is negative"),
    error("negative_red", "5 1 2 -3", "red duration -3 is negative"),
    error("all_durations_zero", "5 0 0 0",
          "green, yellow and red durations are all 0"),
    error("cycle_just_too_long", "1 4611686018427387904 0 0",
          "cycle length 2 * (4611686018427387904 + 0) + 0 is above "
          "9223372036854775807"),
    error("green_and_yellow_overflow", "1 9223372036854775807 1 0",
          "cycle length 2 * (9223372036854775807 + 1) + 0 is above "
          "9223372036854775807"),
    error("red_overflows_cycle", "1 1 1 9223372036854775804",
          "cycle length 2 * (1 + 1) + 9223372036854775804 is above "
          "9223372036854775807"),
    error("negative_moment", "-5 3 1 4", "moment -5 is negative"),
    error("negative_multiple_of_cycle", "-12 3 1 4", "moment -12 is negative"),
};

// Holds no state of its own; it only carries one row of the table into each test.
class SignalPhase : public testing::TestWithParam<Case> {};

TEST_P(SignalPhase, Run) { check(program, GetParam()); }

// case_name supplies the suffix of each test's name, and GoogleTest needs those to be unique, so
// no two rows may share a name.
INSTANTIATE_TEST_SUITE_P(Cases, SignalPhase, testing::ValuesIn(cases),
                         case_name);

// Walks the five stretches one moment at a time from moment 1; moment 0
// shows what the last moment of a cycle shows.
char oracle(std::int64_t t, std::int64_t g, std::int64_t y, std::int64_t r) {
    // Green is split over both ends of the cycle. For g = 2, y = 3, r = 4 the lengths are 2, 3, 4,
    // 3, 2, which add up to a cycle of 14.
    const std::int64_t lengths[] = {g, y, r, y, g};
    const char letters[] = {'G', 'Y', 'R', 'Y', 'G'};
    const std::int64_t cycle = 2 * g + 2 * y + r;
    // Without this the loop would not run for moment 0 and '?' would be returned.
    if (t == 0) t = cycle;
    int stretch = 0;
    std::int64_t used = 0;
    char shown = '?';
    for (std::int64_t moment = 1; moment <= t; ++moment) {
        // A loop rather than a single test, so that stretches of length 0 are passed over. With g
        // = 0, y = 3, r = 4, moment 1 goes straight to yellow, and after moment 10 both empty
        // greens are skipped in one go. At least one length must be positive, or this never ends.
        while (used == lengths[stretch]) {
            // The wrap joins the last green to the first, so with g = 2, y = 3, r = 4 moments 13
            // to 16 are all green.
            stretch = (stretch + 1) % 5;
            used = 0;
        }
        ++used;
        shown = letters[stretch];
    }
    return shown;
}

TEST(SignalPhaseProperty, MatchesStretchByStretchWalk) {
    Random pick(20261220);
    for (int round = 0; round < 400; ++round) {
        // Small durations make zeros frequent and keep the cycle at 20 or less, so moments drawn
        // up to 60 can fall in later cycles too.
        const std::int64_t g = pick(0, 4), y = pick(0, 4), r = pick(0, 4);
        // oracle would never return for these, and the table already expects an error for them.
        // Skipped rounds are not replaced.
        if (g + y + r == 0) continue;
        const std::int64_t t = pick(0, 60);
        const std::string input = std::to_string(t) + " " + std::to_string(g) +
                                  " " + std::to_string(y) + " " +
                                  std::to_string(r);
        const Result res = run(program, input);
        // The whole output must match, one letter and a newline. A mismatch ends the test at once
        // and shows the input that caused it.
        ASSERT_EQ(res.out, std::string(1, oracle(t, g, y, r)) + "\n") << input;
        // Catches a program that prints the right letter but then fails, crashes or hangs.
        ASSERT_EQ(describe(res), "exit 0") << input;
    }
}

}  // namespace
