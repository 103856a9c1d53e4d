// Runs one of our programs as a user would: a given standard input, and
// what came back on standard output, standard error and as exit status.
#pragma once

#include <string>
#include <vector>

struct Result {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or -1 when the program did not exit
    int signal = 0;   // the signal that ended it, if one did
    bool timed_out = false;
};

struct Limits {
    double seconds = 120;          // killed after this long
    unsigned long address_mb = 0;  // address-space limit, 0 for none
    std::string out_path;          // standard output to this file, not a pipe
    bool hold_input_open = false;  // no end of input after the input is sent
    // Standard output a pipe whose reader has gone, and (POSIX) SIGPIPE
    // ignored in the program, as some parents leave it.
    bool reader_gone = false;
    bool ignore_sigpipe = false;
    // A limit on the size of the files it writes, with SIGXFSZ ignored, so
    // that a write beyond it fails (POSIX only); 0 for none.
    unsigned long file_bytes = 0;
};

Result run(const std::string& program, const std::string& input,
           const Limits& limits = {});

#ifdef _WIN32
using Native = void*;  // a handle
#else
using Native = int;  // a descriptor
#endif

// Runs the program with `input` as its standard input: a descriptor, or an
// inheritable handle, that the caller made and still holds. Nothing is fed
// through it.
Result run_from(const std::string& program, Native input,
                const Limits& limits = {});

// Runs it with the write end of a pipe as its standard input: an input
// that cannot be read, on every platform.
Result run_write_only(const std::string& program, const Limits& limits = {});

// Runs it with no standard input at all: descriptor 0 closed on POSIX, no
// handle on Windows.
Result run_without_input(const std::string& program, const Limits& limits = {});

// Runs the programs one after another with one file as standard input, as
// `{ a; b; cat; } < file` does: each starts where the one before left the
// file. Gives their results, and in `rest` what the next reader of the
// file then gets.
struct Turns {
    std::vector<Result> results;
    std::string rest;
};

Turns run_on_file(const std::vector<std::string>& programs,
                  const std::string& contents, const Limits& limits = {});

// "exit 0", "exit 1", "signal 11", "timed out": for failure messages.
std::string describe(const Result& r);
