// The steps of greedy-fill written out directly, with no input checks:
// the baseline the benchmark compares with.
#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

int main() {
    int cap, kinds;
    std::cin >> cap >> kinds;
    long long total = 0;
    if (kinds != 0) {
        std::vector<std::pair<int, int>> a(kinds);
        for (auto& e : a) std::cin >> e.second >> e.first;
        std::sort(a.rbegin(), a.rend());
        for (const auto& e : a) {
            const int take = e.second <= cap ? e.second : cap;
            total += static_cast<long long>(take) * e.first;
            cap -= take;
        }
    }
    std::cout << total << '\n' << std::flush;
}
