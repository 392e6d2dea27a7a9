#pragma once

#include "harnox/state/ProviderContainer.h"

#include <QKeySequence>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace harnox {

/// An entry a product adds to the overflow menu, listed after About.
struct HarnoxMenuEntry {
    /// The action's object name and value.
    QString name;
    /// The label in the current language; asked at every opening of the menu.
    std::function<QString()> label;
    /// Shown beside the label; the product binds the key itself.
    QKeySequence shortcut;
    std::function<void()> onChosen;
};

/// The frame around the product's screen: the header bar (badge, name, version,
/// theme button, language menu, overflow menu with About), the content area
/// holding `child`, and the footer strip linking to the maker's feedback page.
/// It keeps no state of its own: everything it shows follows the state container.
class HarnoxShell : public QWidget {
    Q_OBJECT

public:
    /// Takes ownership of `child` (it becomes a child widget of the content area).
    HarnoxShell(state::ProviderContainer& container, QWidget* child, QWidget* parent = nullptr);
    ~HarnoxShell() override;

    QWidget* child() const { return _child; }

    /// Adds `entry` to the overflow menu, after About and the entries added before.
    void addOverflowEntry(HarnoxMenuEntry entry);

private:
    void _refresh();
    void _orderTabStops();

    struct Parts;

    QWidget* _child;
    std::unique_ptr<Parts> _parts;
};

} // namespace harnox
