/*
 * Rebuilds the overflow menu from the stored entries whenever it is about to show, with About in
 * front. An entry passed to addEntry is only stored, so one added while the menu is open appears
 * at the next opening. Each action carries its entry's name, and retranslate uses that name to
 * find the new text.
 */
#include "harnox/app/widgets/OverflowMenu.h"

#include "harnox/app/HarnoxShellStrings.h"
#include "harnox/app/widgets/HarnoxAboutDialog.h"
#include "harnox/ui/widgets/QtText.h"

namespace harnox {
namespace {

// retranslate tells actions apart by name alone, so product entries need names other than this
// one.
const QString aboutName = QStringLiteral("about");

} // namespace

OverflowMenu::OverflowMenu(state::ProviderContainer& container, QWidget* parent)
    : QMenu(parent), _container(container)
{
    setObjectName(QStringLiteral("overflowMenu"));
    connect(this, &QMenu::aboutToShow, this, &OverflowMenu::_build);
}

void OverflowMenu::addEntry(HarnoxMenuEntry entry)
{
    _entries.push_back(std::move(entry));
}

void OverflowMenu::_build()
{
    clear();
    QAction* about = addAction(qString(_container.read(harnoxShellStringsProvider).about));
    about->setObjectName(aboutName);
    about->setData(aboutName);
    connect(about, &QAction::triggered, this, &OverflowMenu::_openAbout);
    for (const HarnoxMenuEntry& entry : _entries) {
        QAction* action = addAction(entry.label());
        action->setObjectName(entry.name);
        action->setData(entry.name);
        if (!entry.shortcut.isEmpty()) {
            // Shown in the menu; active only while the menu is open, so it never
            // competes with the product's own binding.
            action->setShortcut(entry.shortcut);
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        // The connection keeps its own copy of the callback, and it ends when clear() deletes the
        // action at the next opening.
        connect(action, &QAction::triggered, this, entry.onChosen);
    }
}

void OverflowMenu::retranslate()
{
    // Texts change in place because _build would delete the actions while the menu is showing
    // them. Before the first opening there are no actions and nothing happens.
    for (QAction* action : actions()) {
        if (action->objectName() == aboutName) {
            action->setText(qString(_container.read(harnoxShellStringsProvider).about));
        }
        for (const HarnoxMenuEntry& entry : _entries) {
            if (action->objectName() == entry.name) {
                action->setText(entry.label());
            }
        }
    }
}

void OverflowMenu::_openAbout()
{
    // Modal over the window the menu belongs to; it deletes itself when closed.
    QWidget* over = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    auto* dialog = new HarnoxAboutDialog(_container, over);
    dialog->open();
}

} // namespace harnox
