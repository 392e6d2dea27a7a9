#pragma once

#include "harnox/state/ProviderContainer.h"
#include "pelloro/logic/SwitchDiagnosticsRuns.h"

#include <QWidget>

#include <array>

class QLabel;
class QSlider;

namespace harnox {
class HarnoxSectionHeader;
}

namespace pelloro {

class AppStrings;

/// The switch diagnostics' figures of the run shown, beside the press area: per
/// button the presses, releases, hold times (shortest, median, longest), shortest
/// gap and chatter, under them each button's verdict in plain words; the wheel's notches per
/// direction and its reversals (left and right only once the wheel was tilted);
/// and the bounce window the chatter is judged by, kept in the settings.
///
/// Chatter, a reversal and a failing verdict show bold in the theme's error
/// colour; the headings are small and muted. Labels are named by figure and button ("presses-left", "verdict-back").
class SwitchFigures final : public QWidget {
    Q_OBJECT

public:
    SwitchFigures(harnox::state::ProviderContainer& container, SwitchDiagnosticsRuns& runs, QWidget* parent);

    /// Headings in `strings`' language, which `refresh` then also uses.
    void applyTexts(const AppStrings& strings);
    /// Shows what the run shown holds now.
    void refresh();

signals:
    /// The user chose another bounce window (already applied and stored).
    void bounceWindowChanged();

private:
    void _setBounceWindow(int ms);

    struct ButtonRow {
        QLabel* name = nullptr;
        QLabel* presses = nullptr;
        QLabel* releases = nullptr;
        QLabel* hold = nullptr;
        QLabel* gap = nullptr;
        QLabel* chatter = nullptr;
        QLabel* verdict = nullptr;
    };

    harnox::state::ProviderContainer& _container;
    SwitchDiagnosticsRuns& _runs;
    const AppStrings* _strings = nullptr;
    std::array<QLabel*, 6> _buttonColumns{};
    std::array<ButtonRow, allSwitchButtons.size()> _rows{};
    harnox::HarnoxSectionHeader* _wheelHeader = nullptr;
    std::array<QLabel*, 5> _wheelColumns{};
    std::array<QLabel*, 5> _wheelValues{};
    QLabel* _bounceLabel = nullptr;
    QSlider* _bounceSlider = nullptr;
};

} // namespace pelloro
