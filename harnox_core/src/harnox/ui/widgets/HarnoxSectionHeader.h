#pragma once

#include "harnox/state/ProviderContainer.h"
#include "harnox/ui/widgets/ElidedLabel.h"

namespace harnox {

/// A section title: one line in capitals (by the current locale's rules), in the
/// scheme's primary colour, bold, slightly spaced, cut with "…" when it does not
/// fit the width it is given. Follows the active scheme.
class HarnoxSectionHeader : public ElidedLabel {
    Q_OBJECT

public:
    HarnoxSectionHeader(state::ProviderContainer& container, const QString& title, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    /// The title as given.
    QString title() const { return _title; }

private:
    void _applyColors();

    state::ProviderContainer& _container;
    QString _title;
    state::Subscription _schemeSubscription;
};

} // namespace harnox
