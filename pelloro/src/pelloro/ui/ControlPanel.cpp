/*
 * Builds the column once, then keeps it current along two paths: _showState pushes texts and
 * figures, _applyLook pushes fonts and colour roles. Input travels the other way: the slider and
 * the reset button only call the notifier of zelProvider, and the widgets change when the state
 * subscription runs _showState. A resize across the height limit switches the spacing and runs
 * _applyLook again. All paths meet in Parts, whose widgets must exist before either method runs.
 */
#include "pelloro/ui/ControlPanel.h"

#include "harnox/platform/WallClock.h"
#include "harnox/platform/widgets/QtTickSource.h"
#include "harnox/ui/widgets/HarnoxSectionHeader.h"
#include "harnox/ui/widgets/ThemeColors.h"
#include "harnox/ui/widgets/TypeScale.h"
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/logic/ZelProvider.h"
#include "pelloro/ui/ButtonChip.h"
#include "pelloro/ui/LabelSlot.h"
#include "pelloro/ui/PanelBottomBlock.h"
#include "pelloro/ui/ScreenText.h"
#include "pelloro/ui/SplitRest.h"
#include "pelloro/ui/ThresholdSlider.h"
#include "pelloro/ui/TwoPartLabel.h"
#include "pelloro/ui/VerdictArea.h"
#include "pelloro/ui/WidgetSetters.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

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

void setTitle(harnox::HarnoxSectionHeader& header, const QString& title)
{
    if (header.title() != title) {
        header.setTitle(title);
    }
}

} // namespace

// The raw pointers own nothing: the widgets belong to the Qt parent tree and the spacers to the
// layout.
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
    VerdictArea* verdict = nullptr;
    QLabel* threshold = nullptr;
    ThresholdSlider* slider = nullptr;
    PanelBottomBlock* bottom = nullptr;
    // Each spacer with both of its sizes, so that resizeEvent can switch it without knowing which
    // gap it is.
    std::vector<std::pair<QSpacerItem*, Gap>> gaps;
    // Starts false to match the normal sizes the constructor lays out; resizeEvent acts only when
    // this differs from what the height asks for.
    bool compact = false;

    std::shared_ptr<const harnox::WallClock> clock;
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
    const auto addHeader = [this, &container, layout](const char* name) {
        // The title stays empty until _showState sets it, as with the other texts of the panel.
        auto* header = new harnox::HarnoxSectionHeader(container, QString(), this);
        header->setObjectName(QLatin1String(name));
        layout->addWidget(header);
        return header;
    };

    p.clicksHeader = addHeader("clicksHeader");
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

    p.cpsHeader = addHeader("cpsHeader");
    addGap(headerGap);
    p.cpsLine = new TwoPartLabel(this);
    p.cpsLine->setObjectName(QStringLiteral("cpsLine"));
    layout->addWidget(new LabelSlot(*p.cpsLine, this));
    addGap(sectionGap);

    p.doubleHeader = addHeader("doubleHeader");
    addGap(headerGap);
    // The width inside the side margins: 340 - 2 * 20 = 300 pixels. It holds because the panel's
    // width is fixed and resizeEvent leaves the side margins alone.
    p.verdict = new VerdictArea(panelWidth - 2 * sidePadding, this);
    layout->addWidget(p.verdict);
    addGap(smallGap);

    p.threshold = wrappingLabel(QStringLiteral("thresholdLabel"), this);
    layout->addWidget(p.threshold);
    p.slider = new ThresholdSlider(container.read(harnox::tickSourceProvider), this);
    layout->addWidget(p.slider);
    // The new threshold is not written to the label here: it goes into the state, and _showState
    // brings it back to both the label and the slider.
    connect(p.slider, &ThresholdSlider::stopReached, this,
            [this](int thresholdMs) { _container.notifier(zelProvider).setThreshold(thresholdMs); });

    // Under the slider the rest is split into two halves; the lower one holds the
    // bottom block at its top and scrolls it when it does not fit.
    auto* rest = new SplitRest(this);
    p.bottom = new PanelBottomBlock(this);
    rest->setLower(p.bottom, [bottom = p.bottom] { return bottom->resetHeight(); });
    // The only stretch factor in the column, so the height the other rows leave over goes here.
    layout->addWidget(rest, 1);
    QPushButton* reset = &p.bottom->resetButton();
    connect(reset, &QPushButton::clicked, this, [this] { _container.notifier(zelProvider).reset(); });

    setTabOrder(p.slider, reset);

    // Both callbacks use _parts. The subscriptions are declared after it in the class, so they are
    // destroyed before it; keep that order.
    _stateSubscription = container.listen(zelProvider, [this] { _showState(); });
    _stringsSubscription = container.listen(appStringsProvider, [this] {
        _parts->verdict->reserveRoom(*_container.read(appStringsProvider));
        _showState();
    });
    // The first fill is done by hand, so the panel is complete without waiting for a change of
    // state or language.
    _applyLook();
    _showState();
}

