#pragma once

#include <QFont>

namespace harnox {

/// One text style: a size in logical pixels, a weight and extra space between
/// letters in pixels (0: the font's own spacing).
struct TextStyle {
    int pixelSize = 14;
    QFont::Weight weight = QFont::Normal;
    double letterSpacing = 0;

    /// The same style at another weight, as for a bold figure in a body style.
    constexpr TextStyle withWeight(QFont::Weight newWeight) const
    {
        return {pixelSize, newWeight, letterSpacing};
    }

    /// The same style with other letter spacing.
    constexpr TextStyle withLetterSpacing(double pixels) const { return {pixelSize, weight, pixels}; }

    friend constexpr bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// The theme's type scale: five roles in three sizes. Sizes and weights are the
/// toolkit's default typography; the label styles carry its letter spacing,
/// the others are drawn at the font's own spacing.
namespace typeScale {
inline constexpr TextStyle displayLarge{57};
inline constexpr TextStyle displayMedium{45};
inline constexpr TextStyle displaySmall{36};
inline constexpr TextStyle headlineLarge{32};
inline constexpr TextStyle headlineMedium{28};
inline constexpr TextStyle headlineSmall{24};
inline constexpr TextStyle titleLarge{22};
inline constexpr TextStyle titleMedium{16, QFont::Medium};
inline constexpr TextStyle titleSmall{14, QFont::Medium};
inline constexpr TextStyle bodyLarge{16};
inline constexpr TextStyle bodyMedium{14};
inline constexpr TextStyle bodySmall{12};
inline constexpr TextStyle labelLarge{14, QFont::Medium, 0.1};
inline constexpr TextStyle labelMedium{12, QFont::Medium, 0.5};
inline constexpr TextStyle labelSmall{11, QFont::Medium, 0.5};
} // namespace typeScale

/// The text styles of the frame's own parts, each a role of the type scale.
namespace frameText {
/// The product's name in the header bar.
inline constexpr TextStyle appName = typeScale::titleLarge;
/// The version line beside it.
inline constexpr TextStyle appVersion = typeScale::bodySmall;
/// The footer's feedback strip.
inline constexpr TextStyle footer = typeScale::labelSmall;
/// A section title (HarnoxSectionHeader): the medium label, bold and spaced a little wider.
inline constexpr TextStyle sectionHeader = typeScale::labelMedium.withWeight(QFont::Bold).withLetterSpacing(0.8);
/// The About dialog: the product's name, its body lines, the legal line.
inline constexpr TextStyle aboutName = typeScale::headlineSmall;
inline constexpr TextStyle aboutBody = typeScale::bodyMedium;
inline constexpr TextStyle aboutLegal = typeScale::bodySmall;
} // namespace frameText

/// `base` in `style`: its size and weight, and its letter spacing where the
/// style has one (else the base's). The family and its fallbacks stay, so texts
/// in any script still find their glyphs.
QFont textFont(const QFont& base, const TextStyle& style);

} // namespace harnox
