/*
 * Shows a section title in capitals, cut to the width at hand, in the scheme's primary colour. The
 * uncut capitals are kept apart from the label's text, so each resize, font change or new title
 * cuts afresh from the full string. The scheme listener captures this header and reads the
 * container, which must therefore outlive it.
 */
#include "ui/widgets/HarnoxSectionHeader.h"

#include "ui/ActiveColorScheme.h"
#include "ui/widgets/QtColors.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLocale>
#include <QResizeEvent>

namespace harnox {
namespace {

// The medium label style: 12 px; the header makes it bold and spaced.
constexpr int labelPixelSize = 12;
constexpr double letterSpacing = 0.8;

} // namespace

HarnoxSectionHeader::HarnoxSectionHeader(state::ProviderContainer& container, const QString& title, QWidget* parent)
    : QLabel(parent), _container(container)
{
    QFont font = this->font();
    font.setPixelSize(labelPixelSize);
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    setFont(font);
    // Titles are shown literally, even if they contain something that looks like markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _applyColors();
    _schemeSubscription = container.listen(activeColorSchemeProvider, [this] { _applyColors(); });
    setTitle(title);
}

void HarnoxSectionHeader::setTitle(const QString& title)
{
    _title = title;
    _upper = QLocale().toUpper(title);
    // Assistive tools get the whole title even when the visible text is cut.
    setAccessibleName(_upper);
    setToolTip({});
    _elide();
    updateGeometry();
}

QSize HarnoxSectionHeader::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
    // Measured on the uncut title; using the shown text would keep a once narrowed header from
    // asking for its full width again.
    return {metrics.horizontalAdvance(_upper) + margins.left() + margins.right(),
            metrics.height() + margins.top() + margins.bottom()};
}

QSize HarnoxSectionHeader::minimumSizeHint() const
{
    // Any width will do: the text is cut to fit.
    return {0, sizeHint().height()};
}

void HarnoxSectionHeader::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    _elide();
}

void HarnoxSectionHeader::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // Other glyph widths move the point where the text must be cut.
    if (event->type() == QEvent::FontChange) {
        _elide();
    }
}

void HarnoxSectionHeader::_applyColors()
{
    const ColorScheme scheme = _container.read(activeColorSchemeProvider);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, qColor(scheme.primary));
    palette.setColor(QPalette::Text, qColor(scheme.primary));
    setPalette(palette);
}

void HarnoxSectionHeader::_elide()
{
    const QFontMetrics metrics(font());
    const QString shown = metrics.elidedText(_upper, Qt::ElideRight, contentsRect().width());
    // Setting a label's text triggers a new layout and repaint, so unchanged text is left alone.
    if (shown != text()) {
        QLabel::setText(shown);
    }
}

} // namespace harnox
