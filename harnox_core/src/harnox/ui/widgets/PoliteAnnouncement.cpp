/*
 * Sends a polite accessibility announcement when there is text and assistive technology is active;
 * before Qt 6.8 the body compiles to nothing, leaving both parameters unused.
 */
#include "harnox/ui/widgets/PoliteAnnouncement.h"

#include <QAccessible>
#include <QObject>
#include <QtGlobal>

namespace harnox {

void announcePolitely([[maybe_unused]] QObject& source, [[maybe_unused]] const QString& message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (message.isEmpty() || !QAccessible::isActive()) {
        return;
    }
    QAccessibleAnnouncementEvent event(&source, message);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#endif
}

} // namespace harnox
