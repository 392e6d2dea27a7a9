#pragma once

#include "harnox/state/ProviderContainer.h"

#include <QWidget>

#include <memory>

namespace pelloro {

/// The column beside the pad: press counts per button and in total, clicks per
/// second now and at the peak, the last gap with the double-click verdict, the
/// threshold slider, a short explanation and the reset button. It keeps nothing of
/// its own: every figure comes from the test state and is set anew whenever the
/// state or the language changes; its colours are roles of the theme's scheme,
/// which follow every change of the look by themselves. Between those changes the
/// current clicks-per-second figure keeps the value of the latest change (the pad
/// shows the live one).
class ControlPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int panelWidth = 340;

    explicit ControlPanel(harnox::state::ProviderContainer& container, QWidget* parent = nullptr);
    ~ControlPanel() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Parts;

    /// Texts and figures from the test state and the language.
    void _showState();
    /// Fonts and the texts' colour roles.
    void _applyLook();

    harnox::state::ProviderContainer& _container;
    std::unique_ptr<Parts> _parts;
    harnox::state::Subscription _stateSubscription;
    harnox::state::Subscription _stringsSubscription;
};

} // namespace pelloro
