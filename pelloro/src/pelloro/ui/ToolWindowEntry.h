#pragma once

#include "harnox/state/ProviderContainer.h"
#include "pelloro/ui/PelloroHome.h"

#include <QKeySequence>
#include <QString>

#include <functional>

namespace pelloro {

/// The home screen's one window of type `Window`, made on first use (a window of
/// its own, owned by the home screen so that it goes with it) and shown, raised
/// and activated now.
template <typename Window>
Window& openToolWindow(harnox::state::ProviderContainer& container, PelloroHome& home)
{
    auto* window = home.findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new Window(container, &home);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

/// Offers `open` on `home`: an entry named `name` at the end of the frame's
/// overflow menu, labelled `label` in the current language, and `shortcut`
/// anywhere in the home screen's window.
void offerToolWindow(PelloroHome& home, const QString& name, std::function<QString()> label,
                     const QKeySequence& shortcut, const std::function<void()>& open);

} // namespace pelloro
