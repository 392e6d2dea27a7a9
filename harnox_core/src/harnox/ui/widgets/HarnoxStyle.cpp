/*
 * Routes Qt's style calls to a fixed list of control styles and falls back to Fusion through
 * QProxyStyle. Drawing calls stop at the first style that returns true; size, rectangle, metric
 * and hint queries stop at the first that returns a value. Polishing differs: every style in the
 * list gets to see the widget. polish() and unpolish() work as a pair through a dynamic property
 * that records the minimum size given here, so that it can be taken back.
 */
#include "harnox/ui/widgets/HarnoxStyle.h"

#include "harnox/ui/widgets/ControlStyle.h"

#include <QStyleFactory>
#include <QWidget>

#include <array>
#include <functional>

namespace harnox {
namespace {

// The minimum size the style gave a widget, so that it can change it again.
constexpr const char* leastSizeProperty = "_harnox_least_size";

// Each kind of control's rules, asked in this order; the first that handles a
// call answers it. No two kinds handle the same call for the same widget.
const std::array<const ControlStyle*, 7>& controlStyles()
{
    // The count of 7 must match the entries: a larger one would leave null pointers at the end,
    // which the loops below dereference.
    static const std::array<const ControlStyle*, 7> styles = {
        &buttonStyle(), &menuStyle(),      &frameStyle(),   &inputStyle(),
        &sliderStyle(), &scrollBarStyle(), &toolTipStyle(),
    };
    return styles;
}

// The first answer of a kind to `ask`, if any gives one.
template <class Answer>
auto firstAnswer(const Answer& ask) -> decltype(ask(*controlStyles()[0]))
{
    for (const ControlStyle* style : controlStyles()) {
        // Tests whether there is an answer, not its value: a metric of 0 or a hint of 0 still
        // counts and ends the search.
        if (auto answer = ask(*style)) {
            return answer;
        }
    }
    return {};
}

// Asking and drawing are one step: a handler that returns true has already painted, so going on
// could paint the element twice.
bool anyHandles(const std::function<bool(const ControlStyle&)>& handle)
{
    for (const ControlStyle* style : controlStyles()) {
        if (handle(*style)) {
            return true;
        }
    }
    return false;
}

} // namespace

// The proxy style takes ownership of the Fusion style.
HarnoxStyle::HarnoxStyle(const HarnoxTheme& theme)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), _theme(theme)
{
}

// Gathered anew for each call, so a theme passed to setTheme() holds from the next call on. The
// base style is included so that a control style can have Fusion draw a part without entering this
// class's drawing method for it again.
StyleParts HarnoxStyle::_parts() const
{
    return StyleParts{_theme, *proxy(), *baseStyle()};
}

void HarnoxStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // The least size of a push button and the least height of a slider hold in
    // layouts, also where a widget's own minimum size hint would allow less. A
    // minimum the widget was given is kept.
    const std::optional<QSize> least = firstAnswer([&](const ControlStyle& style) { return style.leastSize(*widget); });
    // Both sides must be 0: a widget with a minimum of 80 × 0 keeps it, and gets no least height
    // either. The property is set only when the size came from here, which is what unpolish()
    // relies on.
    if (least && widget->minimumSize() == QSize(0, 0)) {
        widget->setMinimumSize(*least);
        widget->setProperty(leastSizeProperty, *least);
    }
    const StyleParts parts = _parts();
    // No early stop here: each style picks out the widgets it cares about, as the frame style does
    // by casting to QFrame.
    for (const ControlStyle* style : controlStyles()) {
        style->polish(parts, *widget);
    }
}

// setHarnoxStyleProperty() unpolishes and polishes a widget again. Without this reset, polish()
// would find the old least size, take it for the widget's own minimum and never apply a new one.
void HarnoxStyle::unpolish(QWidget* widget)
{
    const QVariant given = widget->property(leastSizeProperty);
    if (given.isValid()) {
        // Only an unchanged minimum is cleared: if 64 × 36 was given and the widget has since been
        // set to 100 × 36, that stays.
        if (widget->minimumSize() == given.toSize()) {
            widget->setMinimumSize(0, 0);
        }
        // Setting an invalid QVariant removes a dynamic property, so the next polish() starts
        // without a record.
        widget->setProperty(leastSizeProperty, QVariant());
    }
    QProxyStyle::unpolish(widget);
}

void HarnoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    const StyleParts parts = _parts();
    if (!anyHandles([&](const ControlStyle& s) { return s.drawPrimitive(parts, element, option, painter, widget); })) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void HarnoxStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    const StyleParts parts = _parts();
    if (!anyHandles([&](const ControlStyle& s) { return s.drawControl(parts, element, option, painter, widget); })) {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void HarnoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const StyleParts parts = _parts();
    if (!anyHandles(
            [&](const ControlStyle& s) { return s.drawComplexControl(parts, control, option, painter, widget); })) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

QSize HarnoxStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                    const QWidget* widget) const
{
    const StyleParts parts = _parts();
    const std::optional<QSize> answer = firstAnswer(
        [&](const ControlStyle& s) { return s.sizeFromContents(parts, type, option, size, widget); });
    // Fusion is consulted only when no control style answers; its size is not merged with theirs.
    return answer ? *answer : QProxyStyle::sizeFromContents(type, option, size, widget);
}

QRect HarnoxStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const StyleParts parts = _parts();
    const std::optional<QRect> answer =
        firstAnswer([&](const ControlStyle& s) { return s.subElementRect(parts, element, option, widget); });
    return answer ? *answer : QProxyStyle::subElementRect(element, option, widget);
}

QRect HarnoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                  const QWidget* widget) const
{
    const StyleParts parts = _parts();
    const std::optional<QRect> answer = firstAnswer(
        [&](const ControlStyle& s) { return s.subControlRect(parts, control, option, subControl, widget); });
    return answer ? *answer : QProxyStyle::subControlRect(control, option, subControl, widget);
}

int HarnoxStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const StyleParts parts = _parts();
    const std::optional<int> answer =
        firstAnswer([&](const ControlStyle& s) { return s.pixelMetric(parts, metric, option, widget); });
    return answer ? *answer : QProxyStyle::pixelMetric(metric, option, widget);
}

int HarnoxStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const
{
    // The control styles see the hint alone, so their answer is the same for all widgets, and
    // returnData stays untouched when one of them answers.
    const std::optional<int> answer = firstAnswer([&](const ControlStyle& s) { return s.styleHint(hint); });
    return answer ? *answer : QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace harnox
