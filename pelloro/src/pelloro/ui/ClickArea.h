#pragma once

#include "harnox/platform/TickSource.h"
#include "harnox/platform/WallClock.h"
#include "harnox/state/ProviderContainer.h"
#include "pelloro/logic/PressSequence.h"
#include "pelloro/logic/ZelState.h"
#include "pelloro/ui/InputEventTime.h"
#include "pelloro/ui/PadTexts.h"

#include <QRectF>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <memory>

namespace pelloro {

class AppStrings;
class PadFlash;

/// The pad the user presses mouse buttons on. Every new press of the left, right or
/// middle button inside its panel is recorded by the test controller and flashes
/// the panel for 90 ms; the panel shows the presses of the last second in large
/// digits, repainted every 500 ms so that the figure falls back when the presses
/// stop.
///
/// A press counts only when it starts a press sequence (PressSequence): while one
/// button is held, pressing a second brings nothing new. When one event carries
/// several buttons (a pen touching down with its barrel button held), left wins
/// over right, right over middle; back, forward and other buttons count as nothing
/// and do not flash (countedButton). Touch and pen contacts arrive as left presses,
/// synthesised by Qt.
///
/// Colours are read from the theme when the pad paints; the flash and the refresh
/// follow the interface's tick source.
class ClickArea : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)

public:
    /// Room around the panel that is not the pad's.
    static constexpr int margin = 24;
    static constexpr std::chrono::milliseconds refreshInterval{500};

    explicit ClickArea(harnox::state::ProviderContainer& container, QWidget* parent = nullptr);
    ~ClickArea() override;

    /// Whether the press flash is on.
    bool pressed() const;
    /// The presses of the last second at the wall clock's present time: the figure
    /// the next paint shows.
    std::int64_t figure() const;
    /// The part of the pad that takes presses and shows the figure.
    QRectF panelRect() const;
    /// The caption under the figure and the hint under it, in the current language.
    QString caption() const;
    QString hint() const;
    /// Whether the periodic repaint runs (from showing until hiding).
    bool refreshing() const { return _refreshTicker.isActive(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The press flash went on or off.
    void pressedChanged(bool pressed);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool _showsFocusRing() const;
    void _handlePress(const QMouseEvent& event);
    void _refresh();
    /// The panel in whole pixels (the margin is whole pixels).
    QRect _panelArea() const;

    harnox::state::ProviderContainer& _container;
    std::shared_ptr<const harnox::WallClock> _clock;
    std::shared_ptr<harnox::TickSource> _ticks;
    /// Presses are timed by their input events, not by when they are handled.
    InputEventTime _eventTime;
    ZelState _state;
    const AppStrings* _strings = nullptr;

    PressSequence _sequence;
    PadFlash* _flash = nullptr;
    harnox::Ticker _refreshTicker;
    std::int64_t _shownFigure = -1;
    /// Where the figure was last painted: a new figure repaints only this.
    QRect _figureArea;
    PadTexts _texts;

    harnox::state::Subscription _stateSubscription;
    harnox::state::Subscription _stringsSubscription;
};

} // namespace pelloro
