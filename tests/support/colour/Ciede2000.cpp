/*
 * Measures how different two Lab colours look. The a axis is first stretched for dull colours,
 * then the differences in lightness, chroma and hue are each divided by a scale that depends on
 * the pair's mean, and the results are combined with a cross term for blues. Hues are in degrees
 * throughout and become radians only inside the trigonometric calls.
 */
#include "tests/support/colour/Ciede2000.h"

#include <cmath>
#include <numbers>

namespace testing_support {

namespace {

constexpr double kDegrees = 180 / std::numbers::pi;

double Radians(double degrees) { return degrees / kDegrees; }

// Hue angle in [0, 360) degrees; an achromatic colour has hue 0.
double Hue(double a, double b) {
    if (a == 0 && b == 0) return 0;
    const double h = std::atan2(b, a) * kDegrees;
    // atan2 gives -180 to 180, so -90 becomes 270.
    return h < 0 ? h + 360 : h;
}

// Weight that tends to 1 as chroma grows past about 25.
double ChromaWeight(double chroma) {
    const double c7 = std::pow(chroma, 7);
    return std::sqrt(c7 / (c7 + std::pow(25.0, 7)));
}

// The hue difference taken the short way round the circle.
double HueDifference(double h1, double h2) {
    // From 350 to 10 the plain difference is -340, which becomes 20.
    const double d = h2 - h1;
    if (d > 180) return d - 360;
    if (d < -180) return d + 360;
    return d;
}

// The mean hue taken on the short arc between the two.
double MeanHue(double h1, double h2) {
    if (std::abs(h1 - h2) <= 180) return (h1 + h2) / 2;
    // For 350 and 20 the sum is 370, so the mean is 5, not 185.
    return h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
}

}  // namespace

double Ciede2000(Lab first, Lab second) {
    const double meanChroma = (std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2;
    const double g = 0.5 * (1 - ChromaWeight(meanChroma));
    const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
    const double c1 = std::hypot(a1, first.b), c2 = std::hypot(a2, second.b);
    const double h1 = Hue(a1, first.b), h2 = Hue(a2, second.b);
    // The product is 0 as soon as either colour is grey, and a grey has no hue to compare.
    const bool achromatic = c1 * c2 == 0;

    const double dL = second.L - first.L;
    const double dC = c2 - c1;
    const double dh = achromatic ? 0 : HueDifference(h1, h2);
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh) / 2);

    const double meanL = (first.L + second.L) / 2;
    const double meanC = (c1 + c2) / 2;
    // A grey's hue is 0, so the sum is simply the other colour's hue.
    const double meanH = achromatic ? h1 + h2 : MeanHue(h1, h2);
    const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) + 0.24 * std::cos(Radians(2 * meanH)) +
                     0.32 * std::cos(Radians(3 * meanH + 6)) - 0.20 * std::cos(Radians(4 * meanH - 63));
    // Largest at hue 275, where it reaches 30 degrees, and fading quickly on both sides.
    const double rotation = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double rT = -std::sin(Radians(2 * rotation)) * 2 * ChromaWeight(meanC);

    const double lightOffset = (meanL - 50) * (meanL - 50);
    const double sL = 1 + 0.015 * lightOffset / std::sqrt(20 + lightOffset);
    const double sC = 1 + 0.045 * meanC;
    const double sH = 1 + 0.015 * meanC * t;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

}  // namespace testing_support
