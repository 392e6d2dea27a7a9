/*
 * Builds a tile with a count above its button's name, then fills and styles it in separate steps:
 * the constructor fixes the structure and object names, setContent supplies texts and
 * accessibility, and applyLook sets fonts, colour roles and padding.
 */
#include "pelloro/ui/ButtonChip.h"

#include "harnox/ui/widgets/TypeScale.h"
#include "pelloro/ui/LabelSlot.h"
#include "pelloro/ui/ScreenText.h"
#include "pelloro/ui/WidgetSetters.h"

#include <QLabel>
#include <QVBoxLayout>

namespace pelloro {
namespace {

/// The count: bold, at a size of its own between the scale's medium and large titles.
constexpr harnox::TextStyle countStyle{20, QFont::Bold};

} // namespace

ButtonChip::ButtonChip(const QString& countName, QWidget* parent)
    : RoundedBox(10.0, &harnox::ColorScheme::surfaceContainerHighest, parent)
{
    setObjectName(countName + QStringLiteral("Tile"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->setSpacing(0);
    // Kept typed so that applyLook can change the margins later.
    _layout = layout;
    _count = new QLabel(this);
    _count->setObjectName(countName);
    _label = new QLabel(this);
    _label->setObjectName(countName + QStringLiteral("Label"));
    layout->addWidget(new LabelSlot(*_count, this));
    layout->addWidget(_label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ButtonChip::setContent(const QString& label, std::int64_t count)
{
    const QString figure = QString::number(count);
    setText(*_count, figure);
    // The roles mirror each other: the count label reads its number and is described by the
    // button's name, while the tile is named after the button and described by the number.
    setDescription(*_count, label);
    setText(*_label, label);
    setName(*this, label);
    setDescription(*this, figure);
}

void ButtonChip::applyLook(const QFont& base, bool compact)
{
    // Applies above and below, so the compact tile's margins take 8 pixels of height instead of
    // 12.
    const int padding = compact ? 4 : 6;
    _layout->setContentsMargins(12, padding, 12, padding);
    setTextLook(*_count, harnox::textFont(base, countStyle), &harnox::ColorScheme::onSurface);
    setTextLook(*_label, harnox::textFont(base, harnox::typeScale::bodySmall), &harnox::ColorScheme::outline);
}

} // namespace pelloro
