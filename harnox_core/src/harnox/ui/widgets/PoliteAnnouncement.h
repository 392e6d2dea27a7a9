#pragma once

#include <QString>

class QObject;

namespace harnox {

/// Asks screen readers to speak `message` once they are idle, without cutting off
/// what they are saying. Where Qt has no announcements (before 6.8) nothing is
/// sent: the changed widgets still report their new texts themselves.
void announcePolitely(QObject& source, const QString& message);

} // namespace harnox
