#include "pelloro/ui/ControlPanel.h"

#include "pelloro/logic/ZelProvider.h"
#include "pelloro/l10n/AppStrings.h"
#include "harnox/platform/WallClock.h"
#include "harnox/ui/ActiveColorScheme.h"
#include "pelloro/ui/ButtonChip.h"
#include "pelloro/ui/LabelSlot.h"
#include "pelloro/ui/RoundedBox.h"
#include "pelloro/ui/ScreenText.h"
#include "pelloro/ui/SplitRest.h"
#include "pelloro/ui/ThresholdSlider.h"
#include "pelloro/ui/TopFade.h"
#include "pelloro/ui/TwoPartLabel.h"
#include "pelloro/ui/WidgetSetters.h"
#include "harnox/ui/widgets/HarnoxIcons.h"
#include "harnox/ui/widgets/HarnoxSectionHeader.h"
#include "harnox/ui/widgets/QtColors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace pelloro {
namespace {

constexpr int sidePadding = 20;

/// Below this height the panel tightens its spacing and its big total, so that the
/// bottom block keeps room at the default window size and the reset button at the
/// smallest, in every language.
constexpr int compactBelowHeight = 700;

/// A vertical gap of the panel, in its normal and its compact size.
struct Gap {
    int normal;
    int compact;
};
constexpr Gap topMargin{12, 6};
constexpr Gap bottomMargin{12, 8};
constexpr Gap headerGap{4, 2};
constexpr Gap sectionGap{12, 6};
constexpr Gap smallGap{8, 4};
/// Between the interval and the verdict under it.
constexpr int verdictSpacing = 2;

void setTitle(harnox::HarnoxSectionHeader& header, const QString& title)
{
    if (header.title() != title) {
        header.setTitle(title);
    }
}

QLabel* wrappingLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

struct ControlPanel::Parts {
    harnox::HarnoxSectionHeader* clicksHeader = nullptr;
    QLabel* total = nullptr;
    QLabel* totalLine = nullptr;
    ButtonChip* left = nullptr;
    ButtonChip* middle = nullptr;
    ButtonChip* right = nullptr;
    harnox::HarnoxSectionHeader* cpsHeader = nullptr;
    TwoPartLabel* cpsLine = nullptr;
    harnox::HarnoxSectionHeader* doubleHeader = nullptr;
    QWidget* verdictArea = nullptr;
    QLabel* interval = nullptr;
    LabelSlot* intervalSlot = nullptr;
    QLabel* verdict = nullptr;
    QLabel* threshold = nullptr;
    ThresholdSlider* slider = nullptr;
    QScrollArea* scroll = nullptr;
    TopFade* fade = nullptr;
    std::vector<std::pair<QSpacerItem*, Gap>> gaps;
    bool compact = false;
    RoundedBox* infoBox = nullptr;
    QLabel* infoText = nullptr;
    QPushButton* reset = nullptr;

