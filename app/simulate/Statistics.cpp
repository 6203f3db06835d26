#include "app/simulate/Statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace chainup::simulate {

namespace {

constexpr double kZ95 = 1.959963984540054;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double Mean(const std::vector<double>& values) {
    if (values.empty()) return kNaN;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// The squared standard error of the mean; NaN below two values.
double SquaredError(const std::vector<double>& values, double mean) {
    const std::size_t n = values.size();
    if (n < 2) return kNaN;
    double squares = 0;
    for (double value : values) squares += (value - mean) * (value - mean);
    return squares / static_cast<double>(n - 1) / static_cast<double>(n);
}

Interval Around(double centre, double squaredError) {
    const double half = kZ95 * std::sqrt(squaredError);
    return {centre - half, centre + half};
}

}  // namespace

double Quantile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return kNaN;
    const double h = static_cast<double>(sorted.size() - 1) * std::clamp(p, 0.0, 1.0);
    const auto below = static_cast<std::size_t>(std::floor(h));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (h - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

Summary Summarize(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    Summary summary;
    summary.count = values.size();
    summary.mean = Mean(values);
    summary.median = Quantile(values, 0.5);
    summary.q1 = Quantile(values, 0.25);
    summary.q3 = Quantile(values, 0.75);
    summary.p5 = Quantile(values, 0.05);
    summary.p95 = Quantile(values, 0.95);
    summary.meanCi = Around(summary.mean, SquaredError(values, summary.mean));
    return summary;
}

Difference DifferenceOfMeans(const std::vector<double>& a, const std::vector<double>& b) {
    const double meanA = Mean(a), meanB = Mean(b);
    Difference difference;
    difference.mean = meanB - meanA;
    difference.ci = Around(difference.mean, SquaredError(a, meanA) + SquaredError(b, meanB));
    return difference;
}

}  // namespace chainup::simulate
