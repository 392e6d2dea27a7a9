/*
 * Caches the user's app theme setting and reads it again when a native settings message names it.
 * The object is registered with the application as an event filter from construction to
 * destruction, provided an application exists at those moments.
 */
#include "harnox/ui/widgets/windows/RegistrySystemBrightness.h"

#include "harnox/ui/AppsBrightness.h"

#include <QCoreApplication>

#include <windows.h>

#include <cwchar>

namespace harnox {

RegistrySystemBrightness::RegistrySystemBrightness(QObject* parent)
    : SystemBrightness(parent), _stated(readAppsBrightness())
{
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

RegistrySystemBrightness::~RegistrySystemBrightness()
{
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

Brightness RegistrySystemBrightness::brightness() const
{
    return _stated.value_or(Brightness::light);
}

bool RegistrySystemBrightness::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    if (eventType != "windows_generic_MSG" || message == nullptr) {
        return false;
    }
    const MSG* msg = static_cast<const MSG*>(message);
    // The text pointer is tested for null before the comparison reads it.
    if (msg->message != WM_SETTINGCHANGE || msg->lParam == 0
        || std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"ImmersiveColorSet") != 0) {
        return false;
    }
    const std::optional<Brightness> stated = readAppsBrightness();
    // Optionals are compared, so going from no value to light also emits, though brightness()
    // stays light.
    if (stated != _stated) {
        _stated = stated;
        emit changed();
    }
    // False lets the message continue to its normal handling.
    return false;
}

std::shared_ptr<SystemBrightness> createPlatformSystemBrightness()
{
    return std::make_shared<RegistrySystemBrightness>();
}

} // namespace harnox