    std::shared_ptr<const harnox::WallClock> clock;
    harnox::ColorScheme scheme;
};

ControlPanel::ControlPanel(harnox::state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), _container(container), _parts(std::make_unique<Parts>())
{
    setObjectName(QStringLiteral("controlPanel"));
    setFixedWidth(panelWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    Parts& p = *_parts;
    p.clock = container.read(harnox::wallClockProvider);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(sidePadding, topMargin.normal, sidePadding, bottomMargin.normal);
    layout->setSpacing(0);
    const auto addGap = [&p, layout](Gap gap) {
        auto* spacer = new QSpacerItem(0, gap.normal, QSizePolicy::Minimum, QSizePolicy::Fixed);
        layout->addSpacerItem(spacer);
        p.gaps.emplace_back(spacer, gap);
    };

    p.clicksHeader = new harnox::HarnoxSectionHeader(container, QString(), this);
    p.clicksHeader->setObjectName(QStringLiteral("clicksHeader"));
    layout->addWidget(p.clicksHeader);
    addGap(headerGap);
    // The figures a press changes sit in slots: a new figure repaints its label
    // and lays nothing out again unless the label needs another height.
    p.total = new QLabel(this);
    p.total->setObjectName(QStringLiteral("totalValue"));
    layout->addWidget(new LabelSlot(*p.total, this));
    p.totalLine = wrappingLabel(QStringLiteral("totalLine"), this);
    layout->addWidget(new LabelSlot(*p.totalLine, this));
    addGap(smallGap);

    auto* chips = new QHBoxLayout();
    chips->setSpacing(8);
    p.left = new ButtonChip(QStringLiteral("leftCount"), this);
    p.middle = new ButtonChip(QStringLiteral("middleCount"), this);
    p.right = new ButtonChip(QStringLiteral("rightCount"), this);
    chips->addWidget(p.left, 1);
    chips->addWidget(p.middle, 1);
    chips->addWidget(p.right, 1);
    layout->addLayout(chips);
    addGap(sectionGap);

    p.cpsHeader = new harnox::HarnoxSectionHeader(container, QString(), this);
    p.cpsHeader->setObjectName(QStringLiteral("cpsHeader"));
    layout->addWidget(p.cpsHeader);
    addGap(headerGap);
    p.cpsLine = new TwoPartLabel(this);
    p.cpsLine->setObjectName(QStringLiteral("cpsLine"));
    layout->addWidget(new LabelSlot(*p.cpsLine, this));
    addGap(sectionGap);

    p.doubleHeader = new harnox::HarnoxSectionHeader(container, QString(), this);
    p.doubleHeader->setObjectName(QStringLiteral("doubleHeader"));
    layout->addWidget(p.doubleHeader);
    addGap(headerGap);
    // The verdict area keeps the height of two lines, so that the controls under
    // it do not jump when the second press brings the interval.
    p.verdictArea = new QWidget(this);
    auto* verdictLayout = new QVBoxLayout(p.verdictArea);
    verdictLayout->setContentsMargins(0, 0, 0, 0);
    verdictLayout->setSpacing(verdictSpacing);
    p.interval = wrappingLabel(QStringLiteral("interval"), p.verdictArea);
    p.verdict = wrappingLabel(QStringLiteral("verdict"), p.verdictArea);
    p.intervalSlot = new LabelSlot(*p.interval, p.verdictArea);
    verdictLayout->addWidget(p.intervalSlot);
    verdictLayout->addWidget(new LabelSlot(*p.verdict, p.verdictArea));
    verdictLayout->addStretch(1);
    layout->addWidget(p.verdictArea);
    addGap(smallGap);

    p.threshold = wrappingLabel(QStringLiteral("thresholdLabel"), this);
    layout->addWidget(p.threshold);
    p.slider = new ThresholdSlider(this);
    layout->addWidget(p.slider);
    connect(p.slider, &ThresholdSlider::stopReached, this,
            [this](int thresholdMs) { _container.notifier(zelProvider).setThreshold(thresholdMs); });

    // Under the slider the rest is split into two halves; the lower one holds the
    // bottom block at its top and scrolls it when it does not fit.
    auto* rest = new SplitRest(this);
    p.scroll = new QScrollArea(this);
    p.scroll->setObjectName(QStringLiteral("bottomBlock"));
    p.scroll->setFrameShape(QFrame::NoFrame);
    // The block scrolls by the wheel and follows the focus; it is no tab stop itself.
    p.scroll->setFocusPolicy(Qt::NoFocus);
    p.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    p.scroll->setWidgetResizable(true);
    p.scroll->viewport()->setAutoFillBackground(false);
    auto* block = new QWidget();
    auto* blockLayout = new QVBoxLayout(block);
    blockLayout->setContentsMargins(0, 2, 0, 0);
    blockLayout->setSpacing(10);
    p.infoBox = new RoundedBox(12.0, block);
    p.infoBox->setObjectName(QStringLiteral("infoBox"));
    auto* infoLayout = new QVBoxLayout(p.infoBox);
    infoLayout->setContentsMargins(12, 8, 12, 8);
    p.infoText = wrappingLabel(QStringLiteral("infoText"), p.infoBox);
    infoLayout->addWidget(p.infoText);
    blockLayout->addWidget(p.infoBox);
    p.reset = new QPushButton(block);
    p.reset->setObjectName(QStringLiteral("resetButton"));
    // Reached with Tab; a click leaves no focus ring behind, as on the header.
    p.reset->setFocusPolicy(Qt::TabFocus);
    p.reset->setCursor(Qt::PointingHandCursor);
    p.reset->setIconSize(QSize(18, 18));
    blockLayout->addWidget(p.reset);
    blockLayout->addStretch(1);
    p.scroll->setWidget(block);
    block->setAutoFillBackground(false);
    QScrollBar* bar = p.scroll->verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, bar, [bar](int /*min*/, int max) { bar->setValue(max); });
    p.fade = new TopFade(*p.scroll, *p.reset);
    rest->setLower(p.scroll, [reset = p.reset, blockLayout] {
        return reset->sizeHint().height() + blockLayout->contentsMargins().top();
    });
    layout->addWidget(rest, 1);
    connect(p.reset, &QPushButton::clicked, this, [this] { _container.notifier(zelProvider).reset(); });

    setTabOrder(p.slider, p.reset);

    _stateSubscription = container.listen(zelProvider, [this] { _showState(); });
    _stringsSubscription = container.listen(appStringsProvider, [this] {
        _reserveVerdictRoom();
        _showState();
    });
    _schemeSubscription = container.listen(harnox::activeColorSchemeProvider, [this] {
        _applyLook();
        _showState();
    });
    _applyLook();
    _showState();
}

ControlPanel::~ControlPanel() = default;

void ControlPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool compact = height() < compactBelowHeight;
    if (compact == _parts->compact) {
        return;
    }
    _parts->compact = compact;
    for (const auto& [spacer, gap] : _parts->gaps) {
        spacer->changeSize(0, compact ? gap.compact : gap.normal, QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    auto* column = static_cast<QVBoxLayout*>(layout());
    const QMargins margins = column->contentsMargins();
    column->setContentsMargins(margins.left(), compact ? topMargin.compact : topMargin.normal, margins.right(),
                               compact ? bottomMargin.compact : bottomMargin.normal);
    _applyLook();
    column->invalidate();
}

void ControlPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        _applyLook();
        _showState();
    }
}

