#pragma once

#include "harnox/ui/widgets/SystemBrightness.h"

#include <QPalette>

#include <optional>

class QDBusVariant;

namespace harnox {

/// The desktop's light/dark preference on Linux: the "color-scheme" setting of
/// the freedesktop portal (org.freedesktop.appearance; 1 = dark, 2 = light),
/// followed live through the portal's SettingChanged signal. Where there is no
/// portal, or it states no preference, the lightness of the window colour of the
/// palette Qt reported at start (before the app set its own) decides; Qt 6.5 and
/// later also tell a change of the system's scheme.
class PortalSystemBrightness final : public SystemBrightness {
    Q_OBJECT

public:
    explicit PortalSystemBrightness(QObject* parent = nullptr);

    Brightness brightness() const override;

    /// The portal's value as a preference: 1 dark, 2 light, anything else none.
    static std::optional<Brightness> fromColorScheme(uint value);

private slots:
    void _onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    Brightness _fromPalette() const;

    std::optional<Brightness> _portal;
    QPalette _startPalette;
};

} // namespace harnox
