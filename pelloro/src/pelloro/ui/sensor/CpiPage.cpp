/*
 * Builds the CPI tab and fills it from a measurement run that it only reads. The constructor
 * creates the widgets without wording, `applyTexts` then sets the fixed texts and remembers the
 * strings, and `showRun` writes everything that depends on the run or on the chosen distance.
 * `showRun` does nothing before the first `applyTexts`, and after a change of language it has to
 * run again, because the device line, the pad and the figures get their wording there. Choosing
 * another distance only emits `distanceChanged`; the page recalculates nothing until `showRun` is
 * called.
 */
#include "pelloro/ui/sensor/CpiPage.h"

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
#include "pelloro/ui/sensor/CpiPad.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace pelloro {
namespace {

constexpr int passRowHeight = 20;

// The sign of `along` gives the direction on the pass's own axis: positive is right or down. Zero
// falls to the left or up arrow.
QString arrowOf(const sensor::CpiPass& pass)
{
    if (pass.vertical) {
        return pass.along > 0 ? QStringLiteral("↓") : QStringLiteral("↑");
    }
    return pass.along > 0 ? QStringLiteral("→") : QStringLiteral("←");
}

QString countText(std::int64_t counts)
{
    return qText(decimalText(counts));
}

} // namespace

bool systemMeasuresInInches()
{
    // Only the US system counts as inches; a locale with Qt's `ImperialUKSystem` gets centimetres.
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
}

CpiPage::CpiPage(harnox::state::ProviderContainer& container, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cpiPage"));
    _intro = wrappingLabel(QStringLiteral("cpiIntro"), this);
    _distanceLabel = namedLabel(QStringLiteral("distanceLabel"), this);
    _distance = new QComboBox(this);
    _distance->setObjectName(QStringLiteral("distance"));
    _distanceLabel->setBuddy(_distance);
    const sensor::CpiDistance preferred = sensor::defaultCpiDistance(systemMeasuresInInches());
    for (std::size_t i = 0; i < std::size(sensor::cpiDistances); ++i) {
        // The text stays empty until `applyTexts`. Position and stored data are both the index
        // into `cpiDistances`, which `distance` and `applyTexts` rely on, so the items must keep
        // the array's order.
        _distance->addItem(QString(), static_cast<int>(i));
        if (sensor::cpiDistances[i] == preferred) {
            _distance->setCurrentIndex(static_cast<int>(i));
        }
    }
    // Connected after the preselection above, so that building the page emits no
    // `distanceChanged`.
    connect(_distance, &QComboBox::currentIndexChanged, this, [this] { emit distanceChanged(); });
    _device = namedLabel(QStringLiteral("cpiDevice"), this);
    auto* choices = new QHBoxLayout();
    choices->setSpacing(8);
    choices->addWidget(_distanceLabel);
    choices->addWidget(_distance);
    choices->addSpacing(16);
    choices->addWidget(new LabelSlot(*_device, this), 1);

    _pad = new CpiPad(this);
    _pad->setObjectName(QStringLiteral("cpiPad"));
    _passesHeader = new harnox::HarnoxSectionHeader(container, {}, this);
    _passes = new QTableWidget(0, 4, this);
    _passes->setObjectName(QStringLiteral("passes"));
    _passes->verticalHeader()->hide();
    // Fixed rows of one height keep the table from measuring its contents whenever passes are
    // added.
    _passes->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    _passes->verticalHeader()->setDefaultSectionSize(passRowHeight);
    _passes->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    _passes->setSelectionMode(QAbstractItemView::NoSelection);
    _passes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _passes->setShowGrid(false);
    // Tab reaches the table, so it can be scrolled from the keyboard, while a click does not take
    // the focus.
    _passes->setFocusPolicy(Qt::TabFocus);
    auto* passes = new QVBoxLayout();
    passes->setSpacing(4);
    passes->addWidget(_passesHeader);
    passes->addWidget(_passes, 1);
    auto* middle = new QHBoxLayout();
    middle->setSpacing(16);
    middle->addWidget(_pad, 3);
    middle->addLayout(passes, 2);

    _resultHeader = new harnox::HarnoxSectionHeader(container, {}, this);
    _cpi = namedLabel(QStringLiteral("cpi"), this);
    _spreadCaption = namedLabel(QStringLiteral("cpiSpreadCaption"), this);
    _spread = namedLabel(QStringLiteral("cpiSpread"), this);
    _driftCaption = namedLabel(QStringLiteral("cpiDriftCaption"), this);
    _drift = namedLabel(QStringLiteral("cpiDrift"), this);
    _firmness = wrappingLabel(QStringLiteral("cpiFirmness"), this);
    auto* result = new QGridLayout();
    result->setHorizontalSpacing(12);
    result->setVerticalSpacing(2);
    result->addWidget(_resultHeader, 0, 0, 1, 3);
    // The figures sit in slots of their own: a pass repaints them, not the page.
    result->addWidget(new LabelSlot(*_cpi, this), 1, 0, 3, 1, Qt::AlignLeft | Qt::AlignVCenter);
    result->addWidget(_spreadCaption, 1, 1);
    result->addWidget(new LabelSlot(*_spread, this), 1, 2);
    result->addWidget(_driftCaption, 2, 1);
    result->addWidget(new LabelSlot(*_drift, this), 2, 2);
    result->addWidget(new LabelSlot(*_firmness, this), 3, 1, 1, 2);
    result->setColumnMinimumWidth(0, 180);
    result->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 10, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(_intro);
    layout->addLayout(choices);
    layout->addLayout(middle, 1);
    layout->addLayout(result);
    // The pad takes the mouse, not the keyboard: the distance, then the passes.
    setTabOrder(_distance, _passes);
    // Must come after all the labels are created, since it dereferences them.
    _applyLooks();
}

