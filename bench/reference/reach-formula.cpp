// The counting steps of reach-formula written out directly, with a branch
// per test and no input checks: the baseline the benchmark compares with.
#include <algorithm>
#include <iostream>
#include <vector>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);
    int n, m, k;
    std::cin >> n >> m >> k;
    std::vector<int> rowlim(n + 1, m);
    std::vector<int> collim(m + 1, n);
    while (k-- != 0) {
        int x, y;
        std::cin >> x >> y;
        rowlim[x] = std::min(rowlim[x], y - 1);
        collim[y] = std::min(collim[y], x - 1);
    }
    long long count = rowlim[1] + collim[1] - 2;
    for (int i = 2; i <= n; ++i) {
        for (int j = 2; j <= m; ++j) {
            if (j <= rowlim[1] && collim[j] >= i) {
                ++count;
            } else if (i <= collim[1] && rowlim[i] >= j) {
                ++count;
            }
        }
    }
    std::cout << count << '\n' << std::flush;
}
