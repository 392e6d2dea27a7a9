/*
 * Fills two wrapping labels from the click statistics and fixes the widget's own height from font
 * metrics. `applyLook` makes the fonts that `showVerdict` and `reserveRoom` use, so it has to come
 * before them. A change of language alone needs both of the others: one writes the texts, the
 * other measures them.
 */
#include "pelloro/ui/VerdictArea.h"

#include "harnox/ui/widgets/TypeScale.h"
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/logic/ClickStats.h"
#include "pelloro/ui/LabelSlot.h"
#include "pelloro/ui/ScreenText.h"
#include "pelloro/ui/WidgetSetters.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

namespace pelloro {
namespace {

/// Between the interval and the verdict under it.
constexpr int verdictSpacing = 2;

} // namespace

VerdictArea::VerdictArea(int width, QWidget* parent) : QWidget(parent), _width(width)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(verdictSpacing);
    _interval = wrappingLabel(QStringLiteral("interval"), this);
    _verdict = wrappingLabel(QStringLiteral("verdict"), this);
    _intervalSlot = new LabelSlot(*_interval, this);
    layout->addWidget(_intervalSlot);
    layout->addWidget(new LabelSlot(*_verdict, this));
    // Takes up what the fixed height leaves over, so shorter content stays at the top.
    layout->addStretch(1);
}

void VerdictArea::showVerdict(const ClickStats& stats, const AppStrings& strings)
{
    using harnox::ColorScheme;
    if (const auto gap = stats.lastGapMs()) {
        setText(*_interval, qText(strings.doubleInterval(*gap)));
        _intervalSlot->setVisible(true);
        const bool detected = stats.isDouble();
        setText(*_verdict, qText(detected ? strings.doubleDetected() : strings.doubleTooSlow()));
        setTextLook(*_verdict, _verdictFont, detected ? &ColorScheme::primary : &ColorScheme::outline);
    } else {
        _intervalSlot->setVisible(false);
        setText(*_interval, QString());
        setText(*_verdict, qText(strings.doubleNone()));
        setTextLook(*_verdict, _verdictFont, &ColorScheme::outline);
    }
}

void VerdictArea::applyLook(const QFont& base, const AppStrings& strings)
{
    _intervalFont = harnox::textFont(base, harnox::typeScale::bodyMedium.withWeight(QFont::Bold));
    _verdictFont = harnox::textFont(base, harnox::typeScale::bodyMedium);
    // The verdict's colour depends on the result, so its label takes the new font only at the next
    // `showVerdict`.
    setTextLook(*_interval, _intervalFont, &harnox::ColorScheme::onSurface);
    reserveRoom(strings);
}

void VerdictArea::reserveRoom(const AppStrings& strings)
{
    // The texts are measured as the labels lay them out, fallback fonts (CJK)
    // included.
    const auto height = [this](const QFont& font, std::string_view text) {
        return QFontMetrics(font)
            .boundingRect(QRect(0, 0, _width, 10000), Qt::AlignLeft | Qt::TextWordWrap, qText(text))
            .height();
    };
    const int verdictHeight =
        std::max(height(_verdictFont, strings.doubleDetected()), height(_verdictFont, strings.doubleTooSlow()));
    // A four-digit gap stands for the interval's text. If that is 20 high and the verdicts 20 and
    // 40, `full` is 20 + 2 + 40 = 62, and an invitation up to 62 high changes nothing.
    const int full = height(_intervalFont, strings.doubleInterval(9999)) + verdictSpacing + verdictHeight;
    setFixedHeight(std::max(full, height(_verdictFont, strings.doubleNone())));
}

} // namespace pelloro
