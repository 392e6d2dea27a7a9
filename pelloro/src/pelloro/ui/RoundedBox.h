#pragma once

#include <QColor>
#include <QWidget>

namespace pelloro {

/// A rounded box painted in one fill, with an optional border: the surface of the
/// panel's tiles and of its info box.
class RoundedBox : public QWidget {
public:
    RoundedBox(double radius, QWidget* parent);

    void setColors(const QColor& fill, const QColor& border = QColor());

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double _radius;
    QColor _fill;
    QColor _border;
};

} // namespace pelloro
