/*
 * Asks the desktop portal once at construction, keeps the answer current from the portal's change
 * signal, and falls back to Qt's own information while the portal gives none. The cached portal
 * value decides: while it is set, neither the style hints nor the start palette is consulted. The
 * first reply and later signals go through the same unwrapping and mapping, so an unusable value
 * leaves the cache empty either way.
 */
#include "harnox/ui/widgets/posix/PortalSystemBrightness.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QStyleHints>

namespace harnox {
namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// The portal answers in milliseconds; a slow or broken one must not hold up the
// start for long.
constexpr int portalTimeoutMs = 500;

// Read answers a variant that some portal versions wrap once more.
std::optional<uint> colorSchemeValue(QVariant value)
{
    // A number inside two variants takes two rounds; one still wrapped after three fails the
    // conversion below and counts as no value.
    for (int depth = 0; depth < 3 && value.canConvert<QDBusVariant>(); ++depth) {
        value = value.value<QDBusVariant>().variant();
    }
    bool ok = false;
    const uint number = value.toUInt(&ok);
    return ok ? std::optional<uint>(number) : std::nullopt;
}

} // namespace

std::optional<Brightness> PortalSystemBrightness::fromColorScheme(uint value)
{
    switch (value) {
    case 1:
        return Brightness::dark;
    case 2:
        return Brightness::light;
    default:
        return std::nullopt;
    }
}

PortalSystemBrightness::PortalSystemBrightness(QObject* parent)
    : SystemBrightness(parent), _startPalette(QGuiApplication::palette())
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, portalSettings,
                                                           QStringLiteral("Read"));
        call << appearanceGroup << colorSchemeKey;
        // Blocks the constructing thread. A timeout comes back as an error message, which the type
        // check below rejects, so the fallback applies.
        const QDBusMessage reply = bus.call(call, QDBus::Block, portalTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            if (const auto value = colorSchemeValue(reply.arguments().constFirst())) {
                _portal = fromColorScheme(*value);
            }
        }
        // Subscribed even when the read failed, so a later signal can still supply a value. The
        // slot is looked up by this text at run time and must match its declaration.
        bus.connect(portalService, portalPath, portalSettings, QStringLiteral("SettingChanged"), this,
                    SLOT(_onSettingChanged(QString, QString, QDBusVariant)));
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this, [this] {
        // While the portal's value is set, a change of Qt's scheme cannot alter the result, so it
        // is not passed on.
        if (!_portal) {
            emit changed();
        }
    });
#endif
}

Brightness PortalSystemBrightness::brightness() const
{
    return _portal ? *_portal : _fromPalette();
}

void PortalSystemBrightness::_onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != appearanceGroup || key != colorSchemeKey) {
        return;
    }
    const auto number = colorSchemeValue(value.variant());
    // A value such as 0 clears the cache, and brightness() returns to the fallback.
    _portal = number ? fromColorScheme(*number) : std::nullopt;
    emit changed();
}

Brightness PortalSystemBrightness::_fromPalette() const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark:
        return Brightness::dark;
    case Qt::ColorScheme::Light:
        return Brightness::light;
    default:
        break;
    }
#endif
    // A window colour of #303030 has a lightness of about 0.19 and gives dark; exactly 0.5 gives
    // light.
    return _startPalette.color(QPalette::Window).lightnessF() < 0.5 ? Brightness::dark : Brightness::light;
}

std::shared_ptr<SystemBrightness> createPlatformSystemBrightness()
{
    return std::make_shared<PortalSystemBrightness>();
}

} // namespace harnox
