#pragma once

#include "pelloro/l10n/AppStrings.h"
#include "pelloro/logic/SwitchDiagnosticsRuns.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <optional>

namespace pelloro {

/// The event log of the diagnostics' run shown as a table, newest event first:
/// time since the first event, the button or the wheel, what happened (with a
/// bounce or a reversal marked, in the theme's error colour), and the gap to the
/// previous event of that source.
class EventLogModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { timeColumn, inputColumn, eventColumn, gapColumn, columns };

    explicit EventLogModel(const SwitchDiagnosticsRuns& runs, QObject* parent = nullptr);

    void setTexts(const AppStrings& strings);
    /// Takes up what the run shown holds now.
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString _sourceName(InputSource source) const;
    QString _actionName(const LoggedInput& logged) const;

    const SwitchDiagnosticsRuns& _runs;
    /// The run shown as of the latest refresh.
    const SwitchDiagnostics* _run = nullptr;
    const AppStrings* _strings = nullptr;
    int _rows = 0;
    std::optional<std::int64_t> _origin;
};

} // namespace pelloro
