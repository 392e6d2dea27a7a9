#pragma once

#include "pelloro/ui/RoundedBox.h"

#include <QFont>
#include <QString>

#include <cstdint>

class QLabel;
class QVBoxLayout;

namespace pelloro {

/// The panel's tile of one button: its count, bold, over its name in small muted
/// type. Named "<countName>Tile"; its count label is named `countName`. Screen
/// readers read the tile as the button's name with the count as its description.
/// The tile is the theme's highest surface container.
class ButtonChip final : public RoundedBox {
public:
    ButtonChip(const QString& countName, QWidget* parent);

    /// Shows `count` under `label`; only what changed is touched.
    void setContent(const QString& label, std::int64_t count);
    /// Fonts from `base` and the texts' colour roles, tighter in the compact size.
    void applyLook(const QFont& base, bool compact);

private:
    QVBoxLayout* _layout;
    QLabel* _count;
    QLabel* _label;
};

} // namespace pelloro
