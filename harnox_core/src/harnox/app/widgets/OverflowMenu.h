#pragma once

#include "harnox/app/widgets/HarnoxMenuEntry.h"
#include "harnox/state/ProviderContainer.h"

#include <QMenu>

#include <vector>

namespace harnox {

/// The header's overflow menu: About, which opens the About dialog over the
/// window, then the entries the product added, in the order added. Built afresh,
/// in the current language, each time it opens.
class OverflowMenu final : public QMenu {
    Q_OBJECT

public:
    OverflowMenu(state::ProviderContainer& container, QWidget* parent);

    void addEntry(HarnoxMenuEntry entry);

    /// Gives the entries the texts of the current language, for a menu open
    /// while the language changes.
    void retranslate();

private:
    void _build();
    void _openAbout();

    state::ProviderContainer& _container;
    std::vector<HarnoxMenuEntry> _entries;
};

} // namespace harnox
