#pragma once

#include "harnox/state/ProviderContainer.h"
#include "harnox/ui/widgets/ElidedLabel.h"

namespace harnox {

/// A section title: one line in capitals (by the current locale's rules), in the
/// scheme's primary colour, bold, slightly spaced, cut with "…" when it does not
/// fit the width it is given. Follows every change of the look.
class HarnoxSectionHeader : public ElidedLabel {
    Q_OBJECT

public:
    explicit HarnoxSectionHeader(const QString& title, QWidget* parent = nullptr);
    /// The same; the header needs nothing from the container. Kept for the
    /// callers that still pass it.
    HarnoxSectionHeader(state::ProviderContainer& container, const QString& title, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    /// The title as given.
    QString title() const { return _title; }

private:
    QString _title;
};

} // namespace harnox
