/*
 * Lays out the figures of each button, the verdicts, the wheel counts and the bounce window
 * slider, and fills them from the run shown. The constructor makes the labels, applyTexts gives
 * the headings their words, and refresh writes the values; refresh does nothing until applyTexts
 * has run. Columns are matched by index across these three methods, so a column added or moved in
 * one must follow in the others. A slider move goes to the runs, then to the settings, and then
 * out as a signal, on which the owner is expected to call refresh.
 */
#include "pelloro/ui/diagnostics/SwitchFigures.h"

#include "harnox/services/SettingsService.h"
#include "harnox/ui/widgets/HarnoxSectionHeader.h"
#include "harnox/ui/widgets/TypeScale.h"
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/l10n/DecimalText.h"
#include "pelloro/l10n/DiagnosticsWording.h"
#include "pelloro/logic/BounceWindowSetting.h"
#include "pelloro/logic/DiagnosticsExport.h"
#include "pelloro/ui/ScreenText.h"

#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace pelloro {
namespace {

// Serves both as the slider's key step and as the grid to which a dragged value is rounded.
constexpr int bounceStepMs = 5;

QString dash()
{
    return QStringLiteral("—");
}

// A missing figure shows as a dash, which keeps it apart from a measured zero.
QString millisOrDash(const DiagnosticsTexts& texts, const std::optional<std::int64_t>& micros)
{
    return micros ? qText(millisText(texts, *micros)) : dash();
}

std::string_view buttonName(const AppStrings& strings, SwitchButton button)
{
    switch (button) {
    case SwitchButton::left:
        return strings.leftChip();
    case SwitchButton::right:
        return strings.rightChip();
    case SwitchButton::middle:
        return strings.middleChip();
    case SwitchButton::back:
        return strings.diagnostics().backButton;
    case SwitchButton::forward:
        return strings.diagnostics().forwardButton;
    }
    return {};
}

} // namespace

