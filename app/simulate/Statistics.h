#pragma once
// The summary statistics of one measure over a set of games, and the comparison of two sets
// played on the same seeds.
// Quantiles interpolate linearly between order statistics: for p in [0, 1] over n sorted values,
// h = (n - 1) p and the quantile is x[floor h] + (h - floor h)(x[floor h + 1] - x[floor h])
// (Hyndman and Fan's definition 7, the common default of spreadsheets and R).
// The 95% confidence interval of the mean is mean +- t s / sqrt(n), s the sample standard
// deviation (n - 1) and t Student's 97.5% quantile with n - 1 degrees of freedom. With fewer
// than two games it has no width to give and is NaN.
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

// Student's t: the two-sided p-value of |t| with the given degrees of freedom, and the
// quantile that leaves `tail` above it (tail in (0, 0.5]).
double TwoSidedP(double t, double degrees);
double TQuantile(double tail, double degrees);

// b - a game for game: a[i] and b[i] are the same seed played twice. Everything NaN below two
// pairs (and the p-value, d and games needed NaN where the differences cannot say).
struct PairedDifference {
    std::size_t pairs = 0;
    double mean = 0;  // of the differences
    Interval ci;      // t interval of that mean
    double t = 0;     // the paired t statistic, n - 1 degrees of freedom
    double p = 0;     // its two-sided p-value
    // Effect sizes: Cohen's d, the difference over the two sets' pooled standard deviation
    // sqrt((sa^2 + sb^2) / 2); Cliff's delta, P(b > a) - P(b < a) over every pair of games.
    double cohensD = 0;
    double cliffsDelta = 0;
    // Games each side would need to find this difference with power 0.8 at the 5% level,
    // n = ((z.975 + z.8) sd / mean)^2 for the differences' sd.
    double gamesForPower = 0;
};
PairedDifference ComparePaired(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace chainup::simulate
