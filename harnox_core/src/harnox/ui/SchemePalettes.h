#pragma once

#include "harnox/ui/Argb.h"
#include "harnox/ui/TonalPalette.h"

namespace harnox {

/// The tonal palettes a colour scheme draws all its roles from. They depend on
/// the seed colour alone: the light and the dark scheme of one seed use the same
/// palettes and differ only in the tones they take from them.
struct SchemePalettes {
    TonalPalette primary;
    TonalPalette secondary;
    TonalPalette tertiary;
    TonalPalette neutral;
    TonalPalette neutralVariant;
    TonalPalette error;

    /// The palettes of a seed: all but the error palette keep the seed's hue
    /// (tertiary turned 60 degrees from it) and take a fixed chroma each, so a
    /// vivid seed gives a calm scheme and any seed of one hue gives the same
    /// scheme. Alpha of the seed is ignored.
    static SchemePalettes fromSeed(Argb seed);
};

} // namespace harnox
