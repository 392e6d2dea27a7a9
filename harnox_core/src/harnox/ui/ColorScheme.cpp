#include "harnox/ui/ColorScheme.h"

#include "harnox/ui/SchemePalettes.h"

namespace harnox {

ColorScheme colorSchemeFromSeed(Argb seed, Brightness brightness)
{
    const SchemePalettes palettes = SchemePalettes::fromSeed(seed);
    const bool dark = brightness == Brightness::dark;
    // Tones are CIE L*: pairs that carry text sit 60 or more apart (at least
    // 4.5:1 whatever the hue); the surfaces step by a few tones so that stacked
    // containers stay distinguishable.
    const auto pick = [dark](const TonalPalette& palette, int lightTone, int darkTone) {
        return palette.tone(dark ? darkTone : lightTone);
    };

    ColorScheme scheme;
    scheme.brightness = brightness;

    scheme.primary = pick(palettes.primary, 40, 80);
    scheme.onPrimary = pick(palettes.primary, 100, 20);
    scheme.primaryContainer = pick(palettes.primary, 90, 30);
    scheme.onPrimaryContainer = pick(palettes.primary, 10, 90);

    scheme.secondary = pick(palettes.secondary, 40, 80);
    scheme.onSecondary = pick(palettes.secondary, 100, 20);
    scheme.secondaryContainer = pick(palettes.secondary, 90, 30);
    scheme.onSecondaryContainer = pick(palettes.secondary, 10, 90);

    scheme.tertiary = pick(palettes.tertiary, 40, 80);
    scheme.onTertiary = pick(palettes.tertiary, 100, 20);
    scheme.tertiaryContainer = pick(palettes.tertiary, 90, 30);
    scheme.onTertiaryContainer = pick(palettes.tertiary, 10, 90);

    scheme.error = pick(palettes.error, 40, 80);
    scheme.onError = pick(palettes.error, 100, 20);
    scheme.errorContainer = pick(palettes.error, 90, 30);
    scheme.onErrorContainer = pick(palettes.error, 10, 90);

    scheme.surface = pick(palettes.neutral, 98, 6);
    scheme.surfaceContainerLowest = pick(palettes.neutral, 100, 4);
    scheme.surfaceContainerLow = pick(palettes.neutral, 96, 10);
    scheme.surfaceContainer = pick(palettes.neutral, 94, 12);
    scheme.surfaceContainerHigh = pick(palettes.neutral, 92, 17);
    scheme.surfaceContainerHighest = pick(palettes.neutral, 90, 22);
    scheme.onSurface = pick(palettes.neutral, 10, 90);
    scheme.onSurfaceVariant = pick(palettes.neutralVariant, 30, 80);

    // Outline also colours muted text (the version line, the footer) on the
    // surface and the lowest and low containers. Tone 50 would fall just short of
    // 4.5:1 against white and tone-96 containers in the light look; 45 clears it.
    scheme.outline = pick(palettes.neutralVariant, 45, 60);
    scheme.outlineVariant = pick(palettes.neutralVariant, 80, 30);
    return scheme;
}

const ColorScheme& harnoxColorScheme(Brightness brightness)
{
    // Both schemes are constants of the program; generating one costs a few
    // milliseconds, so each is made once, on first use.
    static const ColorScheme light = colorSchemeFromSeed(harnoxSeedColor, Brightness::light);
    static const ColorScheme dark = colorSchemeFromSeed(harnoxSeedColor, Brightness::dark);
    return brightness == Brightness::dark ? dark : light;
}

} // namespace harnox
