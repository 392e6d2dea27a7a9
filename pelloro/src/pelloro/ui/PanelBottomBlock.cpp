#include "pelloro/ui/PanelBottomBlock.h"

#include "harnox/ui/widgets/HarnoxIcons.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"
#include "harnox/ui/widgets/TypeScale.h"
#include "pelloro/ui/RoundedBox.h"
#include "pelloro/ui/ScreenText.h"
#include "pelloro/ui/TopFade.h"
#include "pelloro/ui/WidgetSetters.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace pelloro {

PanelBottomBlock::PanelBottomBlock(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("bottomBlock"));
    setFrameShape(QFrame::NoFrame);
    // The block scrolls by the wheel and follows the focus; it is no tab stop itself.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
    auto* block = new QWidget();
    _layout = new QVBoxLayout(block);
    _layout->setContentsMargins(0, 2, 0, 0);
    _layout->setSpacing(10);
    _infoBox =
        new RoundedBox(12.0, &harnox::ColorScheme::surfaceContainerLow, &harnox::ColorScheme::outlineVariant, block);
    _infoBox->setObjectName(QStringLiteral("infoBox"));
    auto* infoLayout = new QVBoxLayout(_infoBox);
    infoLayout->setContentsMargins(12, 8, 12, 8);
    _infoText = wrappingLabel(QStringLiteral("infoText"), _infoBox);
    infoLayout->addWidget(_infoText);
    _layout->addWidget(_infoBox);
    _reset = new QPushButton(block);
    _reset->setObjectName(QStringLiteral("resetButton"));
    // Reached with Tab; a click leaves no focus ring behind, as on the header.
    _reset->setFocusPolicy(Qt::TabFocus);
    _reset->setCursor(Qt::PointingHandCursor);
    _reset->setIconSize(QSize(18, 18));
    _layout->addWidget(_reset);
    _layout->addStretch(1);
    setWidget(block);
    block->setAutoFillBackground(false);
    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, bar, [bar](int /*min*/, int max) { bar->setValue(max); });
    _fade = new TopFade(*this, *_reset);
}

int PanelBottomBlock::resetHeight() const
{
    return _reset->sizeHint().height() + _layout->contentsMargins().top();
}

void PanelBottomBlock::setTexts(const QString& info, const QString& reset)
{
    setText(*_infoText, info);
    if (_reset->text() != reset) {
        _reset->setText(reset);
    }
    setName(*_reset, reset);
}

void PanelBottomBlock::applyLook(const QFont& base)
{
    setTextLook(*_infoText, harnox::textFont(base, harnox::typeScale::bodySmall), &harnox::ColorScheme::outline);
    // The button's outline and state layers come from the shared theme.
    _reset->setFont(harnox::textFont(base, harnox::typeScale::bodyMedium.withWeight(QFont::DemiBold)));
    _applyIcon();
}

void PanelBottomBlock::changeEvent(QEvent* event)
{
    QScrollArea::changeEvent(event);
    // A new theme, and every step of its animated change, comes as a new palette.
    if (event->type() == QEvent::PaletteChange) {
        _applyIcon();
    }
}

void PanelBottomBlock::_applyIcon()
{
    const QColor primary = harnox::qColor(harnox::currentColorScheme().primary);
    _reset->setIcon(harnox::harnoxIcon(harnox::HarnoxIconKind::refresh, primary));
}

} // namespace pelloro