SwitchFigures::SwitchFigures(harnox::state::ProviderContainer& container, SwitchDiagnosticsRuns& runs, QWidget* parent)
    : QWidget(parent), _container(container), _runs(runs)
{
    // Per button: a grid of figures and, under it, the verdicts.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    for (std::size_t column = 0; column < _buttonColumns.size(); ++column) {
        const Qt::Alignment alignment =
            column == 0 ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignRight | Qt::AlignBottom;
        _buttonColumns[column] = namedLabel(QStringLiteral("column%1").arg(column), this, alignment);
        // Only the long hold-time heading wraps; a short one keeps its word whole
        // (a wrap could split a CJK word anywhere).
        _buttonColumns[column]->setWordWrap(column == 3);
        grid->addWidget(_buttonColumns[column], 1, static_cast<int>(column));
    }
    auto* verdicts = new QVBoxLayout();
    verdicts->setSpacing(2);
    for (std::size_t i = 0; i < allSwitchButtons.size(); ++i) {
        // The key comes from the export name, which takes no language, so the labels' object names
        // stay the same when the texts change.
        const QString key = qText(exportName(sourceOf(allSwitchButtons[i])));
        ButtonRow& row = _rows[i];
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
        row.name = namedLabel(QStringLiteral("name-") + key, this);
        row.presses = namedLabel(QStringLiteral("presses-") + key, this, right);
        row.releases = namedLabel(QStringLiteral("releases-") + key, this, right);
        row.hold = namedLabel(QStringLiteral("hold-") + key, this, right);
        row.gap = namedLabel(QStringLiteral("gap-") + key, this, right);
        row.chatter = namedLabel(QStringLiteral("chatter-") + key, this, right);
        row.verdict = namedLabel(QStringLiteral("verdict-") + key, this);
        row.verdict->setWordWrap(true);
        // The headings stand in row 1, so button 0 goes to row 2 and button 4 to row 6. The
        // verdicts start at row 8, which leaves room for six buttons before the two would overlap.
        const int line = static_cast<int>(i) + 2;
        grid->addWidget(row.name, line, 0);
        grid->addWidget(row.presses, line, 1);
        grid->addWidget(row.releases, line, 2);
        grid->addWidget(row.hold, line, 3);
        grid->addWidget(row.gap, line, 4);
        grid->addWidget(row.chatter, line, 5);
        verdicts->addWidget(row.verdict);
    }
    // Spare width goes to the hold column, whose cells carry three figures.
    grid->setColumnStretch(3, 1);
    grid->addLayout(verdicts, 8, 0, 1, 6);

    // The wheel.
    _wheelHeader = new harnox::HarnoxSectionHeader(container, {}, this);
    grid->addWidget(_wheelHeader, 9, 0, 1, 6);
    auto* wheel = new QGridLayout();
    wheel->setHorizontalSpacing(14);
    for (std::size_t i = 0; i < _wheelColumns.size(); ++i) {
        _wheelColumns[i] = namedLabel(QStringLiteral("wheelColumn%1").arg(i), this, Qt::AlignCenter);
        _wheelValues[i] = namedLabel(QStringLiteral("wheelValue%1").arg(i), this, Qt::AlignCenter);
        wheel->addWidget(_wheelColumns[i], 0, static_cast<int>(i));
        wheel->addWidget(_wheelValues[i], 1, static_cast<int>(i));
    }
    grid->addLayout(wheel, 10, 0, 1, 6);

    // The bounce window.
    _bounceLabel = namedLabel(QStringLiteral("bounceWindowLabel"), this);
    _bounceSlider = new QSlider(Qt::Horizontal, this);
    _bounceSlider->setObjectName(QStringLiteral("bounceWindow"));
    _bounceSlider->setRange(static_cast<int>(SwitchDiagnostics::minBounceWindowMs),
                            static_cast<int>(SwitchDiagnostics::maxBounceWindowMs));
    _bounceSlider->setSingleStep(bounceStepMs);
    _bounceSlider->setPageStep(4 * bounceStepMs);
    // The value is set before the signal is connected, so that showing the current setting does
    // not store it again.
    _bounceSlider->setValue(static_cast<int>(_runs.bounceWindowMs()));
    connect(_bounceSlider, &QSlider::valueChanged, this, [this](int ms) { _setBounceWindow(ms); });
    grid->addWidget(_bounceLabel, 11, 0, 1, 3);
    grid->addWidget(_bounceSlider, 11, 3, 1, 3);
    // An empty last row takes the spare height and keeps the rows above together.
    grid->setRowStretch(12, 1);

    const QFont small = harnox::textFont(font(), harnox::typeScale::bodySmall);
    // Only the headings get their look here; the values change theirs with the figures, so refresh
    // sets it.
    for (QLabel* column : _buttonColumns) {
        setTextLook(*column, small, &harnox::ColorScheme::outline);
    }
    for (QLabel* column : _wheelColumns) {
        setTextLook(*column, small, &harnox::ColorScheme::outline);
    }
}

void SwitchFigures::applyTexts(const AppStrings& strings)
{
    _strings = &strings;
    const DiagnosticsTexts& texts = strings.diagnostics();
    // The order is that of the grid's columns. The first heading is empty because the button names
    // below it need none.
    const std::array<std::string_view, 6> columns = {
        "", texts.pressesColumn, texts.releasesColumn, texts.holdColumn, texts.gapColumn, texts.chatterColumn,
    };
    for (std::size_t i = 0; i < columns.size(); ++i) {
        _buttonColumns[i]->setText(qText(columns[i]));
    }
    _wheelHeader->setTitle(qText(texts.wheelHeader));
    // This order must match wheelFigures in refresh, where the sideways columns are found at 2 and
    // 3 and the reversals at 4.
    const std::array<std::string_view, 5> wheelColumns = {
        texts.wheelUp, texts.wheelDown, texts.wheelLeft, texts.wheelRight, texts.reversalsColumn,
    };
    for (std::size_t i = 0; i < wheelColumns.size(); ++i) {
        _wheelColumns[i]->setText(qText(wheelColumns[i]));
    }
}

