// The floor that scripts/measure.sh holds Pelloro against: about the least a Qt
// Widgets program does to count presses on a pad and show each one. One window,
// one pad: every left, right or middle press adds one to the count in large
// digits and flashes the pad for 90 ms. On exit it prints "presses N".
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class BarePad final : public QWidget {
public:
    BarePad()
    {
        setWindowTitle(QStringLiteral("Bare pad"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        _digits = font();
        _digits.setPixelSize(57);
        _digits.setWeight(QFont::ExtraBold);
    }

    long long presses() const { return _presses; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if ((event->button() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) == 0) {
            return;
        }
        ++_presses;
        _flash = true;
        update();
        QTimer::singleShot(90, this, [this] {
            _flash = false;
            update();
        });
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), _flash ? QColor(0xd6, 0xe3, 0xff) : QColor(0xf3, 0xf3, 0xfa));
        painter.setFont(_digits);
        painter.setPen(QColor(0x3d, 0x5b, 0xa9));
        painter.drawText(rect(), Qt::AlignCenter, QString::number(_presses));
    }

private:
    QFont _digits;
    long long _presses = 0;
    bool _flash = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BarePad pad;
    pad.resize(1100, 760);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        pad.move(screen->availableGeometry().center() - pad.rect().center());
    }
    pad.show();
    const int code = QApplication::exec();
    std::printf("presses %lld\n", pad.presses());
    return code;
}