sensor::CpiDistance CpiPage::distance() const
{
    // The clamp keeps the index inside the array. With no current item the data is invalid,
    // `toInt` gives 0 and the first distance is returned.
    const int last = static_cast<int>(std::size(sensor::cpiDistances)) - 1;
    return sensor::cpiDistances[static_cast<std::size_t>(std::clamp(_distance->currentData().toInt(), 0, last))];
}

void CpiPage::applyTexts(const AppStrings& strings)
{
    // Only the address is kept and `showRun` reads through it later, so `strings` has to outlive
    // the page or be replaced by another call.
    _strings = &strings;
    const SensorTexts& texts = strings.sensor();
    _intro->setText(qText(texts.cpiIntro));
    _distanceLabel->setText(qText(texts.distance));
    _distance->setAccessibleName(qText(texts.distance));
    // Renaming the items in place keeps the user's choice; clearing and refilling the list would
    // lose it and emit `distanceChanged`.
    for (int i = 0; i < _distance->count(); ++i) {
        _distance->setItemText(i, qText(distanceText(texts, sensor::cpiDistances[static_cast<std::size_t>(i)])));
    }
    _pad->setAccessibleName(qText(texts.cpiPad));
    _passesHeader->setTitle(qText(texts.passesHeader));
    _passes->setAccessibleName(qText(texts.passesHeader));
    _passes->setHorizontalHeaderLabels({qText(texts.directionColumn), qText(texts.countsColumn),
                                        qText(texts.acrossColumn), qText(texts.cpiTab)});
    _resultHeader->setTitle(qText(texts.cpiResult));
    _cpi->setAccessibleName(qText(texts.cpiResult));
    _spreadCaption->setText(qText(texts.cpiSpread));
    _spread->setAccessibleName(qText(texts.cpiSpread));
    _driftCaption->setText(qText(texts.cpiDrift));
    _drift->setAccessibleName(qText(texts.cpiDrift));
}

void CpiPage::_applyLooks()
{
    const QFont small = harnox::textFont(font(), harnox::typeScale::bodySmall);
    const QFont body = harnox::textFont(font(), harnox::typeScale::bodyMedium);
    const QFont figure = harnox::textFont(font(), harnox::typeScale::bodyMedium.withWeight(QFont::DemiBold));
    setTextLook(*_intro, body, &harnox::ColorScheme::onSurfaceVariant);
    setTextLook(*_distanceLabel, body, &harnox::ColorScheme::onSurface);
    setTextLook(*_device, body, &harnox::ColorScheme::onSurfaceVariant);
    setTextLook(*_cpi, harnox::textFont(font(), harnox::typeScale::displaySmall.withWeight(QFont::Medium)),
                &harnox::ColorScheme::onSurface);
    for (QLabel* caption : {_spreadCaption, _driftCaption}) {
        setTextLook(*caption, small, &harnox::ColorScheme::onSurfaceVariant);
    }
    for (QLabel* value : {_spread, _drift}) {
        setTextLook(*value, figure, &harnox::ColorScheme::onSurface);
    }
    setTextLook(*_firmness, small, &harnox::ColorScheme::onSurfaceVariant);
}