void ControlPanel::_showState()
{
    // Runs at every press: only what changed is handed to the widgets, so that
    // nothing is laid out or announced again for nothing.
    Parts& p = *_parts;
    const ZelState state = _container.read(zelProvider);
    const AppStrings& strings = *_container.read(appStringsProvider);
    const ClickStats& stats = state.stats;
    const harnox::ColorScheme& scheme = p.scheme;

    setTitle(*p.clicksHeader, qText(strings.clicksHeader()));
    setText(*p.total, QString::number(stats.total()));
    setDescription(*p.total, qText(strings.clicksHeader()));
    setText(*p.totalLine, qText(strings.totalLine(stats.total())));
    p.left->setContent(qText(strings.leftChip()), stats.countOf(ClickButton::left));
    p.middle->setContent(qText(strings.middleChip()), stats.countOf(ClickButton::middle));
    p.right->setContent(qText(strings.rightChip()), stats.countOf(ClickButton::right));

    setTitle(*p.cpsHeader, qText(strings.cpsHeader()));
    const QString now = qText(strings.cpsNow(stats.cpsAt(harnox::nowMillis(*p.clock))));
    const QString max = qText(strings.cpsMax(stats.peakCps()));
    p.cpsLine->setParts(now, max, harnox::qColor(scheme.outline));
    setName(*p.cpsLine, now + QLatin1Char(' ') + max);

    setTitle(*p.doubleHeader, qText(strings.doubleHeader()));
    const QFont verdictFont = textStyle(font(), typeScale::bodyMedium);
    if (const auto gap = stats.lastGapMs()) {
        setText(*p.interval, qText(strings.doubleInterval(*gap)));
        p.intervalSlot->setVisible(true);
        const bool detected = stats.isDouble();
        setText(*p.verdict, qText(detected ? strings.doubleDetected() : strings.doubleTooSlow()));
        setTextLook(*p.verdict, verdictFont, harnox::qColor(detected ? scheme.primary : scheme.outline));
    } else {
        p.intervalSlot->setVisible(false);
        setText(*p.interval, QString());
        setText(*p.verdict, qText(strings.doubleNone()));
        setTextLook(*p.verdict, verdictFont, harnox::qColor(scheme.outline));
    }

    const QString threshold = qText(strings.thresholdLabel(state.thresholdMs));
    setText(*p.threshold, threshold);
    p.slider->showThreshold(state.thresholdMs);
    setName(*p.slider, threshold);

    setText(*p.infoText, qText(strings.infoText()));
    const QString reset = qText(strings.resetButton());
    if (p.reset->text() != reset) {
        p.reset->setText(reset);
    }
    setName(*p.reset, reset);
}

