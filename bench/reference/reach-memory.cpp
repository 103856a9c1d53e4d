// The steps of reach-memory written out directly, with no input checks:
// the baseline the benchmark compares with.
#include <iostream>

static unsigned char used[1001][1001];
static unsigned char ok[1001][1001];

int main() {
    int n, m, k;
    std::cin >> n >> m >> k;
    for (int p = 0; p < k; ++p) {
        int x, y;
        std::cin >> x >> y;
        used[x][y] = 1;
    }
    for (int i = 2; i <= n && !used[i][1]; ++i) {
        ok[i][1] = 1;
        for (int j = 2; j <= m && !used[i][j]; ++j) ok[i][j] = 1;
    }
    for (int j = 2; j <= m && !used[1][j]; ++j) {
        ok[1][j] = 1;
        for (int i = 2; i <= n && !used[i][j]; ++i) ok[i][j] = 1;
    }
    int count = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m; ++j) count += ok[i][j];
    std::cout << count << '\n' << std::flush;
}
