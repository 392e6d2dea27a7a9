/*
 * Builds the report-rate tab and fills it from a run. applyTexts must come first, since showRun
 * and showGraphs return at once without the strings. showRun writes the device list, the labels
 * and the graphs; showGraphs is the cheaper path between two of those and touches the graphs
 * alone. Both go through _showGraphs, which passes the sample buffer to the trace and gets the
 * earlier one back. A choice in the list leaves as a signal; the page itself never changes the
 * run.
 */
#include "pelloro/ui/sensor/ReportRatePage.h"

#include "harnox/ui/widgets/HarnoxSectionHeader.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"
#include "harnox/ui/widgets/TypeScale.h"
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/l10n/DecimalText.h"
#include "pelloro/l10n/FillIn.h"
#include "pelloro/l10n/SensorWording.h"
#include "pelloro/sensor/SensorCheckRun.h"
#include "pelloro/ui/LabelSlot.h"
#include "pelloro/ui/ScreenText.h"
#include "pelloro/ui/sensor/SensorLabels.h"
#include "pelloro/ui/sensor/IntervalHistogramView.h"
#include "pelloro/ui/sensor/IntervalTraceView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace pelloro {
namespace {

// Shared by the list and the text that takes its place, so the rows below don't move when one
// gives way to the other.
constexpr int deviceListHeight = 66;

} // namespace

ReportRatePage::ReportRatePage(harnox::state::ProviderContainer& container, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("reportRatePage"));
    _burstHeader = new harnox::HarnoxSectionHeader(container, {}, this);
    _rate = namedLabel(QStringLiteral("reportRate"), this);
    _rate->setMinimumWidth(200);
    _devicesHeader = new harnox::HarnoxSectionHeader(container, {}, this);
    _devices = new QListWidget(this);
    _devices->setObjectName(QStringLiteral("deviceList"));
    _devices->setFixedHeight(deviceListHeight);
    _devices->setUniformItemSizes(true);
    // The row is -1 when the list is emptied, and _updatingList is set while _showDevices moves
    // the selection itself; without both checks a refresh could pass for the user's choice. The
    // device is read from the item, as the row number doesn't tell its index.
    connect(_devices, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!_updatingList && row >= 0) {
            emit devicePicked(static_cast<input::DeviceIndex>(_devices->item(row)->data(Qt::UserRole).toUInt()));
        }
    });
    _noDevices = wrappingLabel(QStringLiteral("noDevices"), this);
    _noDevices->setFixedHeight(deviceListHeight);
    _noDevices->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* top = new QGridLayout();
    top->setHorizontalSpacing(20);
    top->setVerticalSpacing(2);
    top->addWidget(_burstHeader, 0, 0);
    // Figures that change at the frame rate sit in slots of their own, so that a
    // new figure repaints the label alone rather than laying out the window again.
    top->addWidget(new LabelSlot(*_rate, this), 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    top->addWidget(_devicesHeader, 0, 1);
    top->addWidget(_devices, 1, 1);
    top->addWidget(_noDevices, 1, 1);
    top->setColumnStretch(1, 1);

    // The whole run's figures, two to a line.
    _runHeader = new harnox::HarnoxSectionHeader(container, {}, this);
    auto* figures = new QGridLayout();
    figures->setHorizontalSpacing(12);
    figures->setVerticalSpacing(3);
    // In the order of FigureIndex, since _figures is filled by position here while showRun reaches
    // the values by those names. Each name becomes the value label's object name, and with Caption
    // added that of its caption.
    const std::array<const char*, figureCount> names = {"nominalRate", "measuredRate", "medianInterval", "jitter",
                                                        "spread",      "missed",       "reports",        "bunched"};
    for (std::size_t i = 0; i < figureCount; ++i) {
        Figure& figure = _figures[i];
        figure.caption = wrappingLabel(QString::fromLatin1(names[i]) + QStringLiteral("Caption"), this);
        figure.value = namedLabel(QString::fromLatin1(names[i]), this);
        figure.value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Each figure takes two columns, and column 2 is the gap between the pairs. Jitter, at
        // index 3, gets row 3 / 2 = 1 and column 1 * 3 = 3, so its value stands in column 4.
        const int row = static_cast<int>(i / 2);
        const int column = static_cast<int>(i % 2) * 3;
        figures->addWidget(figure.caption, row, column);
        figures->addWidget(new LabelSlot(*figure.value, this), row, column + 1);
    }
    figures->setColumnStretch(0, 3);
    figures->setColumnStretch(1, 2);
    figures->setColumnMinimumWidth(2, 8);
    figures->setColumnStretch(3, 3);
    figures->setColumnStretch(4, 2);

    _guidance = wrappingLabel(QStringLiteral("guidance"), this);

    _histogramHeader = new harnox::HarnoxSectionHeader(container, {}, this);
    _histogram = new IntervalHistogramView(this);
    _histogram->setObjectName(QStringLiteral("histogram"));
    _traceHeader = new harnox::HarnoxSectionHeader(container, {}, this);
    _trace = new IntervalTraceView(this);
    _trace->setObjectName(QStringLiteral("trace"));
    auto* graphs = new QGridLayout();
    graphs->setHorizontalSpacing(16);
    graphs->setVerticalSpacing(4);
    graphs->addWidget(_histogramHeader, 0, 0);
    graphs->addWidget(_histogram, 1, 0);
    graphs->addWidget(_traceHeader, 0, 1);
    graphs->addWidget(_trace, 1, 1);
    graphs->setRowStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 10, 0, 0);
    layout->setSpacing(6);
    layout->addLayout(top);
    layout->addWidget(_runHeader);
    layout->addLayout(figures);
    layout->addWidget(new LabelSlot(*_guidance, this));
    // Only the graphs have a stretch here, so the extra height of a taller window goes to them and
    // not to the figures.
    layout->addLayout(graphs, 1);
    _applyLooks();
}

