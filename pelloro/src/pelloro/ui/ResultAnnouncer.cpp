/*
 * Compares the results after each state change with the last ones seen and announces only what
 * differs. Both the total and the verdict are rebuilt from the container in _update, which then
 * stores them as the new baseline whether or not it spoke.
 */
#include "pelloro/ui/ResultAnnouncer.h"

#include "pelloro/logic/ZelProvider.h"
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/ui/ScreenText.h"
#include "harnox/ui/widgets/PoliteAnnouncement.h"

#include <QStringList>

namespace pelloro {

ResultAnnouncer::ResultAnnouncer(harnox::state::ProviderContainer& container, QObject* parent)
    : QObject(parent), _container(container)
{
    // The baseline is taken before listening starts, so results that are already there are not
    // announced as new.
    _update(false);
    _stateSubscription = container.listen(zelProvider, [this] { _update(true); });
    // A new language changes the words, not the results: nothing to announce.
    _stringsSubscription = container.listen(appStringsProvider, [this] { _update(false); });
}

void ResultAnnouncer::_update(bool announce)
{
    const ZelState state = _container.read(zelProvider);
    const AppStrings& strings = *_container.read(appStringsProvider);
    const ClickStats& stats = state.stats;
    QString verdict;
    if (const auto gap = stats.lastGapMs()) {
        verdict = qText(strings.doubleInterval(*gap)) + QStringLiteral(". ") +
                  qText(stats.isDouble() ? strings.doubleDetected() : strings.doubleTooSlow());
    } else {
        verdict = qText(strings.doubleNone());
    }
    const std::int64_t total = stats.total();
    if (announce) {
        QStringList changes;
        if (total != _total) {
            changes << qText(strings.totalLine(total));
        }
        // Compared as finished text: a second gap with the same wording says nothing.
        if (verdict != _verdict) {
            changes << verdict;
        }
        if (!changes.isEmpty() && parent() != nullptr) {
            // Spoken on behalf of the screen, which screen readers know.
            harnox::announcePolitely(*parent(), changes.join(QStringLiteral(". ")));
        }
    }
    // Stored on silent updates too. Otherwise, after a language switch, the next press would
    // announce the old verdict again just because its words differ.
    _total = total;
    _verdict = verdict;
}

} // namespace pelloro