// Defined here because unique_ptr needs the complete Parts to delete it, and the header only
// declares that type.
ControlPanel::~ControlPanel() = default;

void ControlPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // At 699 pixels the panel is compact, at 700 normal. The seven gaps and the two margins then
    // take 40 pixels instead of 76, which frees 36 before the smaller total is counted.
    const bool compact = height() < compactBelowHeight;
    if (compact == _parts->compact) {
        return;
    }
    // Must be set before _applyLook below, which picks the fonts of the total and the chips by
    // this flag.
    _parts->compact = compact;
    for (const auto& [spacer, gap] : _parts->gaps) {
        spacer->changeSize(0, compact ? gap.compact : gap.normal, QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    auto* column = static_cast<QVBoxLayout*>(layout());
    const QMargins margins = column->contentsMargins();
    column->setContentsMargins(margins.left(), compact ? topMargin.compact : topMargin.normal, margins.right(),
                               compact ? bottomMargin.compact : bottomMargin.normal);
    _applyLook();
    // A spacer does not tell its layout about changeSize, so the cached sizes are dropped here,
    // after spacers, margins and fonts have all changed.
    column->invalidate();
}

void ControlPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Every font set in _applyLook is derived from this widget's own font, so a new one has to be
    // handed down again.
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
    // One copy serves the whole pass, so the counts, the verdict and the threshold shown together
    // belong to the same state.
    const ZelState state = _container.read(zelProvider);
    const AppStrings& strings = *_container.read(appStringsProvider);
    const ClickStats& stats = state.stats;

    setTitle(*p.clicksHeader, qText(strings.clicksHeader()));
    setText(*p.total, QString::number(stats.total()));
    // The label holds bare digits, so the section title goes along as its description to say what
    // they count.
    setDescription(*p.total, qText(strings.clicksHeader()));
    setText(*p.totalLine, qText(strings.totalLine(stats.total())));
    p.left->setContent(qText(strings.leftChip()), stats.countOf(ClickButton::left));
    p.middle->setContent(qText(strings.middleChip()), stats.countOf(ClickButton::middle));
    p.right->setContent(qText(strings.rightChip()), stats.countOf(ClickButton::right));

    setTitle(*p.cpsHeader, qText(strings.cpsHeader()));
    // The current rate depends on the moment it is asked for, hence the clock; the peak needs no
    // time.
    const QString now = qText(strings.cpsNow(stats.cpsAt(harnox::nowMillis(*p.clock))));
    const QString max = qText(strings.cpsMax(stats.peakCps()));
    p.cpsLine->setParts(now, max, &harnox::ColorScheme::outline);
    // The line is set as two parts, so its name is joined from both to read as one text.
    setName(*p.cpsLine, now + QLatin1Char(' ') + max);

    setTitle(*p.doubleHeader, qText(strings.doubleHeader()));
    p.verdict->showVerdict(stats, strings);

    const QString threshold = qText(strings.thresholdLabel(state.thresholdMs));
    setText(*p.threshold, threshold);
    p.slider->showThreshold(state.thresholdMs);
    // The slider is named with the very text of the label above it, figure included, so the two
    // cannot disagree.
    setName(*p.slider, threshold);

    p.bottom->setTexts(qText(strings.infoText()), qText(strings.resetButton()));
}

void ControlPanel::_applyLook()
{
    namespace scale = harnox::typeScale;
    Parts& p = *_parts;
    const QFont base = font();
    // A pointer to a member of ColorScheme: it names a role and holds no colour, so no colour
    // value is stored here that a theme change could make stale.
    const harnox::SchemeRole onSurface = &harnox::ColorScheme::onSurface;

    const harnox::TextStyle total = p.compact ? scale::headlineMedium : scale::displaySmall;
    setTextLook(*p.total, harnox::textFont(base, total.withWeight(QFont::Bold)), &harnox::ColorScheme::primary);
    setTextLook(*p.totalLine, harnox::textFont(base, scale::bodySmall), onSurface);
    p.left->applyLook(base, p.compact);
    p.middle->applyLook(base, p.compact);
    p.right->applyLook(base, p.compact);
    setTextLook(*p.cpsLine, harnox::textFont(base, scale::bodyMedium), onSurface);
    p.verdict->applyLook(base, *_container.read(appStringsProvider));
    setTextLook(*p.threshold, harnox::textFont(base, scale::bodyMedium.withWeight(QFont::DemiBold)), onSurface);
    p.bottom->applyLook(base);
}

} // namespace pelloro
