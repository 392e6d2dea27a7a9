#pragma once

#include "pelloro/input/LiveInput.h"
#include "pelloro/sensor/SensorCheckRun.h"
#include "harnox/state/ProviderContainer.h"

#include "harnox/platform/TickSource.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTabWidget;

namespace pelloro {

class AppStrings;
class CpiPage;
class ReportRatePage;
class SourcePage;

/// The sensor check in a window of its own: over its tabs the line that says
/// which source Pelloro reads and what its times mean (and a problem in one
/// sentence: unplugged, no permission); the tabs Report rate, CPI and Source;
/// under them Start/Stop, Clear, Open recording and Export with a status line.
///
/// It reads the app's live input service while it is open, so it measures from
/// the moment it opens; closed, it lets the source go (and opened again, it
/// starts a new run). A recording opened in it is analysed as if it were live,
/// until Start returns to the live source. What comes is added at once; the
/// window's graphs are brought up to date at most every `refreshInterval` (on the
/// interface's tick source), its figures
/// every `figuresEveryFrames` of those, and only while it is visible.
class SensorCheckWindow : public QWidget, private input::LiveInputListener {
    Q_OBJECT

public:
    static constexpr harnox::TickSource::Duration refreshInterval{33};
    /// The figures and texts are brought up to date every this many frames
    /// (five times a second), the graphs at every frame.
    static constexpr int figuresEveryFrames = 6;

    explicit SensorCheckWindow(harnox::state::ProviderContainer& container, QWidget* parent = nullptr);
    ~SensorCheckWindow() override;

    const sensor::SensorCheckRun& run() const { return *_run; }
    ReportRatePage* ratePage() const { return _ratePage; }
    CpiPage* cpiPage() const { return _cpiPage; }
    QTabWidget* tabs() const { return _tabs; }
    /// Brings everything shown up to date now.
    void refresh();
    /// Writes the kept reports with every device's figures to `path` (JSON for a
    /// ".json" name, CSV otherwise), whole or not at all, and shows the outcome
    /// in the status line. True when written.
    bool exportTo(const QString& path);
    /// Shows the recording at `path` instead of the live source, analysed as if
    /// it came live; a file that gives none leaves the window as it was and says
    /// why in the status line. True when shown.
    bool openRecording(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void sourceChanged() override;
    void reportsArrived(const input::ReportBatch& batch) override;

    void _tick();
    void _applyTexts();
    void _startOrStop();
    void _chooseExportFile();
    void _chooseRecording();
    void _clear();
    void _setStatus(const QString& text, bool failure);
    QString _sourceText() const;

    harnox::state::ProviderContainer& _container;
    const AppStrings* _strings = nullptr;
    const std::shared_ptr<harnox::TickSource> _ticks;
    std::shared_ptr<input::LiveInput> _live;
    input::LiveInput::Use _use;
    std::uint64_t _generation = 0;
    std::unique_ptr<sensor::SensorCheckRun> _run = std::make_unique<sensor::SensorCheckRun>();
    /// The name of the recording shown instead of the live source.
    std::optional<QString> _recording;
    std::uint64_t _shownRevision = ~std::uint64_t{0};
    std::uint64_t _lostShown = 0;
    std::uint64_t _frames = 0;

    QLabel* _sourceLine = nullptr;
    QPushButton* _howTo = nullptr;
    QLabel* _problem = nullptr;
    QTabWidget* _tabs = nullptr;
    ReportRatePage* _ratePage = nullptr;
    CpiPage* _cpiPage = nullptr;
    SourcePage* _sourcePage = nullptr;
    QPushButton* _startStop = nullptr;
    QPushButton* _clearButton = nullptr;
    QPushButton* _openButton = nullptr;
    QPushButton* _exportButton = nullptr;
    QLabel* _status = nullptr;
    bool _statusFailure = false;
    harnox::Ticker _refreshTicker;

    harnox::state::Subscription _stringsSubscription;
};

} // namespace pelloro
