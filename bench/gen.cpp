// Writes a benchmark input to standard output, the same for the same
// arguments on every machine:
//
//   gen greedy KINDS
//   gen grid ROWS COLUMNS USED      (USED random cells off row 1 and column 1)
//   gen read ROWS COLUMNS USED      (the same pairs under a header of 0 0 USED)
//   gen signal
//
// "read" gives reach-formula an empty grid to count, so that a run of it
// times reading alone, on the very pairs of the grid of those arguments.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// splitmix64: fixed, portable, and fast enough to write 100 MB.
std::uint64_t state = 20261220;
std::uint64_t next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::int64_t below(std::int64_t n) {
    return static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(n));
}

int usage() {
    std::fputs(
        "usage: gen greedy KINDS | gen grid ROWS COLUMNS USED |"
        " gen read ROWS COLUMNS USED | gen signal\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string what = argv[1];
    if (what == "greedy" && argc == 3) {
        const long kinds = std::atol(argv[2]);
        std::printf("1000000000 %ld\n", kinds);
        for (long i = 0; i < kinds; ++i) {
            const std::int64_t worth = below(4294967296LL) - 2147483648LL;
            std::printf("%lld %lld\n",
                        static_cast<long long>(below(2147483648LL)),
                        static_cast<long long>(worth));
        }
        return 0;
    }
    if ((what == "grid" || what == "read") && argc == 5) {
        const long n = std::atol(argv[2]), m = std::atol(argv[3]),
                   k = std::atol(argv[4]);
        if (what == "grid") {
            std::printf("%ld %ld %ld\n", n, m, k);
        } else {
            std::printf("0 0 %ld\n", k);
        }
        // Row 1 and column 1 stay clear, so that both walks and both tests
        // have work to do.
        for (long p = 0; p < k; ++p) {
            std::printf("%ld %ld\n", 2 + static_cast<long>(below(n - 1)),
                        2 + static_cast<long>(below(m - 1)));
        }
        return 0;
    }
    if (what == "signal" && argc == 2) {
        std::puts(
            "9223372036854775806 1537228672809129301 1537228672809129301 "
            "1537228672809129301");
        return 0;
    }
    return usage();
}