void ReportRatePage::applyTexts(const AppStrings& strings)
{
    // Only the address is kept, and the axis labels below read through it whenever they are
    // called, so the strings must stay alive until another applyTexts replaces them.
    _strings = &strings;
    const SensorTexts& texts = strings.sensor();
    _burstHeader->setTitle(qText(texts.latestBurst));
    _rate->setAccessibleName(qText(texts.rateTab));
    _devicesHeader->setTitle(qText(texts.devicesHeader));
    _devices->setAccessibleName(qText(texts.devicesHeader));
    _noDevices->setText(qText(texts.noDevices));
    _runHeader->setTitle(qText(texts.runHeader));
    const std::array<std::string_view, figureCount> captions = {
        texts.nominalRate, texts.measuredRate, texts.medianInterval, texts.jitter,
        texts.spread,      texts.missed,       texts.reports,        texts.bunched,
    };
    for (std::size_t i = 0; i < figureCount; ++i) {
        _figures[i].caption->setText(qText(captions[i]));
        _figures[i].value->setAccessibleName(qText(captions[i]));
    }
    _histogramHeader->setTitle(qText(texts.histogram));
    _histogram->setAccessibleName(qText(texts.histogram));
    // Written afresh in the new language.
    _traceSeconds = 0;
    // The 0 above gets past the early return for an unchanged number, as _showGraphs never asks
    // for less than 1 second. The full reach stands in the title until the next _showGraphs puts
    // in what the trace holds.
    _setTraceSeconds(traceSeconds);
    const auto label = [this](double ms) { return qText(intervalText(*_strings, ms)); };
    _histogram->setAxisLabel(label);
    _trace->setAxisLabel(label);
}

// Called at the end of the constructor, when all the labels exist. Colours are named as members of
// the scheme and not passed as values, so that they can be looked up again when the scheme
// changes.
void ReportRatePage::_applyLooks()
{
    setTextLook(*_rate, harnox::textFont(font(), harnox::typeScale::displayLarge.withWeight(QFont::Medium)),
                &harnox::ColorScheme::onSurface);
    const QFont small = harnox::textFont(font(), harnox::typeScale::bodySmall);
    const QFont body = harnox::textFont(font(), harnox::typeScale::bodyMedium);
    const QFont figure = harnox::textFont(font(), harnox::typeScale::bodyMedium.withWeight(QFont::DemiBold));
    setTextLook(*_noDevices, body, &harnox::ColorScheme::onSurfaceVariant);
    for (Figure& each : _figures) {
        setTextLook(*each.caption, small, &harnox::ColorScheme::onSurfaceVariant);
        setTextLook(*each.value, figure, &harnox::ColorScheme::onSurface);
    }
    setTextLook(*_guidance, body, &harnox::ColorScheme::onSurfaceVariant);
}

