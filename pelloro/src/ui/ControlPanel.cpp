/*
 * Builds a fixed-width column of click figures, a double-click verdict, a threshold slider and a
 * reset button, and keeps it in step with the state, string and colour scheme providers.
 * _applyLook stores the scheme and sets the fonts and colours that do not depend on the state;
 * _showState writes the texts and figures and styles the verdict from the stored scheme, so
 * _applyLook has to run first. The slider and the button change nothing on screen directly from
 * here: they call the zelProvider notifier, and the panel follows when its state listener runs
 * _showState.
 */
#include "ui/ControlPanel.h"

#include "di/ZelProvider.h"
#include "l10n/AppStrings.h"
#include "platform/WallClock.h"
#include "ui/ActiveColorScheme.h"
#include "ui/ScreenText.h"
#include "ui/ThresholdSlider.h"
#include "ui/widgets/HarnoxIcons.h"
#include "ui/widgets/HarnoxSectionHeader.h"
#include "ui/widgets/QtColors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace pelloro {
namespace {

constexpr int sidePadding = 20;
constexpr int sectionGap = 18;
constexpr int headerGap = 6;

// Gives the "#rrggbb" form for the style attribute in the rate line; any alpha is dropped.
QString colorText(harnox::Argb color)
{
    return harnox::qColor(color).name(QColor::HexRgb);
}

/// A rounded box painted in one fill, with an optional border.
class RoundedBox : public QWidget {
public:
    RoundedBox(double radius, QWidget* parent) : QWidget(parent), _radius(radius) {}

    // An invalid border colour, the default, means no border, so a call with a fill alone also
    // removes an earlier border.
    void setColors(const QColor& fill, const QColor& border = QColor())
    {
        _fill = fill;
        _border = border;
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QRectF box(rect());
        if (_border.isValid()) {
            // Half a pixel in on each side keeps the 1-pixel pen inside the widget: in a box 100
            // wide the path runs from 0.5 to 99.5 and the stroke covers 0 to 100.
            box.adjust(0.5, 0.5, -0.5, -0.5);
            painter.setPen(QPen(_border, 1.0));
        } else {
            painter.setPen(Qt::NoPen);
        }
        painter.setBrush(_fill);
        painter.drawRoundedRect(box, _radius, _radius);
    }

private:
    double _radius;
    QColor _fill;
    QColor _border;
};

/// The tile of one button: its count, bold, over its name in small muted type.
class ButtonChip final : public RoundedBox {
public:
    // The second label's object name is derived from the first, so "leftCount" comes with
    // "leftCountLabel".
    ButtonChip(const QString& countName, QWidget* parent) : RoundedBox(10.0, parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(12, 8, 12, 8);
        layout->setSpacing(0);
        _count = new QLabel(this);
        _count->setObjectName(countName);
        _label = new QLabel(this);
        _label->setObjectName(countName + QStringLiteral("Label"));
        layout->addWidget(_count);
        layout->addWidget(_label);
        // The tiles share the row's width but keep the height of their own content.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    void setContent(const QString& label, std::int64_t count)
    {
        _count->setText(QString::number(count));
        // A bare number says little to a screen reader, so the count carries the button's name as
        // its description, while the tile itself has the name first and the count as its
        // description.
        _count->setAccessibleDescription(label);
        _label->setText(label);
        setAccessibleName(label);
        setAccessibleDescription(QString::number(count));
    }

    // Takes the panel's font as base and passes finished colours, so it has to be called again
    // after a font or scheme change; _applyLook does that.
    void applyLook(const harnox::ColorScheme& scheme, const QFont& base)
    {
        setColors(harnox::qColor(scheme.surfaceContainerHighest));
        setTextLook(*_count, textStyle(base, typeScale::titleLarge, QFont::Bold), harnox::qColor(scheme.onSurface));
        setTextLook(*_label, textStyle(base, typeScale::bodySmall), harnox::qColor(scheme.outline));
    }

private:
    QLabel* _count;
    QLabel* _label;
};

QLabel* wrappingLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Plain text shows characters such as "<" and "&" as they are, instead of letting Qt guess at
    // markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// The widgets belong to their Qt parents, so destroying this struct deletes none of them. The
// scheme is the copy last taken by _applyLook, kept here for _showState to style the verdict with.
struct ControlPanel::Parts {
    harnox::HarnoxSectionHeader* clicksHeader = nullptr;
    QLabel* total = nullptr;
    QLabel* totalLine = nullptr;
    ButtonChip* left = nullptr;
    ButtonChip* middle = nullptr;
    ButtonChip* right = nullptr;
    harnox::HarnoxSectionHeader* cpsHeader = nullptr;
    QLabel* cpsLine = nullptr;
    harnox::HarnoxSectionHeader* doubleHeader = nullptr;
    QWidget* verdictArea = nullptr;
    QLabel* interval = nullptr;
    QLabel* verdict = nullptr;
    QLabel* threshold = nullptr;
    ThresholdSlider* slider = nullptr;
    QScrollArea* scroll = nullptr;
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
    layout->setContentsMargins(sidePadding, 16, sidePadding, 16);
    layout->setSpacing(0);

