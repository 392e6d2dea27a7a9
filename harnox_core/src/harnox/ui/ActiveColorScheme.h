#pragma once

#include "harnox/state/ProviderContainer.h"
#include "harnox/ui/ColorScheme.h"

namespace harnox {

/// The colours the interface shows right now. The app root publishes here the
/// scheme of the look in force (light or dark, by the theme mode and the system's
/// preference), and every step of the animated change between the two; widgets
/// that paint their own colours take them from here and repaint on every change.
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