void ReportRatePage::showRun(const sensor::SensorCheckRun& run, const QString& note)
{
    if (_strings == nullptr) {
        return;
    }
    const SensorTexts& texts = _strings->sensor();
    _showDevices(run);
    const std::optional<input::DeviceIndex> device = run.shownDevice();
    const std::optional<sensor::DeviceFigures> figures =
        device ? run.analysis().figures(*device) : std::optional<sensor::DeviceFigures>();
    const auto or_dash = [](const std::optional<double>& value, auto write) {
        return value ? qText(write(*value)) : unknownFigure();
    };
    const auto interval = [this](double ms) { return intervalText(*_strings, ms); };

    const std::optional<double> burst = figures ? figures->latestBurstRateHz : std::nullopt;
    _rate->setText(or_dash(burst, [this](double hz) { return hertzText(*_strings, hz); }));
    // The accessible name is the fixed title of the tab, so the changing figure goes into the
    // description.
    _rate->setAccessibleDescription(_rate->text());

    std::array<QString, figureCount> values;
    // Starting from the unknown text keeps the figures of an earlier device from staying on show
    // when this run has none to give.
    values.fill(unknownFigure());
    if (figures) {
        // The nominal rate can be missing in two ways: without a median it stays unknown, and with
        // a median but no nominal rate the label says so in words.
        if (figures->medianIntervalMs) {
            values[nominal] = figures->nominalHz ? qText(hertzText(*_strings, *figures->nominalHz))
                                                 : qText(texts.noNominal);
        }
        values[measured] = or_dash(figures->rateHz, [this](double hz) { return hertzText(*_strings, hz, 1); });
        values[median] = or_dash(figures->medianIntervalMs, interval);
        values[jitter] = or_dash(figures->jitterMadMs, interval);
        values[spread] = or_dash(figures->jitterSpreadMs, interval);
        values[missed] = qText(decimalText(static_cast<std::int64_t>(figures->missed)));
        values[reports] = qText(decimalText(static_cast<std::int64_t>(figures->reports)));
        values[bunched] = qText(decimalText(static_cast<std::int64_t>(figures->bunched)));
    }
    for (std::size_t i = 0; i < figureCount; ++i) {
        _figures[i].value->setText(values[i]);
        _figures[i].value->setAccessibleDescription(values[i]);
    }

    QStringList guidance;
    if (!note.isEmpty()) {
        guidance << note;
    }
    for (const std::string_view sentence : guidanceSentences(texts, figures ? figures->guidance : 0)) {
        guidance << qText(sentence);
    }
    _guidance->setText(guidance.join(QLatin1Char(' ')));
    // The widget around the label is hidden, not just the label, so that empty guidance leaves no
    // gap in the layout.
    _guidance->parentWidget()->setVisible(!guidance.isEmpty());

    // The bars mean nothing to a screen reader, so it is told the median as a line of caption and
    // value; the trace below gets the latest interval the same way. The line's wording is shared
    // with the diagnostics, which is why the caption goes in as "button".
    _histogram->setAccessibleDescription(qText(fillIn(_strings->diagnostics().verdictLine,
                                                      {{"button", texts.medianInterval},
                                                       {"verdict", values[median].toStdString()}})));
    const QString latestInterval = _showGraphs(run, device, figures);
    _trace->setAccessibleDescription(qText(fillIn(_strings->diagnostics().verdictLine,
                                                  {{"button", texts.latestInterval},
                                                   {"verdict", latestInterval.toStdString()}})));
}

void ReportRatePage::showGraphs(const sensor::SensorCheckRun& run)
{
    if (_strings == nullptr) {
        return;
    }
    const std::optional<input::DeviceIndex> device = run.shownDevice();
    _showGraphs(run, device, device ? run.analysis().figures(*device) : std::optional<sensor::DeviceFigures>());
}

