#include "harnox/ui/ColorMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace harnox::color {
namespace {

using Vec3 = std::array<double, 3>;
using Matrix3 = std::array<Vec3, 3>;

constexpr Vec3 apply(const Matrix3& m, const Vec3& v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

constexpr Matrix3 inverse(const Matrix3& m)
{
    const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    return {{
        {c00 / det, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det, (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det},
        {c01 / det, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det, (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det},
        {c02 / det, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det, (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det},
    }};
}

// XYZ of a chromaticity (x, y) at Y = 1.
constexpr Vec3 xyzOfChromaticity(double x, double y)
{
    return {x / y, 1.0, (1.0 - x - y) / y};
}

// sRGB is defined by its primaries and its D65 white point; the matrix to XYZ
// follows from them: each primary's column is scaled so that R = G = B = 1 gives
// the white. Deriving it (rather than writing rounded published figures) keeps
// the forward and inverse matrices exact inverses, so 8-bit colours survive a
// round trip, and makes white land exactly on L* = 100, a* = b* = 0.
constexpr Vec3 d65White = xyzOfChromaticity(0.3127, 0.3290);

constexpr Matrix3 srgbToXyz()
{
    const Vec3 red = xyzOfChromaticity(0.64, 0.33);
    const Vec3 green = xyzOfChromaticity(0.30, 0.60);
    const Vec3 blue = xyzOfChromaticity(0.15, 0.06);
    const Matrix3 primaries = {{{red[0], green[0], blue[0]}, {red[1], green[1], blue[1]}, {red[2], green[2], blue[2]}}};
    const Vec3 scale = apply(inverse(primaries), d65White);
    Matrix3 result{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            result[row][column] = primaries[row][column] * scale[column];
        }
    }
    return result;
}

constexpr Matrix3 linearRgbToXyz = srgbToXyz();
constexpr Matrix3 xyzToLinearRgb = inverse(linearRgbToXyz);

// Oklab's defining matrices: linear sRGB to cone-like responses, and the
// cube-rooted responses to (L, a, b).
constexpr Matrix3 linearRgbToLms = {{
    {0.4122214708, 0.5363325363, 0.0514459929},
    {0.2119034982, 0.6806995451, 0.1073969566},
    {0.0883024619, 0.2817188376, 0.6299787005},
}};
constexpr Matrix3 lmsToOklab = {{
    {0.2104542553, 0.7936177850, -0.0040720468},
    {1.9779984951, -2.4285922050, 0.4505937099},
    {0.0259040371, 0.7827717662, -0.8086757660},
}};
constexpr Matrix3 lmsToLinearRgb = inverse(linearRgbToLms);
constexpr Matrix3 oklabToLms = inverse(lmsToOklab);

// CIELAB's constants in their exact rational form.
constexpr double labEpsilon = 216.0 / 24389.0;
constexpr double labKappa = 24389.0 / 27.0;

double labF(double t)
{
    return t > labEpsilon ? std::cbrt(t) : (labKappa * t + 16.0) / 116.0;
}

double labFInverse(double u)
{
    const double cube = u * u * u;
    return cube > labEpsilon ? cube : (116.0 * u - 16.0) / labKappa;
}

double encodedChannel(double linear)
{
    if (!(linear > 0.0)) {
        return 0.0;
    }
    return delinearized(std::min(linear, 1.0));
}

int eightBit(double encoded)
{
    return static_cast<int>(std::lround(encoded * 255.0));
}

Polar polarOfAb(double a, double b)
{
    const double chroma = std::hypot(a, b);
    if (chroma == 0.0) {
        return {0.0, 0.0};
    }
    return {chroma, normalizedHue(std::atan2(b, a) * 180.0 / std::numbers::pi)};
}

std::array<double, 2> abOfPolar(const Polar& polar)
{
    const double radians = polar.hue * std::numbers::pi / 180.0;
    return {polar.chroma * std::cos(radians), polar.chroma * std::sin(radians)};
}

} // namespace

double linearized(double encoded)
{
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double delinearized(double linear)
{
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

LinearRgb linearRgbFromArgb(Argb argb)
{
    return {linearized(argb.red() / 255.0), linearized(argb.green() / 255.0), linearized(argb.blue() / 255.0)};
}

Argb argbFromLinearRgb(const LinearRgb& rgb)
{
    return Argb::fromRgb(eightBit(encodedChannel(rgb.r)), eightBit(encodedChannel(rgb.g)),
                         eightBit(encodedChannel(rgb.b)));
}

bool isInSrgbGamut(const LinearRgb& rgb, double tolerance)
{
    const auto inside = [tolerance](double v) { return v >= -tolerance && v <= 1.0 + tolerance; };
    return inside(rgb.r) && inside(rgb.g) && inside(rgb.b);
}

Xyz xyzFromLinearRgb(const LinearRgb& rgb)
{
    const Vec3 xyz = apply(linearRgbToXyz, {rgb.r, rgb.g, rgb.b});
    return {xyz[0], xyz[1], xyz[2]};
}

LinearRgb linearRgbFromXyz(const Xyz& xyz)
{
    const Vec3 rgb = apply(xyzToLinearRgb, {xyz.x, xyz.y, xyz.z});
    return {rgb[0], rgb[1], rgb[2]};
}

Lab labFromXyz(const Xyz& xyz)
{
    const double fx = labF(xyz.x / d65White[0]);
    const double fy = labF(xyz.y / d65White[1]);
    const double fz = labF(xyz.z / d65White[2]);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

Xyz xyzFromLab(const Lab& lab)
{
    const double fy = (lab.l + 16.0) / 116.0;
    const double fx = fy + lab.a / 500.0;
    const double fz = fy - lab.b / 200.0;
    return {labFInverse(fx) * d65White[0], yFromLstar(lab.l) * d65White[1], labFInverse(fz) * d65White[2]};
}

Lab labFromArgb(Argb argb)
{
    return labFromXyz(xyzFromLinearRgb(linearRgbFromArgb(argb)));
}

Argb argbFromLab(const Lab& lab)
{
    return argbFromLinearRgb(linearRgbFromXyz(xyzFromLab(lab)));
}

double lstarFromY(double y)
{
    return 116.0 * labF(y) - 16.0;
}

double yFromLstar(double lstar)
{
    // Above L* = 8 the curve is the cube; below it, the straight segment.
    return lstar > labKappa * labEpsilon ? std::pow((lstar + 16.0) / 116.0, 3.0) : lstar / labKappa;
}

double lstarFromArgb(Argb argb)
{
    return lstarFromY(relativeLuminance(argb));
}

Oklab oklabFromLinearRgb(const LinearRgb& rgb)
{
    const Vec3 lms = apply(linearRgbToLms, {rgb.r, rgb.g, rgb.b});
    const Vec3 lab = apply(lmsToOklab, {std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])});
    return {lab[0], lab[1], lab[2]};
}

LinearRgb linearRgbFromOklab(const Oklab& oklab)
{
    const OklabCones root = oklabConesFromOklab(oklab);
    const Vec3 rgb = apply(lmsToLinearRgb, {root.l * root.l * root.l, root.m * root.m * root.m, root.s * root.s * root.s});
    return {rgb[0], rgb[1], rgb[2]};
}

Oklab oklabFromArgb(Argb argb)
{
    return oklabFromLinearRgb(linearRgbFromArgb(argb));
}

OklabCones oklabConesFromOklab(const Oklab& oklab)
{
    const Vec3 root = apply(oklabToLms, {oklab.l, oklab.a, oklab.b});
    return {root[0], root[1], root[2]};
}

Polar polarOf(const Lab& lab)
{
    return polarOfAb(lab.a, lab.b);
}

Polar polarOf(const Oklab& oklab)
{
    return polarOfAb(oklab.a, oklab.b);
}

Lab labFromPolar(double lstar, const Polar& polar)
{
    const auto [a, b] = abOfPolar(polar);
    return {lstar, a, b};
}

Oklab oklabFromPolar(double lightness, const Polar& polar)
{
    const auto [a, b] = abOfPolar(polar);
    return {lightness, a, b};
}

double normalizedHue(double degrees)
{
    if (!std::isfinite(degrees)) {
        return 0.0;
    }
    double hue = std::fmod(degrees, 360.0);
    if (hue < 0.0) {
        hue += 360.0;
    }
    // A tiny negative angle rounds up to exactly 360 above.
    return hue >= 360.0 ? 0.0 : hue;
}

double hueDistance(double first, double second)
{
    const double difference = std::fabs(normalizedHue(first) - normalizedHue(second));
    return std::min(difference, 360.0 - difference);
}

double relativeLuminance(Argb argb)
{
    return xyzFromLinearRgb(linearRgbFromArgb(argb)).y;
}

double contrastRatio(Argb first, Argb second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace harnox::color
