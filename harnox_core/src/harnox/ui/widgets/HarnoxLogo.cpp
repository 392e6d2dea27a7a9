#include "harnox/ui/widgets/HarnoxLogo.h"

#include "harnox/app/AppSpec.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace harnox {
namespace {

// The letter is laid out at this pixel size and scaled to the badge, so that
// fractional sizes (16.12 at 26) are kept exactly.
constexpr int referencePixelSize = 100;

QString initialOf(const std::string& company)
{
    const QString name = QString::fromUtf8(company.data(), qsizetype(company.size())).trimmed();
    if (name.isEmpty()) {
        return {};
    }
    // One user-visible letter: keep a surrogate pair whole.
    const qsizetype length = (name.size() > 1 && name.at(0).isHighSurrogate()) ? 2 : 1;
    return name.left(length).toUpper();
}

} // namespace

HarnoxLogo::HarnoxLogo(state::ProviderContainer& container, double size, QWidget* parent)
    : QWidget(parent), _size(size > 0 ? size : 0)
{
    const std::string company = container.read(appSpecProvider).company;
    _initial = initialOf(company);
    const int edge = static_cast<int>(std::ceil(_size));
    setFixedSize(edge, edge);
    setAttribute(Qt::WA_TranslucentBackground);
    // Screen readers name the maker rather than spell one letter.
    setAccessibleName(QString::fromUtf8(company.data(), qsizetype(company.size())));
}

QSize HarnoxLogo::sizeHint() const
{
    const int edge = static_cast<int>(std::ceil(_size));
    return {edge, edge};
}

void HarnoxLogo::paintEvent(QPaintEvent*)
{
    const ColorScheme& scheme = currentColorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF square(0, 0, _size, _size);
    QLinearGradient gradient(square.topLeft(), square.bottomRight());
    gradient.setColorAt(0, qColor(scheme.primary));
    gradient.setColorAt(1, qColor(scheme.tertiary));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(square, cornerRadius(), cornerRadius());

    if (_initial.isEmpty()) {
        return;
    }
    QFont font = this->font();
    font.setPixelSize(referencePixelSize);
    font.setWeight(QFont::ExtraBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const QFontMetricsF metrics(font);

    // Line height 1.0: the line box is exactly one font size high, with the
    // font's ascent and descent shared out in their own proportion; the box and
    // the letter's advance are centred in the square.
    const double scale = letterPixelSize() / referencePixelSize;
    const double ascentShare = metrics.ascent() / (metrics.ascent() + metrics.descent());
    const double lineTop = (_size - letterPixelSize()) / 2;
    const double baseline = lineTop + letterPixelSize() * ascentShare;
    const double advance = metrics.horizontalAdvance(_initial) * scale;

    QPainterPath letter;
    letter.addText(0, 0, font, _initial);
    painter.translate((_size - advance) / 2, baseline);
    painter.scale(scale, scale);
    painter.setBrush(qColor(scheme.onPrimary));
    painter.drawPath(letter);
}

} // namespace harnox