    p.clicksHeader = new harnox::HarnoxSectionHeader(container, QString(), this);
    p.clicksHeader->setObjectName(QStringLiteral("clicksHeader"));
    layout->addWidget(p.clicksHeader);
    layout->addSpacing(headerGap);
    p.total = new QLabel(this);
    p.total->setObjectName(QStringLiteral("totalValue"));
    layout->addWidget(p.total);
    p.totalLine = wrappingLabel(QStringLiteral("totalLine"), this);
    layout->addWidget(p.totalLine);
    layout->addSpacing(10);

    auto* chips = new QHBoxLayout();
    chips->setSpacing(8);
    p.left = new ButtonChip(QStringLiteral("leftCount"), this);
    p.middle = new ButtonChip(QStringLiteral("middleCount"), this);
    p.right = new ButtonChip(QStringLiteral("rightCount"), this);
    chips->addWidget(p.left, 1);
    chips->addWidget(p.middle, 1);
    chips->addWidget(p.right, 1);
    layout->addLayout(chips);
    layout->addSpacing(sectionGap);

    p.cpsHeader = new harnox::HarnoxSectionHeader(container, QString(), this);
    p.cpsHeader->setObjectName(QStringLiteral("cpsHeader"));
    layout->addWidget(p.cpsHeader);
    layout->addSpacing(headerGap);
    p.cpsLine = new QLabel(this);
    p.cpsLine->setObjectName(QStringLiteral("cpsLine"));
    p.cpsLine->setWordWrap(true);
    // This line mixes bold and coloured text, which is why it is not made by wrappingLabel with
    // its plain format.
    p.cpsLine->setTextFormat(Qt::RichText);
    layout->addWidget(p.cpsLine);
    layout->addSpacing(sectionGap);

    p.doubleHeader = new harnox::HarnoxSectionHeader(container, QString(), this);
    p.doubleHeader->setObjectName(QStringLiteral("doubleHeader"));
    layout->addWidget(p.doubleHeader);
    layout->addSpacing(headerGap);
    // The verdict area keeps the height of two lines, so that the controls under
    // it do not jump when the second press brings the interval.
    p.verdictArea = new QWidget(this);
    auto* verdictLayout = new QVBoxLayout(p.verdictArea);
    verdictLayout->setContentsMargins(0, 0, 0, 0);
    verdictLayout->setSpacing(2);
    p.interval = wrappingLabel(QStringLiteral("interval"), p.verdictArea);
    p.verdict = wrappingLabel(QStringLiteral("verdict"), p.verdictArea);
    verdictLayout->addWidget(p.interval);
    verdictLayout->addWidget(p.verdict);
    verdictLayout->addStretch(1);
    layout->addWidget(p.verdictArea);
    layout->addSpacing(12);

    p.threshold = wrappingLabel(QStringLiteral("thresholdLabel"), this);
    layout->addWidget(p.threshold);
    p.slider = new ThresholdSlider(this);
    layout->addWidget(p.slider);
    // The chosen stop goes only to the notifier; the label above gets its new value when the state
    // comes back through _showState.
    connect(p.slider, &ThresholdSlider::stopReached, this,
            [this](int thresholdMs) { _container.notifier(zelProvider).setThreshold(thresholdMs); });

