/*
 * Shows how presses are timed, a problem line when there is one, and a combo box that picks a run.
 * `applyTexts` has to come first, as `showSource` takes its wording from the strings kept there
 * and does nothing without them. `showSource` then works out the list of choices from the runs and
 * rebuilds the rows only when it differs from the last. `_updating` tells changes made by code
 * from the user's, as the combo box signals both alike.
 */
#include "pelloro/ui/diagnostics/DiagnosticsSourceBar.h"

#include "harnox/ui/widgets/TypeScale.h"
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/l10n/DecimalText.h"
#include "pelloro/l10n/DiagnosticsWording.h"
#include "pelloro/ui/ScreenText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace pelloro {
namespace {

constexpr int deviceChoiceWidth = 240;

} // namespace

DiagnosticsSourceBar::DiagnosticsSourceBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sourceBar"));
    _sourceLine = wrappingLabel(QStringLiteral("sourceLine"), this);
    _deviceLabel = namedLabel(QStringLiteral("deviceLabel"), this);
    _devices = new QComboBox(this);
    _devices->setObjectName(QStringLiteral("deviceChoice"));
    _devices->setFixedWidth(deviceChoiceWidth);
    _devices->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    _devices->setPlaceholderText(QStringLiteral("—"));
    _deviceLabel->setBuddy(_devices);
    connect(_devices, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 when nothing is selected. Otherwise it is also the position in
        // `_choices`, whose entries are in the order of the rows, so both must be filled together.
        if (!_updating && index >= 0 && static_cast<std::size_t>(index) < _choices.size()) {
            emit runPicked(_choices[static_cast<std::size_t>(index)].run);
        }
    });
    _problem = wrappingLabel(QStringLiteral("sourceProblem"), this);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(2);
    layout->addWidget(_sourceLine, 0, 0);
    layout->addWidget(_deviceLabel, 0, 1);
    layout->addWidget(_devices, 0, 2);
    layout->addWidget(_problem, 1, 0, 1, 3);
    layout->setColumnStretch(0, 1);

    // Scheme roles follow every change of the look by themselves.
    const QFont body = harnox::textFont(font(), harnox::typeScale::bodyMedium);
    setTextLook(*_sourceLine, body, &harnox::ColorScheme::onSurfaceVariant);
    setTextLook(*_deviceLabel, body, &harnox::ColorScheme::onSurfaceVariant);
    setTextLook(*_problem, harnox::textFont(font(), harnox::typeScale::bodyMedium.withWeight(QFont::DemiBold)),
                &harnox::ColorScheme::error);
    // Stays hidden until `showSource` has a problem to tell.
    _problem->hide();
}

void DiagnosticsSourceBar::applyTexts(const AppStrings& strings)
{
    // Kept as a pointer and read by later calls of `showSource`, so `strings` must live until
    // another set replaces it.
    _strings = &strings;
    const QString device = qText(strings.sensor().deviceLabel);
    _deviceLabel->setText(device);
    _devices->setAccessibleName(device);
    // Written afresh in the new language.
    _choices.clear();
}

QString DiagnosticsSourceBar::_nameOf(const SwitchDiagnosticsRuns& runs, SwitchRunId run) const
{
    if (run == SwitchDiagnosticsRuns::windowEvents) {
        return qText(_strings->diagnostics().anyMouse);
    }
    // Mice of one name are told apart by their order.
    const QString name = qText(runs.name(run));
    const std::size_t ordinal = runs.ordinal(run);
    // The first mouse of a name stands bare; ordinal 1 gives the name followed by (2).
    return ordinal == 0 ? name : name + QStringLiteral(" (") + qText(decimalText(std::int64_t(ordinal) + 1)) + ')';
}

void DiagnosticsSourceBar::showSource(SwitchTiming timing, const input::LiveSourceState& state,
                                      const SwitchDiagnosticsRuns& runs)
{
    if (_strings == nullptr) {
        return;
    }
    const DiagnosticsTexts& texts = _strings->diagnostics();
    _sourceLine->setText(qText(timingLine(texts, _strings->sensor(), timing, state)));
    const QString problem = qText(timingProblem(texts, timing));
    _problem->setText(problem);
    _problem->setVisible(!problem.isEmpty());

    const SwitchRunId shown = runs.shown();
    const bool precise = timing == SwitchTiming::precise;
    std::vector<Choice> choices;
    for (SwitchRunId run = 0; run < runs.size(); ++run) {
        const bool holdsEvents = !runs.run(run).log().empty();
        // Before the first press a precise source counts, its mouse is not known
        // yet: the window system's empty run is then no choice.
        const bool listed = run == SwitchDiagnosticsRuns::windowEvents ? holdsEvents || !precise
                                                                       : holdsEvents || run == shown;
        if (listed) {
            choices.push_back({run, _nameOf(runs, run)});
        }
    }
    // Clearing the rows and setting the index below can both signal a change of index; under this
    // flag none of them is taken for the user's pick.
    _updating = true;
    // An unchanged list leaves the rows alone, so repeated calls do not rebuild the combo box
    // while it is in use.
    if (choices != _choices) {
        _choices = choices;
        _devices->clear();
        for (const Choice& choice : _choices) {
            _devices->addItem(choice.name);
            // The box has a fixed width, so the tooltip gives a name too long for it in full.
            _devices->setItemData(_devices->count() - 1, choice.name, Qt::ToolTipRole);
        }
    }
    const auto current =
        std::find_if(_choices.begin(), _choices.end(), [&](const Choice& choice) { return choice.run == shown; });
    // The shown run can be without a row: with precise timing and an empty window events run
    // shown, the index is -1 and the box shows its placeholder.
    _devices->setCurrentIndex(current != _choices.end() ? static_cast<int>(current - _choices.begin()) : -1);
    // What a screen reader says of the mouse shown.
    _devices->setAccessibleDescription(current != _choices.end() ? current->name : QString());
    _updating = false;
    // With a single run and no precise timing there is nothing to choose between, so the label and
    // the box are hidden together.
    const bool offered = precise || runs.size() > 1;
    _deviceLabel->setVisible(offered);
    _devices->setVisible(offered);
}

} // namespace pelloro
