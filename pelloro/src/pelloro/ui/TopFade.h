#pragma once

#include <QWidget>

class QScrollArea;

namespace pelloro {

/// A soft edge over the top of a scrolled area, so that a block scrolled to its
/// end reads as scrolled rather than cut: from the screen's background (the
/// theme's lowest surface container) to clear.
class TopFade final : public QWidget {
public:
    static constexpr int fadeHeight = 18;

    /// Fades the top of `area` above `keep`, which is never faded.
    TopFade(QScrollArea& area, QWidget& keep);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void _follow();

    QScrollArea& _area;
    QWidget& _keep;
};

} // namespace pelloro
