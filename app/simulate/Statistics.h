#pragma once
// The summary statistics of one measure over a set of games.
// Quantiles interpolate linearly between order statistics: for p in [0, 1] over n sorted values,
// h = (n - 1) p and the quantile is x[floor h] + (h - floor h)(x[floor h + 1] - x[floor h])
// (Hyndman and Fan's definition 7, the common default of spreadsheets and R).
// The 95% confidence interval of the mean is mean +- 1.96 s / sqrt(n), s the sample standard
// deviation (n - 1): the normal approximation, sound for the hundreds of games a run plays. With
// fewer than two games it has no width to give and is NaN.
#include <cstddef>
#include <vector>

namespace chainup::simulate {

struct Interval {
    double low = 0;
    double high = 0;
};

struct Summary {
    std::size_t count = 0;
    double mean = 0;
    double median = 0;
    double q1 = 0, q3 = 0;
    double p5 = 0, p95 = 0;
    Interval meanCi;
};

// p in [0, 1] over values sorted ascending; NaN for no values.
double Quantile(const std::vector<double>& sorted, double p);
Summary Summarize(std::vector<double> values);

// The difference of means b - a of two independent sets, with its 95% interval from the
// standard error sqrt(sa^2 / na + sb^2 / nb).
struct Difference {
    double mean = 0;
    Interval ci;
};
Difference DifferenceOfMeans(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace chainup::simulate
