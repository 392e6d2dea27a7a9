#pragma once

#include "pelloro/logic/ZelState.h"
#include "harnox/platform/WallClock.h"
#include "pelloro/ui/InputEventTime.h"
#include "harnox/state/ProviderContainer.h"
#include "harnox/ui/ColorScheme.h"

#include <QRectF>
#include <QStaticText>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>

class QPainter;
class QRegion;
class QVariantAnimation;

namespace pelloro {

class AppStrings;

/// The pad the user presses mouse buttons on. Every new press of the left, right or
/// middle button inside its panel is recorded by the test controller and flashes
/// the panel for 90 ms; the panel shows the presses of the last second in large
/// digits, repainted every 500 ms so that the figure falls back when the presses
/// stop.
///
/// A press counts only when it starts a press sequence: while one button is held,
/// pressing a second brings nothing new. When one event carries several buttons
/// (a pen touching down with its barrel button held), left wins over right, right
/// over middle; back, forward and other buttons count as nothing and do not flash.
/// Touch and pen contacts arrive as left presses, synthesised by Qt.
class ClickArea : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)

public:
    /// Room around the panel that is not the pad's.
    static constexpr int margin = 24;
    static constexpr int flashMs = 90;
    static constexpr int refreshMs = 500;

    explicit ClickArea(harnox::state::ProviderContainer& container, QWidget* parent = nullptr);
    ~ClickArea() override;

    /// Whether the press flash is on.
    bool pressed() const { return _pressed; }
    /// The presses of the last second at the wall clock's present time: the figure
    /// the next paint shows.
    std::int64_t figure() const;
    /// The part of the pad that takes presses and shows the figure.
    QRectF panelRect() const;
    /// The caption under the figure and the hint under it, in the current language.
    QString caption() const;
    QString hint() const;
    /// Whether the periodic repaint runs (from showing until hiding).
    bool refreshing() const { return _refreshTimer.isActive(); }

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
    void _onPointerDown(Qt::MouseButtons buttons, std::int64_t timeMs);
    void _setPressed(bool pressed);
    void _refresh();
    /// The panel in whole pixels (the margin is whole pixels).
    QRect _panelArea() const;
    /// The margin in the window's background and the panel in its current look.
    void _paintPanel(QPainter& painter, const QRegion& dirty, const QRect& panel);
    /// The figure, the caption and the hint, centred in the panel.
    void _paintTexts(QPainter& painter, const QRect& panel);
    /// Lays out the caption and the hint for `width` (kept until the texts, the
    /// font or the width change).
    void _layoutTexts(double width);

    harnox::state::ProviderContainer& _container;
    std::shared_ptr<const harnox::WallClock> _clock;
    /// Presses are timed by their input events, not by when they are handled.
    InputEventTime _eventTime;
    ZelState _state;
    const AppStrings* _strings = nullptr;
    harnox::ColorScheme _scheme;

    bool _pressed = false;
    /// 0 shows the resting look, 1 the pressed look; animated between the two.
    double _flashLevel = 0.0;
    QVariantAnimation* _flashAnimation = nullptr;
    QTimer _refreshTimer;
    /// The buttons this pad last saw held, to tell a new press from an added button.
    Qt::MouseButtons _heldButtons;
    std::int64_t _shownFigure = -1;
    /// Where the figure was last painted: a new figure repaints only this.
    QRect _figureArea;
    QStaticText _caption;
    QStaticText _hint;
    double _textWidth = -1;
    QFont _textFont;
    QFont _figureFont;
    double _figureHeight = 0;

    harnox::state::Subscription _stateSubscription;
    harnox::state::Subscription _stringsSubscription;
    harnox::state::Subscription _schemeSubscription;
};

} // namespace pelloro
