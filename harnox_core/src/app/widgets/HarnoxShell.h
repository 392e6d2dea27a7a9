#pragma once

#include "state/ProviderContainer.h"

#include <QWidget>

#include <memory>

namespace harnox {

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

private:
    void _refresh();
    void _orderTabStops();

    struct Parts;

    QWidget* _child;
    std::unique_ptr<Parts> _parts;
};

} // namespace harnox