QString ReportRatePage::_showGraphs(const sensor::SensorCheckRun& run, std::optional<input::DeviceIndex> device,
                                    const std::optional<sensor::DeviceFigures>& figures)
{
    // A nominal rate of 8000 Hz gives an interval of 1000 / 8000 = 0.125 ms.
    const std::optional<double> nominalMs =
        figures && figures->nominalHz ? std::optional(1000.0 / *figures->nominalHz) : std::nullopt;
    const std::optional<double> medianMs = figures ? figures->medianIntervalMs : std::nullopt;
    // A lasting const object lets both arms of the conditional below refer to an existing
    // histogram, so none is copied just to be passed on.
    static const sensor::IntervalHistogram noHistogram;
    _histogram->setHistogram(figures ? figures->histogram : noHistogram, nominalMs, medianMs);
    std::vector<sensor::IntervalSample>& samples = _samples;
    samples.clear();
    int seconds = traceSeconds;
    if (device && !run.reports().empty()) {
        // The reach is counted back from the newest report and not from the clock, so the trace
        // doesn't run empty while the mouse rests.
        const std::int64_t latest = run.reports().newest(0).timeMicros;
        run.analysis().recentIntervals(*device, latest - std::int64_t{traceSeconds} * 1'000'000, samples);
        // A fast mouse fills the analysis' trace in less time: the trace then
        // shows the whole seconds it holds, and says so.
        if (samples.size() >= sensor::SensorAnalysis::traceCapacity) {
            // Samples that cover 2.4 s give 2, and the trace then leaves out the oldest 0.4 s.
            // Less than a second still gives 1, so the span never becomes 0.
            const std::int64_t held = samples.back().timeMicros - samples.front().timeMicros;
            seconds = std::clamp(static_cast<int>(held / 1'000'000), 1, traceSeconds);
        }
    }
    _setTraceSeconds(seconds);
    // Taken before setSamples, which swaps the buffer away and empties the one it hands back.
    const QString latest =
        samples.empty() ? unknownFigure()
                        : qText(intervalText(*_strings, static_cast<double>(samples.back().intervalMicros) / 1000.0));
    // The height falls back to the median, but the dashed line is drawn for a nominal interval
    // only.
    _trace->setSamples(samples, std::int64_t{seconds} * 1'000'000, nominalMs ? nominalMs : medianMs, nominalMs);
    return latest;
}

// Runs with every update of the graphs, so an unchanged number returns before any text is built.
// It reads _strings without a check: applyTexts has just set it, and showRun and showGraphs return
// early without it.
void ReportRatePage::_setTraceSeconds(int seconds)
{
    if (seconds == _traceSeconds) {
        return;
    }
    _traceSeconds = seconds;
    const QString title = qText(fillIn(_strings->sensor().trace.forCount(seconds), {{"s", decimalText(seconds)}}));
    _traceHeader->setTitle(title);
    _trace->setAccessibleName(title);
}

void ReportRatePage::_showDevices(const sensor::SensorCheckRun& run)
{
    // clear and setCurrentRow below can both emit currentRowChanged. That must not come out as
    // devicePicked, which the window answers with pickDevice and a refresh, leading straight back
    // here.
    _updatingList = true;
    const std::vector<input::DeviceInfo>& devices = run.devices();
    // Devices seen only through their reports are listed under the analysis' names.
    std::vector<input::DeviceIndex> shown = run.analysis().devices();
    // Devices the run knows but the analysis doesn't list go at the end; the search keeps one
    // known to both from appearing twice.
    for (const input::DeviceInfo& device : devices) {
        if (std::find(shown.begin(), shown.end(), device.index) == shown.end()) {
            shown.push_back(device.index);
        }
    }
    if (_devices->count() != static_cast<int>(shown.size())) {
        _devices->clear();
        for (const input::DeviceIndex index : shown) {
            const auto named = std::find_if(devices.begin(), devices.end(),
                                            [&](const input::DeviceInfo& d) { return d.index == index; });
            const QString name = qText(named != devices.end() ? named->name : run.analysis().nameOf(index));
            auto* item = new QListWidgetItem(name, _devices);
            // The row order joins two lists, so each item carries its device index, for the
            // selection below and for devicePicked.
            item->setData(Qt::UserRole, index);
            item->setToolTip(name);
        }
    }
    const std::optional<input::DeviceIndex> selected = run.shownDevice();
    for (int row = 0; row < _devices->count(); ++row) {
        if (selected && _devices->item(row)->data(Qt::UserRole).toUInt() == *selected) {
            if (_devices->currentRow() != row) {
                _devices->setCurrentRow(row);
            }
        }
    }
    _devices->setVisible(!shown.empty());
    _noDevices->setVisible(shown.empty());
    _updatingList = false;
}

} // namespace pelloro
