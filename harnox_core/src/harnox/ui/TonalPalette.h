#pragma once

#include "harnox/ui/Argb.h"

namespace harnox {

/// A family of colours that share one hue and one chroma and differ in tone.
/// Tone is CIE L* (0 black … 100 white), so a tone difference predicts the
/// luminance contrast of two colours whatever their hue. Hue and chroma are
/// Oklab's, whose hue lines keep a colour's look from dark to light.
///
///     TonalPalette blues(265.0, 0.12);
///     Argb container = blues.tone(90); // a pale blue of L* 90
class TonalPalette {
public:
    /// `hue` in degrees (any angle, normalised); `chroma` is the Oklab chroma the
    /// palette aims for (negative or NaN counts as 0, a grey palette).
    TonalPalette(double hue, double chroma);

    /// The palette of a colour's own hue and chroma.
    static TonalPalette fromArgb(Argb argb);

    double hue() const { return _hue; }
    double chroma() const { return _chroma; }

    /// The opaque colour whose L* is `tone` (clamped to 0..100; NaN gives black),
    /// with the palette's hue and its chroma, reduced as little as needed to fit
    /// into sRGB at that tone. Tone 0 is black and 100 white for every palette.
    Argb tone(double tone) const;

private:
    double _hue;
    double _chroma;
};

} // namespace harnox
