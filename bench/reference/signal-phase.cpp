// The steps of signal-phase written out directly, with no input checks:
// the baseline the benchmark compares with.
#include <iostream>

int main() {
    long long t, g, y, r;
    std::cin >> t >> g >> y >> r;
    const long long len = 2 * (g + y) + r;
    long long d = t % len;
    if (d == 0) d = len;
    const char* c;
    if (d <= g)
        c = "G";
    else if (d <= g + y)
        c = "Y";
    else if (d <= g + y + r)
        c = "R";
    else if (d <= g + 2 * y + r)
        c = "Y";
    else
        c = "G";
    std::cout << c << '\n' << std::flush;
}
