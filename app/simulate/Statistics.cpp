/*
 * Summarizes samples and compares paired ones, with Student's t for intervals and p-values.
 * Everything about t rests on one function, the regularized incomplete beta: TwoSidedP evaluates
 * it, TQuantile inverts TwoSidedP by bisection, and TInterval scales that quantile into an
 * interval. NaN stands for a figure the data cannot give, and it passes through later arithmetic,
 * so callers must expect it in results from small samples.
 */
#include "app/simulate/Statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace chainup::simulate {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The standard normal quantiles at 0.975 and 0.80: a two-sided 5% test with 80% power, used for
// gamesForPower.
constexpr double kZ975 = 1.959963984540054;
constexpr double kZ80 = 0.8416212335729143;

double Mean(const std::vector<double>& values) {
    if (values.empty()) return kNaN;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// The sample variance (n - 1); NaN below two values.
double Variance(const std::vector<double>& values, double mean) {
    const std::size_t n = values.size();
    if (n < 2) return kNaN;
    double squares = 0;
    for (double value : values) squares += (value - mean) * (value - mean);
    return squares / static_cast<double>(n - 1);
}

// The t interval of a mean from n values of that variance.
Interval TInterval(double mean, double variance, std::size_t n) {
    if (n < 2) return {kNaN, kNaN};
    // Leaving 0.025 in each tail gives a 95% interval. Nine values with variance 9 have a standard
    // error of 1, so the half-width is the t quantile for 8 degrees, about 2.306.
    const double half = TQuantile(0.025, static_cast<double>(n - 1)) * std::sqrt(variance / static_cast<double>(n));
    return {mean - half, mean + half};
}

// The continued fraction of the regularized incomplete beta function, by Lentz's method.
double BetaFraction(double a, double b, double x) {
    // Stands in for a denominator that comes too close to zero, so that no step divides by it.
    constexpr double kTiny = 1e-300;
    constexpr double kEpsilon = 1e-15;
    double c = 1, d = 1 - (a + b) * x / (a + 1);
    d = 1 / (std::fabs(d) < kTiny ? kTiny : d);
    double h = d;
    for (int m = 1; m <= 500; ++m) {
        // Each pass applies two coefficients of the fraction, the even one and then the odd one.
        const double m2 = 2.0 * m;
        for (const double step :
             {m * (b - m) * x / ((a + m2 - 1) * (a + m2)), -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1))}) {
            d = 1 + step * d;
            d = 1 / (std::fabs(d) < kTiny ? kTiny : d);
            c = 1 + step / c;
            if (std::fabs(c) < kTiny) c = kTiny;
            h *= d * c;
        }
        // Once the last factor is 1 to within rounding, further passes would no longer change h;
        // the cap of 500 ends the loop otherwise.
        if (std::fabs(d * c - 1) < kEpsilon) break;
    }
    return h;
}

// I_x(a, b).
double IncompleteBeta(double a, double b, double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    // Worked out in logarithms because the gamma functions themselves overflow for large
    // arguments; log1p keeps precision when x is small.
    const double front =
        std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x));
    // The fraction converges quickly only below the mean; above it, by symmetry.
    if (x < (a + 1) / (a + b + 2)) return front * BetaFraction(a, b, x) / a;
    // Uses I_x(a, b) = 1 - I_(1-x)(b, a). The front factor is the same after the swap, so it is
    // reused.
    return 1 - front * BetaFraction(b, a, 1 - x) / b;
}

// P(b > a) - P(b < a) over every pair, by counting in sorted a.
double CliffsDelta(std::vector<double> a, const std::vector<double>& b) {
    // Ties count on neither side. For a = {1, 2, 3} and b = {2, 4}, above is 1 + 3 and below is 1
    // + 0, giving 3 / 6 = 0.5.
    if (a.empty() || b.empty()) return kNaN;
    std::sort(a.begin(), a.end());
    double above = 0, below = 0;
    for (double value : b) {
        below += static_cast<double>(a.end() - std::upper_bound(a.begin(), a.end(), value));
        above += static_cast<double>(std::lower_bound(a.begin(), a.end(), value) - a.begin());
    }
    return (above - below) / (static_cast<double>(a.size()) * static_cast<double>(b.size()));
}

}  // namespace

