#pragma once

#include "harnox/state/ProviderContainer.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace pelloro {

/// Tells screen readers, politely, when the results of the test change: the total
/// after a press or a reset, and the verdict when a new gap is measured. Nothing
/// is said when a change leaves them as they were (a threshold move, a language
/// switch, the theme).
class ResultAnnouncer final : public QObject {
public:
    ResultAnnouncer(harnox::state::ProviderContainer& container, QObject* parent);

private:
    void _update(bool announce);

    harnox::state::ProviderContainer& _container;
    std::int64_t _total = 0;
    QString _verdict;
    harnox::state::Subscription _stateSubscription;
    harnox::state::Subscription _stringsSubscription;
};

} // namespace pelloro
