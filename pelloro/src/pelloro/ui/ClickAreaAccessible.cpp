/*
 * Registers a factory through which Qt gets an accessibility interface for the pad. Each answer is
 * read from the pad at the moment of the call, so nothing is cached here. The figure goes out
 * twice, as text and as a number, and both must come from figure() to agree.
 */
#include "pelloro/ui/ClickAreaAccessible.h"

#include "pelloro/ui/ClickArea.h"

namespace pelloro {
namespace {

QAccessibleInterface* padFactory(const QString& className, QObject* object)
{
    // Any object can arrive here; returning null for other classes leaves them to Qt's own
    // handling.
    if (className == QLatin1String(ClickArea::staticMetaObject.className())) {
        if (auto* pad = qobject_cast<ClickArea*>(object)) {
            return new ClickAreaAccessible(pad);
        }
    }
    return nullptr;
}

} // namespace

ClickAreaAccessible::ClickAreaAccessible(ClickArea* pad) : QAccessibleWidget(pad, QAccessible::Client) {}

const ClickArea& ClickAreaAccessible::_pad() const
{
    return *static_cast<const ClickArea*>(widget());
}

QString ClickAreaAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name:
        return _pad().caption();
    case QAccessible::Description:
        return _pad().hint();
    case QAccessible::Value:
        return QString::number(_pad().figure());
    default:
        return QAccessibleWidget::text(kind);
    }
}

void* ClickAreaAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast selects the value base: through void* the compiler could no longer adjust the
    // address between the two bases.
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QVariant ClickAreaAccessible::currentValue() const
{
    return QVariant::fromValue<qlonglong>(_pad().figure());
}

void ClickAreaAccessible::setCurrentValue(const QVariant& /*value*/)
{
    // The figure is read only: it counts presses.
}

QVariant ClickAreaAccessible::maximumValue() const
{
    // An invalid QVariant means that there is no upper limit.
    return {};
}

QVariant ClickAreaAccessible::minimumValue() const
{
    return 0;
}

QVariant ClickAreaAccessible::minimumStepSize() const
{
    return 1;
}

void ClickAreaAccessible::install()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(padFactory);
        return true;
    }();
}

} // namespace pelloro