// Needs ascending input. Interpolates between neighbours: for {10, 20, 30, 40} and p = 0.25, h is
// 0.75 and the result 17.5.
double Quantile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return kNaN;
    const double h = static_cast<double>(sorted.size() - 1) * std::clamp(p, 0.0, 1.0);
    const auto below = static_cast<std::size_t>(std::floor(h));
    // At p = 1 `below` is already the last index, so `above` must not go past it.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (h - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

Summary Summarize(std::vector<double> values) {
    // Quantile relies on this order; the vector is the function's own copy.
    std::sort(values.begin(), values.end());
    Summary summary;
    summary.count = values.size();
    summary.mean = Mean(values);
    summary.median = Quantile(values, 0.5);
    summary.q1 = Quantile(values, 0.25);
    summary.q3 = Quantile(values, 0.75);
    summary.p5 = Quantile(values, 0.05);
    summary.p95 = Quantile(values, 0.95);
    summary.meanCi = TInterval(summary.mean, Variance(values, summary.mean), values.size());
    return summary;
}

// At t = 0 the argument x is 1 and p is 1; as t grows, x and p fall towards 0.
double TwoSidedP(double t, double degrees) {
    if (std::isnan(t) || !(degrees > 0)) return kNaN;
    if (std::isinf(t)) return 0;
    return IncompleteBeta(degrees / 2, 0.5, degrees / (degrees + t * t));
}

double TQuantile(double tail, double degrees) {
    // The negated comparisons also turn away NaN arguments, which a plain <= would let through.
    if (!(degrees > 0) || !(tail > 0) || tail > 0.5) return kNaN;
    // The two-sided p falls as t grows: bisect for the t whose p is twice the tail.
    double low = 0, high = 1;
    while (TwoSidedP(high, degrees) > 2 * tail) high *= 2;
    // Stops at a relative width of 1e-13. For a tail of 0.5 `low` stays at 0, so only the step cap
    // ends the halving, with a result next to 0.
    for (int step = 0; step < 200 && high - low > 1e-13 * high; ++step) {
        const double middle = (low + high) / 2;
        (TwoSidedP(middle, degrees) > 2 * tail ? low : high) = middle;
    }
    return (low + high) / 2;
}

// Pairs values by index, so both vectors must list the same games in the same order. Differences
// are b - a: a positive mean says b is higher.
PairedDifference ComparePaired(const std::vector<double>& a, const std::vector<double>& b) {
    PairedDifference result;
    const std::size_t n = std::min(a.size(), b.size());
    result.pairs = n;
    std::vector<double> differences(n);
    for (std::size_t i = 0; i < n; ++i) differences[i] = b[i] - a[i];
    result.mean = Mean(differences);
    const double variance = Variance(differences, result.mean);
    result.ci = TInterval(result.mean, variance, n);
    const double error = std::sqrt(variance / static_cast<double>(n));
    // No spread at all: the same games twice say nothing, any other constant shift is certain.
    if (error == 0)
        result.t = result.mean == 0 ? kNaN : std::copysign(std::numeric_limits<double>::infinity(), result.mean);
    else result.t = result.mean / error;
    result.p = error == 0 && result.mean == 0 ? 1.0 : TwoSidedP(result.t, static_cast<double>(n) - 1);
    if (n < 2) result.p = kNaN;
    // Both effect sizes use all of a and b, not only the paired part.
    const double pooled = std::sqrt((Variance(a, Mean(a)) + Variance(b, Mean(b))) / 2);
    result.cohensD = pooled > 0 ? (Mean(b) - Mean(a)) / pooled : kNaN;
    result.cliffsDelta = CliffsDelta(a, b);
    // With a spread of 10 and a mean difference of 2, shift is about 14.01 and its square 196.2,
    // so 197 games. A zero mean makes this meaningless, and the next line then returns NaN.
    const double shift = (kZ975 + kZ80) * std::sqrt(variance) / result.mean;
    result.gamesForPower = result.mean != 0 && n >= 2 ? std::max(2.0, std::ceil(shift * shift)) : kNaN;
    return result;
}

}  // namespace chainup::simulate
