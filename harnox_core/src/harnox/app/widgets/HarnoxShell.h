#pragma once

#include "harnox/app/widgets/HarnoxMenuEntry.h"
#include "harnox/state/ProviderContainer.h"

#include <QWidget>

#include <vector>

namespace harnox {

class FooterBar;
class HeaderBar;

/// The frame around the product's screen: the header bar (badge, name, version,
/// theme button, language menu, overflow menu with About), the content area
/// holding `child`, and the footer strip linking to the maker's feedback page.
/// It keeps no state of its own: its texts follow the state container, its
/// colours the look in force, both in place.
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

    state::ProviderContainer& _container;
    QWidget* _child;
    HeaderBar* _header;
    FooterBar* _footer;
    std::vector<state::Subscription> _subscriptions;
};

} // namespace harnox
