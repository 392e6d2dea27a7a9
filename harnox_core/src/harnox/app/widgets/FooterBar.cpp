/*
 * Paints a one-line strip by hand and turns a click or key press on it into opening a web address.
 * setContent stores the text and the target; the width hint and the painting work from that text,
 * and both mouse and keyboard end in _open. A click is a left press followed by a left release
 * inside the strip, with _pressed carrying the state between the two events.
 */
#include "harnox/app/widgets/FooterBar.h"

#include "harnox/app/OpenUrl.h"
#include "harnox/ui/widgets/HarnoxIcons.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/QtText.h"
#include "harnox/ui/widgets/ThemeColors.h"
#include "harnox/ui/widgets/TypeScale.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace harnox {
namespace {

constexpr int footerHeight = 30;
constexpr int footerMargin = 12;
constexpr int footerIconSize = 13;
constexpr int footerGap = 6;

} // namespace

FooterBar::FooterBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("footer"));
    setFixedHeight(footerHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // Focus is taken by Tab and not by clicking, so a mouse click does not leave the focus frame
    // behind.
    setFocusPolicy(Qt::TabFocus);
    setFont(textFont(font(), frameText::footer));
}

void FooterBar::setContent(const AppSpec& identity, std::string_view tagline, std::string_view feedbackLabel,
                           std::string target)
{
    _text = qString(identity.company) + QStringLiteral(" — ") + qString(tagline) + QStringLiteral(" · ") +
            qString(feedbackLabel);
    // The parameter must not be relied on after the move, so the lines below read _target.
    _target = std::move(target);
    setToolTip(qString(_target));
    setAccessibleName(_text);
    setAccessibleDescription(qString(_target));
    update();
}

QSize FooterBar::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Must match the layout in paintEvent: 2 * 12 + 13 + 6 = 43 pixels besides the text.
    return {2 * footerMargin + footerIconSize + footerGap + metrics.horizontalAdvance(_text), footerHeight};
}

QSize FooterBar::minimumSizeHint() const
{
    // A zero width lets the window become narrower than the text, which is then elided when
    // painted.
    return {0, footerHeight};
}

void FooterBar::paintEvent(QPaintEvent* /*event*/)
{
    const ColorScheme& scheme = currentColorScheme();
    QPainter painter(this);
    painter.fillRect(rect(), qColor(scheme.surfaceContainerLowest));
    const QColor content = qColor(scheme.outline);
    const double iconTop = (height() - footerIconSize) / 2.0;
    paintHarnoxIcon(painter, HarnoxIconKind::envelope, QRectF(footerMargin, iconTop, footerIconSize, footerIconSize),
                    content);
    const int textLeft = footerMargin + footerIconSize + footerGap;
    // The text starts at 12 + 13 + 6 = 31, so a strip 200 wide leaves 200 - 31 - 12 = 157 for it;
    // the max keeps the width from going negative below 43.
    const QRect textRect(textLeft, 0, std::max(0, width() - textLeft - footerMargin), height());
    const QFontMetrics metrics(font());
    painter.setPen(content);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(_text, Qt::ElideRight, textRect.width()));
    if (hasFocus()) {
        painter.setPen(QPen(qColor(scheme.primary), 1));
        painter.setBrush(Qt::NoBrush);
        // The half-pixel inset centres the 1-pixel pen on the outermost pixels, so no side is cut
        // off.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void FooterBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        _pressed = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void FooterBar::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = _pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    _pressed = false;
    if (click) {
        _open();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void FooterBar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        _open();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void FooterBar::_open() const
{
    // The target is empty until setContent supplies one, and activation then does nothing.
    if (!_target.empty()) {
        // The outcome is not awaited: a failure is logged by openUrl and never
        // shown.
        openUrl(_target);
    }
}

} // namespace harnox
