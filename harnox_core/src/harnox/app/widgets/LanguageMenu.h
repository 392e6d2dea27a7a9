#pragma once

#include "harnox/app/HarnoxLocale.h"
#include "harnox/state/ProviderContainer.h"

#include <QMenu>

namespace harnox {

/// The header's language menu: the sixteen languages in their order, each under
/// its own name, the current one checked. Built afresh each time it opens.
/// Choosing an entry sets that language, also when it is the current one (which
/// stores it again); dismissing the menu does nothing.
class LanguageMenu final : public QMenu {
    Q_OBJECT

public:
    LanguageMenu(state::ProviderContainer& container, QWidget* parent);

    /// Moves the check mark to `locale`, for a menu open while the language changes.
    void markCurrent(HarnoxLocale locale);

private:
    void _build();

    state::ProviderContainer& _container;
};

} // namespace harnox
