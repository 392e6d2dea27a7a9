#pragma once

#include "pelloro/logic/SwitchDiagnostics.h"
#include "harnox/state/ProviderContainer.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QSlider;
class QTableView;

namespace harnox {
class HarnoxSectionHeader;
}

namespace pelloro {

class AppStrings;
class DiagnosticsPressArea;
class EventLogModel;

/// The switch diagnostics in a window of their own, beside the test screen and
/// without touching its figures: a press area, per button the presses,
/// releases, hold times, shortest gap, chatter and a verdict in plain words, the
/// wheel's notches and reversals, the bounce window (kept in the settings), and
/// the event log with Clear and Export.
///
/// Input is recorded as it comes; the figures and the log are brought up to
/// date at most every `refreshMs`, so a flood of events costs one refresh per
/// period, not one per event; a closed (hidden) window does not refresh.
class SwitchDiagnosticsWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int refreshMs = 50;

    explicit SwitchDiagnosticsWindow(harnox::state::ProviderContainer& container, QWidget* parent = nullptr);
    ~SwitchDiagnosticsWindow() override;

    const SwitchDiagnostics& diagnostics() const { return *_run; }
    DiagnosticsPressArea* pressArea() const { return _pressArea; }
    QTableView* logView() const { return _logView; }
    /// Writes the log to `path` (JSON for a ".json" name, CSV otherwise), whole or
    /// not at all, and shows the outcome in the status line. True when written.
    bool exportTo(const QString& path);
    /// Brings the figures and the log up to date now.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void _applyTexts();
    void _applyColors();
    void _setBounceWindow(int ms);
    void _chooseExportFile();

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
    const AppStrings* _strings = nullptr;
    /// The app's run, shared with every window shown for it.
    std::shared_ptr<SwitchDiagnostics> _run;
    SwitchDiagnostics& _diagnostics;
    std::uint64_t _shownRevision = ~std::uint64_t{0};

    DiagnosticsPressArea* _pressArea = nullptr;
    std::array<QLabel*, 6> _buttonColumns{};
    std::array<ButtonRow, allSwitchButtons.size()> _rows{};
    harnox::HarnoxSectionHeader* _wheelHeader = nullptr;
    std::array<QLabel*, 5> _wheelColumns{};
    std::array<QLabel*, 5> _wheelValues{};
    QLabel* _bounceLabel = nullptr;
    QSlider* _bounceSlider = nullptr;
    harnox::HarnoxSectionHeader* _logHeader = nullptr;
    EventLogModel* _logModel = nullptr;
    QTableView* _logView = nullptr;
    QPushButton* _clearButton = nullptr;
    QPushButton* _exportButton = nullptr;
    QLabel* _status = nullptr;
    QLabel* _linuxNote = nullptr;
    QTimer _refreshTimer;

    harnox::state::Subscription _stringsSubscription;
    harnox::state::Subscription _schemeSubscription;
};

} // namespace pelloro
