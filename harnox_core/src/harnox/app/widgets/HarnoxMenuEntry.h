#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

namespace harnox {

/// An entry a product adds to the overflow menu, listed after About.
struct HarnoxMenuEntry {
    /// The action's object name and value.
    QString name;
    /// The label in the current language; asked at every opening of the menu and
    /// at every change of language while it is open.
    std::function<QString()> label;
    /// Shown beside the label; the product binds the key itself.
    QKeySequence shortcut;
    std::function<void()> onChosen;
};

} // namespace harnox
