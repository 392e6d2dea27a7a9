#pragma once

#include "harnox/state/ProviderContainer.h"

#include <QWidget>

namespace harnox {

/// The maker's square badge: a rounded square filled with a gradient from the
/// scheme's primary colour (top left) to its tertiary colour (bottom right), with
/// the maker's initial in the middle in on-primary, in the colours of the look in
/// force when it is painted.
class HarnoxLogo : public QWidget {
    Q_OBJECT

public:
    HarnoxLogo(state::ProviderContainer& container, double size, QWidget* parent = nullptr);

    /// Edge length of the square, in logical pixels.
    double badgeSize() const { return _size; }
    /// Corner radius: 0.28 × size.
    double cornerRadius() const { return 0.28 * _size; }
    /// Height of the initial's font: 0.62 × size.
    double letterPixelSize() const { return 0.62 * _size; }
    /// The letter shown: the first letter of the maker's name, in capitals.
    QString initial() const { return _initial; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double _size;
    QString _initial;
};

} // namespace harnox
