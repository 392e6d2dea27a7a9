/*
 * Moves the application's look from the colours in force to a target, at once or frame by frame.
 * For an animated change, moveTo records the starting colours and time and starts the ticker,
 * which calls _step. Each step works out the mix from the clock and hands it to _show, and the
 * last one stops the ticker.
 */
#include "harnox/app/widgets/ThemeTransition.h"

#include "harnox/ui/ColorScheme.h"
#include "harnox/ui/ColorSchemeLerp.h"
#include "harnox/ui/widgets/HarnoxTheme.h"
#include "harnox/ui/widgets/ThemeColors.h"

#include <QApplication>

#include <algorithm>

namespace harnox {
namespace {

using namespace std::chrono_literals;

// Length of the change, and the time between two of its frames.
constexpr TickSource::Duration changeLength = 200ms;
constexpr TickSource::Duration frameInterval = 16ms;

} // namespace

ThemeTransition::ThemeTransition(std::shared_ptr<TickSource> ticks) : _ticks(std::move(ticks))
{
}

ThemeTransition::~ThemeTransition() = default;

void ThemeTransition::moveTo(const ColorScheme& target, bool animate)
{
    if (_frames.isActive() && _to == target) {
        return;
    }
    const ColorScheme current = currentColorScheme();
    _frames.stop();
    _to = target;
    if (!animate || current == target) {
        _show(target, true);
        return;
    }
    _from = current;
    _started = _ticks->now();
    _frames = _ticks->every(frameInterval, [this] { _step(); });
}

void ThemeTransition::_step()
{
    // At 100 ms t is 0.5, an even mix. A late frame at 230 ms gives 1.15, capped to 1, so the
    // exact target is shown and the change ends.
    const double t = std::min(1.0, double((_ticks->now() - _started).count()) / double(changeLength.count()));
    const bool done = t >= 1.0;
    _show(done ? _to : lerpColorScheme(_from, _to, t), done);
    if (done) {
        _frames.stop();
    }
}

void ThemeTransition::_show(const ColorScheme& scheme, bool settled)
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        HarnoxTheme theme = scheme.brightness == Brightness::dark ? HarnoxTheme::dark() : HarnoxTheme::light();
        theme.scheme = scheme;
        // Frames on the way set only the palette; the full apply is kept for the final scheme.
        if (settled) {
            theme.apply(*app);
        } else {
            theme.applyPalette(*app);
        }
    }
}

} // namespace harnox
