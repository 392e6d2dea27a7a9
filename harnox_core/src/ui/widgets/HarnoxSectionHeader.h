#pragma once

#include "state/ProviderContainer.h"

#include <QLabel>

namespace harnox {

/// A section title: one line in capitals (by the current locale's rules), in the
/// scheme's primary colour, bold, slightly spaced, cut with "…" when it does not
/// fit the width it is given. Follows the active scheme.
class HarnoxSectionHeader : public QLabel {
public:
    HarnoxSectionHeader(state::ProviderContainer& container, const QString& title, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    /// The title as given.
    QString title() const { return _title; }
    /// The title in capitals, before any cut.
    QString fullText() const { return _upper; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _applyColors();
    void _elide();

    state::ProviderContainer& _container;
    QString _title;
    QString _upper;
    state::Subscription _schemeSubscription;
};

} // namespace harnox
