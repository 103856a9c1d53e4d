// A named case for a table of program runs: an input and what it must give.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "run.hpp"

struct Case {
    std::string name;   // test name: letters, digits and underscores
    std::string input;  // standard input
    std::string out;    // expected standard output, empty for an error
    std::string err;    // expected error message, without the program name
};

inline Case answer(std::string name, std::string input,
                   const std::string& line) {
    return {std::move(name), std::move(input), line + "\n", ""};
}

inline Case error(std::string name, std::string input, std::string message) {
    return {std::move(name), std::move(input), "", std::move(message)};
}

// Seeded test data: pick(lo, hi) is a number from lo to hi, the same
// sequence on every run.
class Random {
public:
    explicit Random(unsigned seed) : rng_(seed) {}
    int operator()(int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng_);
    }

private:
    std::mt19937 rng_;
};

inline std::string case_name(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// gtest prints a parameter that fails; show the input, not raw bytes.
inline void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.input.substr(0, 200) << '"';
}

// The name a program gives itself in its messages: its file name, without
// the ".exe" of Windows.
inline std::string base_name(const std::string& path) {
    std::string name = path.substr(path.find_last_of("/\\") + 1);
    const std::string exe = ".exe";
    if (name.size() > exe.size() &&
        name.compare(name.size() - exe.size(), exe.size(), exe) == 0) {
        name.resize(name.size() - exe.size());
    }
    return name;
}

// An answer is one line on standard output and exit status 0; an error is
// "program: message" on standard error, nothing on standard output, status 1.
inline void check(const std::string& program, const Case& c,
                  const Limits& limits = {}) {
    const Result r = run(program, c.input, limits);
    if (c.err.empty()) {
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(describe(r), "exit 0");
    } else {
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, base_name(program) + ": " + c.err + "\n");
        EXPECT_EQ(describe(r), "exit 1");
    }
}
