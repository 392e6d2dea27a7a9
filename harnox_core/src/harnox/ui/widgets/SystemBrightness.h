#pragma once

#include "harnox/state/ProviderContainer.h"
#include "harnox/ui/Brightness.h"

#include <QObject>

#include <memory>

namespace harnox {

/// The system's light/dark preference, which the "system" theme mode follows.
class SystemBrightness : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// The look the system prefers now.
    virtual Brightness brightness() const = 0;

signals:
    /// The preference may have changed; read `brightness` again.
    void changed();
};

/// This platform's source of the preference: the desktop portal on Linux
/// (posix/PortalSystemBrightness), the registry on Windows
/// (windows/RegistrySystemBrightness).
std::shared_ptr<SystemBrightness> createPlatformSystemBrightness();

/// Where the app root learns the system's preference. Tests put a fake here.
extern const state::Provider<std::shared_ptr<SystemBrightness>> systemBrightnessProvider;

} // namespace harnox
