#pragma once

#include "harnox/platform/TickSource.h"
#include "harnox/ui/ColorScheme.h"

#include <memory>

namespace harnox {

/// Puts a look in force, at once or over 200 ms through mixed schemes. The look
/// goes to the application's style and palette, from which every widget of
/// every window takes its colours (the style draws from the scheme when it
/// paints; widgets read the roles the palette lacks through currentColorScheme),
/// so each step of a change is a repaint, with no restyling.
///
/// The frames come from `ticks`, each showing the mix for the time that has
/// passed, so a late frame never slows the change; the last settles on the
/// target. A new target during a change starts from the colours on screen.
class ThemeTransition {
public:
    explicit ThemeTransition(std::shared_ptr<TickSource> ticks);
    ~ThemeTransition();
    ThemeTransition(const ThemeTransition&) = delete;
    ThemeTransition& operator=(const ThemeTransition&) = delete;

    /// Moves to `target`: over 200 ms with `animate`, else at once. Moving to the
    /// target already on its way changes nothing.
    void moveTo(const ColorScheme& target, bool animate);

private:
    void _show(const ColorScheme& scheme, bool settled);
    void _step();

    std::shared_ptr<TickSource> _ticks;
    Ticker _frames;
    TickSource::Duration _started{0};
    ColorScheme _from;
    ColorScheme _to;
};

} // namespace harnox