void CpiPage::showRun(const sensor::SensorCheckRun& run)
{
    if (_strings == nullptr) {
        return;
    }
    const SensorTexts& texts = _strings->sensor();
    const sensor::CpiMeasurement& cpi = run.cpi();
    const sensor::CpiDistance distance = this->distance();
    // The marks' distance in inches is the divisor for each row's CPI and for the result below, so
    // both follow the current choice, also for passes made before it was changed.
    const double inches = distance.inches();

    // Stays empty when the run has no device yet, when the device is not in the list or when it
    // has no name; all three show a dash.
    std::string deviceName;
    for (const input::DeviceInfo& device : run.devices()) {
        if (cpi.device() && device.index == *cpi.device()) {
            deviceName = device.name;
        }
    }
    // The view borrows from `deviceName`, which therefore has to live until `fillIn` has run.
    const std::string_view shownName = deviceName.empty() ? std::string_view("—") : std::string_view(deviceName);
    _device->setText(
        qText(fillIn(_strings->diagnostics().verdictLine, {{"button", texts.deviceLabel}, {"verdict", shownName}})));

    const sensor::CpiPass current = cpi.currentPass();
    // Counts to the left or upwards are negative, so the magnitude is used both to choose the
    // plural form and as the number shown.
    const QString line = cpi.passUnderWay()
                             ? qText(fillIn(texts.passUnderWay.forCount(std::llabs(current.along)),
                                            {{"n", decimalText(std::llabs(current.along))}}))
                             : qText(texts.cpiPad);
    _pad->setContent(qText(distanceText(texts, distance)), line, cpi.passUnderWay());

    const std::vector<sensor::CpiPass>& passes = cpi.passes();
    // The rows are rebuilt only when the number of passes or the distance differs from what they
    // show, so the calls during a pass leave them alone. The distance they were calculated for is
    // kept as a property on the table; before the first fill it reads as 0, which differs from any
    // real distance. A change to a pass that alters neither value would not reach the table.
    if (_passes->rowCount() != static_cast<int>(passes.size()) || _passes->property("inches").toDouble() != inches) {
        _passes->setRowCount(static_cast<int>(passes.size()));
        _passes->setProperty("inches", inches);
        for (std::size_t i = 0; i < passes.size(); ++i) {
            const sensor::CpiPass& pass = passes[i];
            const QString cells[] = {
                arrowOf(pass), countText(std::llabs(pass.along)), countText(std::llabs(pass.across)),
                qText(decimalText(std::llround(static_cast<double>(std::llabs(pass.along)) / inches))),
            };
            for (int column = 0; column < 4; ++column) {
                auto* item = new QTableWidgetItem(cells[column]);
                item->setTextAlignment(column == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
                // The table takes ownership of the item and deletes the one that was in the cell,
                // so refilling existing rows leaks nothing.
                _passes->setItem(static_cast<int>(i), column, item);
            }
        }
        // Brings the newest pass into view. Done only on a rebuild, so that the user's own
        // scrolling is not undone by every refresh.
        _passes->scrollToBottom();
    }

    // Empty when there is nothing to calculate from; then the three figures show the unknown sign
    // and the line below them says that there are no passes.
    const std::optional<sensor::CpiResult> result = cpi.result(inches);
    _cpi->setText(result ? qText(cpiText(texts, result->cpi)) : unknownFigure());
    // The accessible name is the caption set in `applyTexts` and stands in for the label's text,
    // so the figure is repeated as the description. The same holds for the spread and the drift.
    _cpi->setAccessibleDescription(_cpi->text());
    _spread->setText(result ? qText(cpiRangeText(texts, result->lowestCpi, result->highestCpi)) : unknownFigure());
    _spread->setAccessibleDescription(_spread->text());
    _drift->setText(result ? qText(cpiText(texts, result->driftCpi)) : unknownFigure());
    _drift->setAccessibleDescription(_drift->text());
    const auto count = static_cast<std::int64_t>(passes.size());
    // Three cases in this order: no result, a firm result with the number of passes in it, and a
    // result that still needs more passes. `firm` may be read only once the result is known to
    // exist.
    _firmness->setText(!result        ? qText(texts.cpiNoPasses)
                       : result->firm ? qText(fillIn(texts.cpiFirm.forCount(count), {{"n", decimalText(count)}}))
                                      : qText(texts.cpiNeedMore));
}

} // namespace pelloro
