#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace pelloro {

class ClickArea;

/// What a screen reader finds on the pad, which paints its texts itself: the
/// caption as its name, the hint as its description, and the clicks-per-second
/// figure as its value (also as text).
class ClickAreaAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ClickAreaAccessible(ClickArea* pad);

    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    /// Makes Qt describe every pad with this class (once per process).
    static void install();

private:
    const ClickArea& _pad() const;
};

} // namespace pelloro
