/*
 * Registers one action twice, as an overflow menu entry and as a keyboard shortcut, both running
 * the same `open`.
 */
#include "pelloro/ui/ToolWindowEntry.h"

#include "harnox/app/widgets/HarnoxShell.h"

#include <QShortcut>

#include <utility>

namespace pelloro {

void offerToolWindow(PelloroHome& home, const QString& name, std::function<QString()> label,
                     const QKeySequence& shortcut, const std::function<void()>& open)
{
    home.shell()->addOverflowEntry(harnox::HarnoxMenuEntry{
        .name = name,
        .label = std::move(label),
        .shortcut = shortcut,
        .onChosen = open,
    });
    // Parented to `home`, so the shortcut goes when the home screen does.
    auto* keys = new QShortcut(shortcut, &home);
    keys->setContext(Qt::WindowShortcut);
    QObject::connect(keys, &QShortcut::activated, &home, open);
}

} // namespace pelloro
