#pragma once
// How far apart two samples' distributions lie: the Kolmogorov–Smirnov test and the Cramér–von
// Mises distance, both over the samples' step functions, so ties (whole-number measures) count
// as they fall.
#include <vector>

namespace chainup::simulate {

struct KsTest {
    double d = 0;  // the largest gap between the two distribution functions
    double p = 1;  // two-sided, asymptotic; conservative for samples with ties
};

// Both samples sorted ascending and non-empty.
KsTest KolmogorovSmirnov(const std::vector<double>& a, const std::vector<double>& b);
// The mean squared gap between the distribution functions, over the pooled sample: 0 for the
// same distribution, at most 1.
double CramerVonMises(const std::vector<double>& a, const std::vector<double>& b);
// P(K > lambda) for Kolmogorov's distribution.
double KolmogorovTail(double lambda);

}  // namespace chainup::simulate