void ControlPanel::_reserveVerdictRoom()
{
    // The verdict area keeps the height of its fullest content (the interval over
    // the longer verdict, in the current language and fonts), so that nothing
    // under it moves when the first interval comes. The texts are measured as
    // the labels lay them out, fallback fonts (CJK) included.
    Parts& p = *_parts;
    const AppStrings& strings = *_container.read(appStringsProvider);
    const int width = panelWidth - 2 * sidePadding;
    const auto height = [width](const QFont& font, std::string_view text) {
        return QFontMetrics(font)
            .boundingRect(QRect(0, 0, width, 10000), Qt::AlignLeft | Qt::TextWordWrap, qText(text))
            .height();
    };
    const QFont intervalFont = textStyle(font(), typeScale::bodyMedium, QFont::Bold);
    const QFont verdictFont = textStyle(font(), typeScale::bodyMedium);
    const int verdictHeight = std::max(height(verdictFont, strings.doubleDetected()), height(verdictFont, strings.doubleTooSlow()));
    const int full = height(intervalFont, strings.doubleInterval(9999)) + verdictSpacing + verdictHeight;
    p.verdictArea->setFixedHeight(std::max(full, height(verdictFont, strings.doubleNone())));
}

void ControlPanel::_applyLook()
{
    Parts& p = *_parts;
    p.scheme = _container.read(harnox::activeColorSchemeProvider);
    const harnox::ColorScheme& scheme = p.scheme;
    const QFont base = font();
    const QColor onSurface = harnox::qColor(scheme.onSurface);
    const QColor outline = harnox::qColor(scheme.outline);

    setTextLook(*p.total, textStyle(base, p.compact ? typeScale::headlineMedium : typeScale::displaySmall, QFont::Bold),
                harnox::qColor(scheme.primary));
    setTextLook(*p.totalLine, textStyle(base, typeScale::bodySmall), onSurface);
    p.left->applyLook(scheme, base, p.compact);
    p.middle->applyLook(scheme, base, p.compact);
    p.right->applyLook(scheme, base, p.compact);
    setTextLook(*p.cpsLine, textStyle(base, typeScale::bodyMedium), onSurface);
    setTextLook(*p.interval, textStyle(base, typeScale::bodyMedium, QFont::Bold), onSurface);
    setTextLook(*p.threshold, textStyle(base, typeScale::bodyMedium, QFont::DemiBold), onSurface);
    _reserveVerdictRoom();
    p.slider->setScheme(scheme);

    p.fade->setColor(harnox::qColor(scheme.surfaceContainerLowest));
    p.infoBox->setColors(harnox::qColor(scheme.surfaceContainerLow), harnox::qColor(scheme.outlineVariant));
    setTextLook(*p.infoText, textStyle(base, typeScale::bodySmall), outline);

    // The button's outline and state layers come from the shared theme.
    p.reset->setFont(textStyle(base, typeScale::bodyMedium, QFont::DemiBold));
    p.reset->setIcon(harnox::harnoxIcon(harnox::HarnoxIconKind::refresh, harnox::qColor(scheme.primary)));
}

} // namespace pelloro
