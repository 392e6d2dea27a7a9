#pragma once

#include "harnox/ui/widgets/SystemBrightness.h"

#include <QAbstractNativeEventFilter>

#include <optional>

namespace harnox {

/// The system's light/dark preference on Windows: the current user's
/// "AppsUseLightTheme" (see readAppsBrightness), read again whenever Windows
/// announces a change of it ("ImmersiveColorSet" in WM_SETTINGCHANGE, which the
/// engine hands on to the view). Without a usable value the look is light, as
/// Windows itself shows apps then.
class RegistrySystemBrightness final : public SystemBrightness, private QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit RegistrySystemBrightness(QObject* parent = nullptr);
    ~RegistrySystemBrightness() override;

    Brightness brightness() const override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    std::optional<Brightness> _stated;
};

} // namespace harnox
