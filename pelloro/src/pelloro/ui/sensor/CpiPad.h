#pragma once

#include <QString>
#include <QWidget>

namespace pelloro {

/// Where the left button is held down for a CPI pass: a drawn ruler with its
/// start and end marks, the distance at the end mark, and, during a pass, the
/// counts so far. The press itself only has to land in Pelloro's window (so that
/// its release comes back to it); the counts come from the precise source.
class CpiPad : public QWidget {
    Q_OBJECT

public:
    explicit CpiPad(QWidget* parent = nullptr);

    /// The distance at the end mark, the line shown in the middle (the counts
    /// during a pass, the invitation otherwise), and whether a pass is under way.
    void setContent(const QString& distance, const QString& line, bool underWay);

    QSize sizeHint() const override { return {320, 130}; }
    QSize minimumSizeHint() const override { return {200, 100}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _distance;
    QString _line;
    bool _underWay = false;
};

} // namespace pelloro
