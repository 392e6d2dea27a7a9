#pragma once

#include "pelloro/input/RawReport.h"
#include "pelloro/sensor/SensorFigures.h"
#include "harnox/state/ProviderContainer.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;

namespace harnox {
class HarnoxSectionHeader;
}

namespace pelloro {

class AppStrings;
class IntervalHistogramView;
class IntervalTraceView;

namespace sensor {
class SensorCheckRun;
}

/// The sensor check's report-rate tab: the device list, the rate of the latest
/// burst of motion in large figures (named "Report rate" for screen readers), the
/// whole run's figures with the guidance under them, and the histogram and live
/// trace of the intervals of the device shown.
class ReportRatePage : public QWidget {
    Q_OBJECT

public:
    /// How far back the live trace reaches (less where the analysis' trace holds
    /// less: 2 s at 8 kHz).
    static constexpr int traceSeconds = 5;

    ReportRatePage(harnox::state::ProviderContainer& container, QWidget* parent = nullptr);

    void applyTexts(const AppStrings& strings);
    /// Shows `run`, figures and graphs; `note` goes first under the figures (why
    /// the run stopped).
    void showRun(const sensor::SensorCheckRun& run, const QString& note);
    /// Brings only the histogram and the trace up to date: between two `showRun`
    /// at the frame rate, as figures that change faster than they can be read
    /// would cost a repaint (and a screen reader's update) each for nothing.
    void showGraphs(const sensor::SensorCheckRun& run);

signals:
    /// The user chose a device in the list.
    void devicePicked(input::DeviceIndex device);

private:
    /// Fonts and scheme roles, which follow every change of the look by themselves.
    void _applyLooks();
    void _showDevices(const sensor::SensorCheckRun& run);
    void _setTraceSeconds(int seconds);
    /// Draws the histogram and the trace; returns the latest interval as shown.
    QString _showGraphs(const sensor::SensorCheckRun& run, std::optional<input::DeviceIndex> device,
                        const std::optional<sensor::DeviceFigures>& figures);

    struct Figure {
        QLabel* caption = nullptr;
        QLabel* value = nullptr;
    };
    enum FigureIndex : std::size_t { nominal, measured, median, jitter, spread, missed, reports, bunched, figureCount };

    const AppStrings* _strings = nullptr;
    harnox::HarnoxSectionHeader* _burstHeader = nullptr;
    QLabel* _rate = nullptr;
    harnox::HarnoxSectionHeader* _devicesHeader = nullptr;
    QListWidget* _devices = nullptr;
    QLabel* _noDevices = nullptr;
    harnox::HarnoxSectionHeader* _runHeader = nullptr;
    std::array<Figure, figureCount> _figures{};
    QLabel* _guidance = nullptr;
    harnox::HarnoxSectionHeader* _histogramHeader = nullptr;
    IntervalHistogramView* _histogram = nullptr;
    harnox::HarnoxSectionHeader* _traceHeader = nullptr;
    IntervalTraceView* _trace = nullptr;
    int _traceSeconds = traceSeconds;
    /// The trace's samples as they are gathered, in a buffer the trace hands back.
    std::vector<sensor::IntervalSample> _samples;
    /// Set while the list is brought up to date, so that only the user's choice picks.
    bool _updatingList = false;
};

} // namespace pelloro
