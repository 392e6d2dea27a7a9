#include "harnox/ui/TonalPalette.h"

#include "harnox/ui/ColorMath.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace harnox {
namespace {

constexpr int lightnessSteps = 50;
constexpr int chromaSteps = 24;

// Colours produced by a search may overshoot the gamut by rounding noise only.
constexpr double gamutTolerance = 1e-7;

double luminanceOf(const color::Oklab& oklab)
{
    return color::xyzFromLinearRgb(color::linearRgbFromOklab(oklab)).y;
}

// The colour of relative luminance `y` with the given Oklab chroma and hue, or
// nothing when there is none that could lie inside sRGB.
std::optional<color::LinearRgb> atLuminance(double y, const color::Polar& polar)
{
    const color::Oklab atZero = color::oklabFromPolar(0.0, polar);
    const color::Oklab atOne = color::oklabFromPolar(1.0, polar);
    // Every cone response is a straight line in lightness; below the lightness
    // where the last of them crosses zero no colour is displayable. Above it
    // luminance rises with lightness, so bisection finds the one match.
    const color::OklabCones zero = color::oklabConesFromOklab(atZero);
    const color::OklabCones one = color::oklabConesFromOklab(atOne);
    double low = 0.0;
    for (const auto& [offset, slope] : {std::pair{zero.l, one.l - zero.l}, std::pair{zero.m, one.m - zero.m},
                                       std::pair{zero.s, one.s - zero.s}}) {
        if (slope > 0.0) {
            low = std::max(low, -offset / slope);
        }
    }
    double high = 1.05; // white is Oklab lightness 1; nothing displayable lies far above
    if (low >= high) {
        return std::nullopt;
    }
    for (int step = 0; step < lightnessSteps; ++step) {
        const double middle = (low + high) / 2.0;
        if (luminanceOf({middle, atZero.a, atZero.b}) < y) {
            low = middle;
        } else {
            high = middle;
        }
    }
    const color::Oklab found{(low + high) / 2.0, atZero.a, atZero.b};
    if (std::fabs(luminanceOf(found) - y) > 1e-9) {
        return std::nullopt;
    }
    return color::linearRgbFromOklab(found);
}

} // namespace

TonalPalette::TonalPalette(double hue, double chroma)
    : _hue(color::normalizedHue(hue)), _chroma(chroma > 0.0 ? chroma : 0.0)
{
}

TonalPalette TonalPalette::fromArgb(Argb argb)
{
    const color::Polar polar = color::polarOf(color::oklabFromArgb(argb));
    return TonalPalette(polar.hue, polar.chroma);
}

Argb TonalPalette::tone(double tone) const
{
    if (!(tone > 0.0)) {
        return Argb(0xFF000000u);
    }
    if (tone >= 100.0) {
        return Argb(0xFFFFFFFFu);
    }
    const double y = color::yFromLstar(tone);
    const auto displayable = [&](double chroma) -> std::optional<color::LinearRgb> {
        auto rgb = atLuminance(y, {chroma, _hue});
        if (rgb && color::isInSrgbGamut(*rgb, gamutTolerance)) {
            return rgb;
        }
        return std::nullopt;
    };

    // A grey of the tone always fits; it is the fall-back when no chroma does.
    color::LinearRgb best{y, y, y};
    if (_chroma > 0.0) {
        if (const auto full = displayable(_chroma)) {
            return color::argbFromLinearRgb(*full);
        }
        // Keep tone and hue, and find the largest chroma that sRGB can show.
        double low = 0.0;
        double high = _chroma;
        for (int step = 0; step < chromaSteps; ++step) {
            const double middle = (low + high) / 2.0;
            if (const auto rgb = displayable(middle)) {
                low = middle;
                best = *rgb;
            } else {
                high = middle;
            }
        }
    }
    return color::argbFromLinearRgb(best);
}

} // namespace harnox
