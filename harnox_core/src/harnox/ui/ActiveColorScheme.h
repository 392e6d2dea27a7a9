#pragma once

#include "harnox/state/ProviderContainer.h"
#include "harnox/ui/ColorScheme.h"

namespace harnox {

/// The colours the interface shows right now, as a state entry. The app root
/// publishes here the scheme of the look in force (light or dark, by the theme
/// mode and the system's preference), and every step of the animated change
/// between the two, right after giving it to the application's style and
/// palette. Widgets take their colours from there (see currentColorScheme);
/// this entry serves code that watches the look without painting.
class ActiveColorSchemeController : public state::Notifier<ColorScheme> {
public:
    void show(const ColorScheme& scheme) { setState(scheme); }

protected:
    ColorScheme build() override;
};

extern const state::NotifierProvider<ActiveColorSchemeController> activeColorSchemeProvider;

/// The scheme of the maker's seed for `brightness`, computed once per process.
const ColorScheme& harnoxColorScheme(Brightness brightness);

} // namespace harnox
