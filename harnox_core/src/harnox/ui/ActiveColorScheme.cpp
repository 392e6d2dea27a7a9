#include "harnox/ui/ActiveColorScheme.h"

namespace harnox {

const ColorScheme& harnoxColorScheme(Brightness brightness)
{
    // Both schemes are constants of the program; generating one costs a few
    // milliseconds, so each is made once, on first use.
    static const ColorScheme light = colorSchemeFromSeed(harnoxSeedColor, Brightness::light);
    static const ColorScheme dark = colorSchemeFromSeed(harnoxSeedColor, Brightness::dark);
    return brightness == Brightness::dark ? dark : light;
}

ColorScheme ActiveColorSchemeController::build()
{
    return harnoxColorScheme(Brightness::light);
}

const state::NotifierProvider<ActiveColorSchemeController> activeColorSchemeProvider("activeColorSchemeProvider");

} // namespace harnox