    // Under the slider the rest is split into two equal halves; the lower one holds
    // the bottom block at its top and scrolls it when it does not fit.
    layout->addStretch(1);
    p.scroll = new QScrollArea(this);
    p.scroll->setObjectName(QStringLiteral("bottomBlock"));
    p.scroll->setFrameShape(QFrame::NoFrame);
    p.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The block takes the width of the viewport, so its texts wrap there and no horizontal scroll
    // bar is needed.
    p.scroll->setWidgetResizable(true);
    // Ignored keeps the block's own height out of the layout's sums, so the two stretches of 1
    // divide the rest evenly: of 300 pixels left, 150 stay empty and 150 go to the scroll area.
    // With Preferred, a long info text would claim more.
    p.scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    p.scroll->viewport()->setAutoFillBackground(false);
    // Created without a parent, because setWidget below hands it to the scroll area, which then
    // owns it.
    auto* block = new QWidget();
    auto* blockLayout = new QVBoxLayout(block);
    blockLayout->setContentsMargins(0, 8, 0, 0);
    blockLayout->setSpacing(12);
    p.infoBox = new RoundedBox(12.0, block);
    p.infoBox->setObjectName(QStringLiteral("infoBox"));
    auto* infoLayout = new QVBoxLayout(p.infoBox);
    infoLayout->setContentsMargins(14, 12, 14, 12);
    p.infoText = wrappingLabel(QStringLiteral("infoText"), p.infoBox);
    infoLayout->addWidget(p.infoText);
    blockLayout->addWidget(p.infoBox);
    p.reset = new QPushButton(block);
    p.reset->setObjectName(QStringLiteral("resetButton"));
    p.reset->setFocusPolicy(Qt::StrongFocus);
    p.reset->setCursor(Qt::PointingHandCursor);
    p.reset->setIconSize(QSize(18, 18));
    blockLayout->addWidget(p.reset);
    // Takes the surplus when the block is stretched to a taller viewport, so the box and button
    // stay at its top.
    blockLayout->addStretch(1);
    p.scroll->setWidget(block);
    // Has to come after setWidget, which turns the background fill on for the widget it receives.
    block->setAutoFillBackground(false);
    QScrollBar* bar = p.scroll->verticalScrollBar();
    // Scrolls to the end whenever the range changes, which brings the reset button at the bottom
    // into view. A block 220 high in an area of 150 has a maximum of 70 and moves there; when
    // everything fits, the maximum is 0 and nothing moves. A position the user scrolled to is also
    // replaced when the range changes.
    connect(bar, &QScrollBar::rangeChanged, bar, [bar](int /*min*/, int max) { bar->setValue(max); });
    layout->addWidget(p.scroll, 1);
    connect(p.reset, &QPushButton::clicked, this, [this] { _container.notifier(zelProvider).reset(); });

    setTabOrder(p.slider, p.reset);