void SwitchFigures::refresh()
{
    // A refresh may come before the texts, and each figure below needs them for its wording.
    if (_strings == nullptr) {
        return;
    }
    const DiagnosticsTexts& texts = _strings->diagnostics();
    using harnox::ColorScheme;
    const QFont body = harnox::textFont(font(), harnox::typeScale::bodyMedium);
    const QFont bold = harnox::textFont(font(), harnox::typeScale::bodyMedium.withWeight(QFont::Bold));
    const SwitchDiagnostics& shown = _runs.shownRun();
    for (std::size_t i = 0; i < allSwitchButtons.size(); ++i) {
        const SwitchButton button = allSwitchButtons[i];
        const ButtonReport report = shown.button(button);
        ButtonRow& row = _rows[i];
        const QString name = qText(buttonName(*_strings, button));
        row.name->setText(name);
        row.presses->setText(qText(decimalText(report.presses)));
        row.releases->setText(qText(decimalText(report.releases)));
        // The median decides for all three: without it the cell is a single dash, otherwise it
        // reads shortest / median / longest.
        row.hold->setText(report.medianHoldMicros
                              ? millisOrDash(texts, report.shortestHoldMicros) + QStringLiteral(" / ") +
                                    millisOrDash(texts, report.medianHoldMicros) + QStringLiteral(" / ") +
                                    millisOrDash(texts, report.longestHoldMicros)
                              : dash());
        row.gap->setText(millisOrDash(texts, report.shortestGapMicros));
        row.chatter->setText(qText(decimalText(report.chatter)));
        // A bare number says little to a screen reader, so the cell's name joins the button with
        // the column heading and its description carries the count.
        row.chatter->setAccessibleName(
            qText(fillIn(texts.verdictLine, {{"button", name.toStdString()}, {"verdict", texts.chatterColumn}})));
        row.chatter->setAccessibleDescription(row.chatter->text());
        const QString verdict = qText(buttonVerdict(texts, report));
        row.verdict->setText(
            qText(fillIn(texts.verdictLine, {{"button", name.toStdString()}, {"verdict", verdict.toStdString()}})));
        // A single chatter is enough: it turns both the count and the verdict bold and into the
        // error colour.
        const bool failing = report.chatter > 0;
        setTextLook(*row.chatter, failing ? bold : body, failing ? &ColorScheme::error : &ColorScheme::onSurface);
        // Chatter comes first, then use: 3 presses without chatter give the normal text colour,
        // and a button not pressed yet is dimmed.
        const harnox::SchemeRole verdictRole = failing              ? &ColorScheme::error
                                               : report.presses > 0 ? &ColorScheme::onSurface
                                                                    : &ColorScheme::outline;
        setTextLook(*row.verdict, failing ? bold : body, verdictRole);
    }
    const WheelReport wheel = shown.wheel();
    const std::array<std::int64_t, 5> wheelFigures = {wheel.up, wheel.down, wheel.left, wheel.right, wheel.reversals};
    for (std::size_t i = 0; i < wheelFigures.size(); ++i) {
        _wheelValues[i]->setText(qText(decimalText(wheelFigures[i])));
        _wheelValues[i]->setAccessibleName(_wheelColumns[i]->text());
        // Left and right are hidden, heading and value together, until the report says that the
        // wheel is horizontal, so a plain wheel shows three columns.
        const bool horizontalColumn = i == 2 || i == 3;
        _wheelColumns[i]->setVisible(!horizontalColumn || wheel.horizontal());
        _wheelValues[i]->setVisible(!horizontalColumn || wheel.horizontal());
    }
    const bool reversed = wheel.reversals > 0;
    setTextLook(*_wheelValues[4], reversed ? bold : body, reversed ? &ColorScheme::error : &ColorScheme::onSurface);
    const std::string window = fillIn(texts.msValue, {{"v", decimalText(_runs.bounceWindowMs())}});
    // The verdict line's pattern is used again to join the label and its value, so both follow the
    // language's own way of writing such a pair.
    _bounceLabel->setText(qText(fillIn(texts.verdictLine, {{"button", texts.bounceWindow}, {"verdict", window}})));
}

void SwitchFigures::_setBounceWindow(int ms)
{
    const int least = static_cast<int>(SwitchDiagnostics::minBounceWindowMs);
    // Rounds to the nearest step counted from the least value, not from zero. With integer
    // division, 7 above the least gives (7 + 2) / 5 * 5 = 5, and 8 above gives 10.
    const int stepped = least + (ms - least + bounceStepMs / 2) / bounceStepMs * bounceStepMs;
    _runs.setBounceWindowMs(stepped);
    // The write's outcome is not awaited: a failed write keeps the choice for
    // this run and is never shown.
    storeBounceWindowMs(*_container.read(harnox::settingsServiceProvider), _runs.bounceWindowMs());
    // Sent after the runs have the new window, because a listener that refreshes reads its figures
    // from them.
    emit bounceWindowChanged();
}

} // namespace pelloro
