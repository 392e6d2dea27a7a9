#pragma once

#include "harnox/ui/widgets/ThemeColors.h"

#include <QWidget>

namespace pelloro {

/// A rounded box painted in one fill, with an optional 1 px border: the surface of
/// the panel's tiles and of its info box. Both are roles of the theme's scheme,
/// read when the box paints.
class RoundedBox : public QWidget {
public:
    RoundedBox(double radius, harnox::SchemeRole fill, harnox::SchemeRole border, QWidget* parent);
    /// A box without a border.
    RoundedBox(double radius, harnox::SchemeRole fill, QWidget* parent) : RoundedBox(radius, fill, nullptr, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double _radius;
    harnox::SchemeRole _fill;
    harnox::SchemeRole _border;
};

} // namespace pelloro
