// The least that reach-formula does on an n x m grid without used cells,
// but for its cell tests: it reads the header, makes the two arrays of
// limits as the program does (n + 1 entries of m, m + 1 entries of n) and
// reads each once. bench/rows.sh takes its time as a shape's floor.
#include <cstdint>
#include <iostream>
#include <vector>

int main() {
    std::int32_t n = 0;
    std::int32_t m = 0;
    std::cin >> n >> m;
    const std::vector<std::int32_t> rowlim(static_cast<std::size_t>(n) + 1, m);
    const std::vector<std::int32_t> collim(static_cast<std::size_t>(m) + 1, n);
    std::int64_t sum = 0;
    for (const std::int32_t v : rowlim) sum += v;
    for (const std::int32_t v : collim) sum += v;
    std::cout << sum << '\n';
}
