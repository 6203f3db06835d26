#include "app/simulate/TwoSampleDistance.h"

#include <algorithm>
#include <cmath>

namespace chainup::simulate {

namespace {

// Calls gap(F_a(x) - F_b(x), share of the pooled sample at x) at each distinct value x.
template <class Gap>
void WalkGaps(const std::vector<double>& a, const std::vector<double>& b, Gap gap) {
    const double n = static_cast<double>(a.size()), m = static_cast<double>(b.size());
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        const double x = j == b.size() || (i < a.size() && a[i] <= b[j]) ? a[i] : b[j];
        const std::size_t i0 = i, j0 = j;
        while (i < a.size() && a[i] == x) ++i;
        while (j < b.size() && b[j] == x) ++j;
        gap(static_cast<double>(i) / n - static_cast<double>(j) / m, static_cast<double>(i - i0 + j - j0) / (n + m));
    }
}

}  // namespace

double KolmogorovTail(double lambda) {
    // The alternating series converges fast but for small lambda, where the tail is all but 1.
    if (lambda < 0.2) return 1;
    double sum = 0, sign = 1;
    for (int k = 1; k <= 100; ++k) {
        const double term = std::exp(-2.0 * k * k * lambda * lambda);
        sum += sign * term;
        if (term < 1e-12 * sum) break;
        sign = -sign;
    }
    return std::clamp(2 * sum, 0.0, 1.0);
}

KsTest KolmogorovSmirnov(const std::vector<double>& a, const std::vector<double>& b) {
    KsTest test;
    WalkGaps(a, b, [&](double gap, double) { test.d = std::max(test.d, std::fabs(gap)); });
    const double n = static_cast<double>(a.size()), m = static_cast<double>(b.size());
    const double effective = std::sqrt(n * m / (n + m));
    // Stephens' correction makes the asymptotic tail good from a few tens of games.
    test.p = KolmogorovTail((effective + 0.12 + 0.11 / effective) * test.d);
    return test;
}

double CramerVonMises(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    WalkGaps(a, b, [&](double gap, double share) { sum += share * gap * gap; });
    return sum;
}

}  // namespace chainup::simulate