    _stateSubscription = container.listen(zelProvider, [this] { _showState(); });
    _stringsSubscription = container.listen(appStringsProvider, [this] { _showState(); });
    // A new scheme needs both steps in this order: _showState colours the verdict from the scheme
    // that _applyLook has just stored.
    _schemeSubscription = container.listen(harnox::activeColorSchemeProvider, [this] {
        _applyLook();
        _showState();
    });
    _applyLook();
    _showState();
}

// Defined here, where Parts is a complete type, as the unique_ptr needs that to delete it.
ControlPanel::~ControlPanel() = default;

void ControlPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The labels have fonts of their own derived from the panel's, so they must be derived again
    // when it changes. _showState is needed too, because the verdict's font is set there.
    if (event->type() == QEvent::FontChange) {
        _applyLook();
        _showState();
    }
}

void ControlPanel::_showState()
{
    Parts& p = *_parts;
    const ZelState state = _container.read(zelProvider);
    const AppStrings& strings = *_container.read(appStringsProvider);
    const ClickStats& stats = state.stats;
    const harnox::ColorScheme& scheme = p.scheme;

    p.clicksHeader->setTitle(qText(strings.clicksHeader()));
    p.total->setText(QString::number(stats.total()));
    p.total->setAccessibleDescription(qText(strings.clicksHeader()));
    p.totalLine->setText(qText(strings.totalLine(stats.total())));
    p.left->setContent(qText(strings.leftChip()), stats.countOf(ClickButton::left));
    p.middle->setContent(qText(strings.middleChip()), stats.countOf(ClickButton::middle));
    p.right->setContent(qText(strings.rightChip()), stats.countOf(ClickButton::right));

    p.cpsHeader->setTitle(qText(strings.cpsHeader()));
    // The rate is worked out for the moment of this call, whereas the peak is read from the stats
    // without a time.
    const QString now = qText(strings.cpsNow(stats.cpsAt(harnox::nowMillis(*p.clock))));
    const QString max = qText(strings.cpsMax(stats.peakCps()));
    // Both texts are escaped since the label reads HTML. Passing all three values to one arg call
    // fills the places in a single pass, so a "%2" inside a translated text would not be replaced.
    p.cpsLine->setText(QStringLiteral("<b>%1</b>&nbsp;&nbsp; <span style=\"color:%2\">%3</span>")
                           .arg(now.toHtmlEscaped(), colorText(scheme.outline), max.toHtmlEscaped()));
    // Gives screen readers the two figures without the markup.
    p.cpsLine->setAccessibleName(now + QLatin1Char(' ') + max);

    p.doubleHeader->setTitle(qText(strings.doubleHeader()));
    const QFont base = font();
    const QFont body = textStyle(base, typeScale::bodyMedium);
    // Tests whether there is a gap, not how long it is, so a gap of 0 ms would still be shown and
    // judged.
    if (const auto gap = stats.lastGapMs()) {
        p.interval->setText(qText(strings.doubleInterval(*gap)));
        p.interval->show();
        const bool detected = stats.isDouble();
        p.verdict->setText(qText(detected ? strings.doubleDetected() : strings.doubleTooSlow()));
        // A detected double click stands out in the primary colour and heavier type; a pair that
        // was too slow stays in the muted outline colour.
        setTextLook(*p.verdict, textStyle(base, typeScale::bodyMedium, detected ? QFont::DemiBold : QFont::Normal),
                    harnox::qColor(detected ? scheme.primary : scheme.outline));
    } else {
        // With the interval hidden, the verdict moves up to the first line, while the area's
        // minimum height holds the controls below in place.
        p.interval->hide();
        p.interval->clear();
        p.verdict->setText(qText(strings.doubleNone()));
        setTextLook(*p.verdict, body, harnox::qColor(scheme.outline));
    }

    const QString threshold = qText(strings.thresholdLabel(state.thresholdMs));
    p.threshold->setText(threshold);
    p.slider->showThreshold(state.thresholdMs);
    // The slider is named with the full label, so the threshold's current value is part of what a
    // screen reader is told.
    p.slider->setAccessibleName(threshold);

    p.infoText->setText(qText(strings.infoText()));
    p.reset->setText(qText(strings.resetButton()));
    p.reset->setAccessibleName(qText(strings.resetButton()));
}

void ControlPanel::_applyLook()
{
    Parts& p = *_parts;
    // Stored before anything else, since the rest of this method and later calls of _showState
    // read the colours from here.
    p.scheme = _container.read(harnox::activeColorSchemeProvider);
    const harnox::ColorScheme& scheme = p.scheme;
    const QFont base = font();
    const QColor onSurface = harnox::qColor(scheme.onSurface);
    const QColor outline = harnox::qColor(scheme.outline);

    setTextLook(*p.total, textStyle(base, typeScale::displaySmall, QFont::Bold), harnox::qColor(scheme.primary));
    setTextLook(*p.totalLine, textStyle(base, typeScale::bodySmall), onSurface);
    p.left->applyLook(scheme, base);
    p.middle->applyLook(scheme, base);
    p.right->applyLook(scheme, base);
    setTextLook(*p.cpsLine, textStyle(base, typeScale::bodyMedium), onSurface);
    setTextLook(*p.interval, textStyle(base, typeScale::bodyMedium, QFont::Bold), onSurface);
    setTextLook(*p.threshold, textStyle(base, typeScale::bodyMedium, QFont::DemiBold), onSurface);
    // Measured in the bold type of the interval line. The 2 added below is the spacing between the
    // two labels, so a line height of 17 reserves 36 pixels. This covers one line for each label;
    // a text that wraps can still make the area taller.
    const int line = QFontMetrics(textStyle(base, typeScale::bodyMedium, QFont::Bold)).height();
    p.verdictArea->setMinimumHeight(2 * line + 2);
    p.slider->setScheme(scheme);

    p.infoBox->setColors(harnox::qColor(scheme.surfaceContainerLow), harnox::qColor(scheme.outlineVariant));
    setTextLook(*p.infoText, textStyle(base, typeScale::bodySmall), outline);

    // The button's outline and state layers come from the shared theme.
    p.reset->setFont(textStyle(base, typeScale::bodyMedium, QFont::DemiBold));
    // The icon is made in a given colour, so it has to be made again for a new scheme.
    p.reset->setIcon(harnox::harnoxIcon(harnox::HarnoxIconKind::refresh, harnox::qColor(scheme.primary)));
}

} // namespace pelloro
