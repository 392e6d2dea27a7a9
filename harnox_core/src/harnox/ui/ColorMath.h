#pragma once

// Colour science used by the theme: the sRGB transfer curve, CIE XYZ (D65),
// CIELAB (whose L* is the "tone" of the tonal palettes), Oklab (whose hue and
// chroma the palettes hold, because its hue stays put where CIELAB's drifts,
// most visibly blue towards violet), and the WCAG luminance and contrast ratio.
//
// Conventions: sRGB-encoded channels are 0..255 inside `Argb`; linear RGB, XYZ
// and Oklab lightness are on a 0..1 scale (Y of the white point is 1); L* is
// 0..100; hues are in degrees, 0 <= hue < 360. Alpha is ignored throughout.

#include "harnox/ui/Argb.h"

namespace harnox::color {

/// Linear-light sRGB; inside the gamut when every component is in 0..1.
struct LinearRgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

/// CIE 1931 XYZ relative to the D65 white, with Y of white = 1.
struct Xyz {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// CIELAB (D65): l is L* in 0..100.
struct Lab {
    double l = 0.0;
    double a = 0.0;
    double b = 0.0;
};

/// Oklab: l in 0..1.
struct Oklab {
    double l = 0.0;
    double a = 0.0;
    double b = 0.0;
};

/// Oklab's cube-rooted cone responses of a colour. Each grows with Oklab
/// lightness at a fixed (a, b); every colour inside sRGB has all three >= 0.
struct OklabCones {
    double l = 0.0;
    double m = 0.0;
    double s = 0.0;
};

/// The polar form of an (a, b) pair: chroma and hue angle in degrees.
struct Polar {
    double chroma = 0.0;
    double hue = 0.0;
};

/// The sRGB transfer curve on one component in 0..1: encoded → linear.
double linearized(double encoded);
/// Its inverse: linear → encoded (0..1 in, 0..1 out).
double delinearized(double linear);

LinearRgb linearRgbFromArgb(Argb argb);
/// An opaque colour; components are clamped into 0..1 and rounded to the nearest
/// 8-bit code.
Argb argbFromLinearRgb(const LinearRgb& rgb);

/// Whether every component lies within 0..1, allowing `tolerance` either side.
bool isInSrgbGamut(const LinearRgb& rgb, double tolerance = 1e-9);

Xyz xyzFromLinearRgb(const LinearRgb& rgb);
LinearRgb linearRgbFromXyz(const Xyz& xyz);

Lab labFromXyz(const Xyz& xyz);
Xyz xyzFromLab(const Lab& lab);
Lab labFromArgb(Argb argb);
Argb argbFromLab(const Lab& lab);

/// L* (0..100) of a relative luminance Y (0..1), and back.
double lstarFromY(double y);
double yFromLstar(double lstar);
/// The colour's L*, its tone.
double lstarFromArgb(Argb argb);

Oklab oklabFromLinearRgb(const LinearRgb& rgb);
LinearRgb linearRgbFromOklab(const Oklab& oklab);
Oklab oklabFromArgb(Argb argb);
OklabCones oklabConesFromOklab(const Oklab& oklab);

/// Chroma and hue of a colour's (a, b) pair; the hue of a grey (chroma 0) is 0.
Polar polarOf(const Lab& lab);
Polar polarOf(const Oklab& oklab);
/// The colour of a lightness, chroma and hue.
Lab labFromPolar(double lstar, const Polar& polar);
Oklab oklabFromPolar(double lightness, const Polar& polar);

/// Hue normalised into 0 <= hue < 360.
double normalizedHue(double degrees);
/// The angle between two hues, 0..180.
double hueDistance(double first, double second);

/// WCAG relative luminance (the Y of the colour).
double relativeLuminance(Argb argb);
/// WCAG contrast ratio of two opaque colours, 1..21, symmetric.
double contrastRatio(Argb first, Argb second);

} // namespace harnox::color
