/*
 * Serves the log of the run shown to a table view, reading each cell from the log when the view
 * asks for it instead of copying the entries. refresh takes up the run, its row count and its
 * start time together inside a model reset, and the view keeps that row count until the next
 * refresh. The log itself may change in between, so data checks both the cached count and the
 * log's present size. Cells and headings stay empty until setTexts has supplied the strings.
 */
#include "pelloro/ui/diagnostics/EventLogModel.h"

#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"
#include "pelloro/l10n/DiagnosticsWording.h"
#include "pelloro/ui/ScreenText.h"

#include <QFont>

namespace pelloro {

// The run pointer is valid from the start, but the table has no rows until the first refresh.
EventLogModel::EventLogModel(const SwitchDiagnosticsRuns& runs, QObject* parent)
    : QAbstractTableModel(parent), _runs(runs), _run(&runs.shownRun())
{
}

void EventLogModel::setTexts(const AppStrings& strings)
{
    beginResetModel();
    _strings = &strings;
    endResetModel();
}

// The run, the row count and the origin must change inside one reset; otherwise the view could
// pair one run's rows with another's times.
void EventLogModel::refresh()
{
    beginResetModel();
    _run = &_runs.shownRun();
    _rows = static_cast<int>(_run->log().size());
    _origin = _run->startMicros();
    endResetModel();
}

int EventLogModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : _rows;
}

int EventLogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Column::columns;
}

QVariant EventLogModel::data(const QModelIndex& index, int role) const
{
    // The second size check covers a log that shrank since the latest refresh, as when it was
    // cleared: the view may still ask for a row that newest() no longer has.
    if (_strings == nullptr || !index.isValid() || index.row() >= _rows ||
        static_cast<std::size_t>(index.row()) >= _run->log().size()) {
        return {};
    }
    const LoggedInput& logged = _run->log().newest(static_cast<std::size_t>(index.row()));
    const DiagnosticsTexts& texts = _strings->diagnostics();
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Column::timeColumn:
            // With an origin of 2,000,000 and an event at 3,500,000 the cell shows 1,500,000
            // microseconds as seconds. Without an origin the event is measured against itself and
            // shows zero.
            return qText(secondsText(texts, logged.timeMicros - _origin.value_or(logged.timeMicros)));
        case Column::inputColumn:
            return _sourceName(logged.source);
        case Column::eventColumn:
            return _actionName(logged);
        case Column::gapColumn:
            // noGap marks an entry without a gap to show; it must be caught before it is formatted
            // as a time.
            return logged.gapMicros == noGap ? QStringLiteral("—") : qText(millisText(texts, logged.gapMicros));
        default:
            return {};
        }
    case Qt::TextAlignmentRole:
        return index.column() == Column::timeColumn || index.column() == Column::gapColumn
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // Read when the view paints, which a new theme's palette makes it do.
        return logged.flagged ? QVariant(harnox::qColor(harnox::currentColorScheme().error)) : QVariant();
    default:
        return {};
    }
}

QVariant EventLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (_strings == nullptr || orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    const DiagnosticsTexts& texts = _strings->diagnostics();
    switch (section) {
    case Column::timeColumn:
        return qText(texts.timeColumn);
    case Column::inputColumn:
        return qText(texts.inputColumn);
    case Column::eventColumn:
        return qText(texts.eventColumn);
    case Column::gapColumn:
        return qText(texts.logGapColumn);
    default:
        return {};
    }
}

QString EventLogModel::_sourceName(InputSource source) const
{
    const DiagnosticsTexts& texts = _strings->diagnostics();
    switch (source) {
    case InputSource::left:
        return qText(_strings->leftChip());
    case InputSource::right:
        return qText(_strings->rightChip());
    case InputSource::middle:
        return qText(_strings->middleChip());
    case InputSource::back:
        return qText(texts.backButton);
    case InputSource::forward:
        return qText(texts.forwardButton);
    case InputSource::wheel:
        return qText(texts.wheelHeader);
    }
    return {};
}

QString EventLogModel::_actionName(const LoggedInput& logged) const
{
    const DiagnosticsTexts& texts = _strings->diagnostics();
    std::string_view name;
    switch (logged.action) {
    case InputAction::down:
        name = texts.buttonDown;
        break;
    case InputAction::up:
        name = texts.buttonUp;
        break;
    case InputAction::notchUp:
        name = texts.wheelUp;
        break;
    case InputAction::notchDown:
        name = texts.wheelDown;
        break;
    case InputAction::notchLeft:
        name = texts.wheelLeft;
        break;
    case InputAction::notchRight:
        name = texts.wheelRight;
        break;
    }
    QString text = qText(name);
    if (logged.flagged) {
        // The flag is one bit for both kinds of input, so the source decides its word: a reversal
        // for the wheel, a bounce for a button.
        text +=
            QStringLiteral(" · ") + qText(logged.source == InputSource::wheel ? texts.reversalFlag : texts.bounceFlag);
    }
    return text;
}

} // namespace pelloro
