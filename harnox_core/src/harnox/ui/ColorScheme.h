#pragma once

#include "harnox/ui/Argb.h"
#include "harnox/ui/Brightness.h"

namespace harnox {

/// The maker's brand colour, the seed of both themes.
inline constexpr Argb harnoxSeedColor(0xFF3D5AFE);

/// The colours of one look, by role. Every colour is opaque. A role and its
/// "on" role (text and icons drawn on it) contrast by at least 4.5:1, and so do
/// onSurface and outline on the surfaces. Replaced whole, never changed.
struct ColorScheme {
    Brightness brightness = Brightness::light;

    Argb primary;
    Argb onPrimary;
    Argb primaryContainer;
    Argb onPrimaryContainer;

    Argb secondary;
    Argb onSecondary;
    Argb secondaryContainer;
    Argb onSecondaryContainer;

    Argb tertiary;
    Argb onTertiary;
    Argb tertiaryContainer;
    Argb onTertiaryContainer;

    Argb error;
    Argb onError;
    Argb errorContainer;
    Argb onErrorContainer;

    Argb surface;
    Argb surfaceContainerLowest;
    Argb surfaceContainerLow;
    Argb surfaceContainer;
    Argb surfaceContainerHigh;
    Argb surfaceContainerHighest;
    Argb onSurface;
    Argb onSurfaceVariant;

    /// Borders that must be seen, and muted text.
    Argb outline;
    /// Decorative borders and dividers.
    Argb outlineVariant;

    friend bool operator==(const ColorScheme&, const ColorScheme&) = default;
};

/// The complete scheme of a seed colour for the given brightness: the roles are
/// tones of the seed's palettes (see SchemePalettes), and the two brightnesses
/// take the same roles from the same palettes at different tones.
ColorScheme colorSchemeFromSeed(Argb seed, Brightness brightness);

/// The scheme of the maker's seed for `brightness`, computed once per process.
const ColorScheme& harnoxColorScheme(Brightness brightness);

} // namespace harnox
