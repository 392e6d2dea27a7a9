#include "pelloro/ui/LabelSlot.h"
#include "pelloro/ui/TwoPartLabel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace pelloro {
namespace {

/// A column 200 px wide holding one label in a slot, as the panel holds its
/// figures; it counts the layout passes it is asked for.
class Column final : public QWidget {
public:
    Column()
    {
        setFixedWidth(200);
        auto* column = new QVBoxLayout(this);
        label = new QLabel(QStringLiteral("0"));
        label->setWordWrap(true);
        slot = new LabelSlot(*label, this);
        column->addWidget(slot);
        column->addStretch(1);
    }

    QLabel* label = nullptr;
    LabelSlot* slot = nullptr;
    int layoutRequests = 0;

protected:
    bool event(QEvent* event) override
    {
        layoutRequests += event->type() == QEvent::LayoutRequest ? 1 : 0;
        return QWidget::event(event);
    }
};

/// Runs the event loop until the label's request has gone through the slot and
/// the layout (two rounds of posted events).
void settle()
{
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
    }
}

TEST(LabelSlotTest, PassesOnOnlyTheTextsThatNeedOtherRoom)
{
    Column column;
    column.resize(200, 600);
    column.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&column));
    settle();
    const int oneLine = column.slot->height();
    const auto fits = [&] { return column.slot->height() == column.label->heightForWidth(column.slot->width()); };
    EXPECT_TRUE(fits());

    column.layoutRequests = 0;
    column.label->setText(QStringLiteral("1234"));
    settle();
    EXPECT_EQ(column.layoutRequests, 0) << "a figure of the same height lays nothing out";
    EXPECT_EQ(column.slot->height(), oneLine);

    column.label->setText(QStringLiteral("a verdict long enough to need a second line at this width"));
    settle();
    EXPECT_GT(column.slot->height(), oneLine);
    EXPECT_TRUE(fits());
    EXPECT_EQ(column.label->geometry(), column.slot->rect());

    column.label->setText(QStringLiteral("5"));
    settle();
    EXPECT_EQ(column.slot->height(), oneLine);

    QFont larger = column.label->font();
    larger.setPixelSize(40);
    column.label->setFont(larger);
    settle();
    EXPECT_GT(column.slot->height(), oneLine);
    EXPECT_TRUE(fits());

    // Hidden, given a text that needs more lines, and shown again.
    column.slot->hide();
    column.label->setText(QStringLiteral("a text on more lines"));
    column.slot->show();
    settle();
    EXPECT_TRUE(fits());
}

TEST(TwoPartLabelTest, OneLineOfABoldLeadAndAColouredRestThatWraps)
{
    TwoPartLabel label;
    label.setParts(QStringLiteral("now: 3"), QStringLiteral("max: 12"), &harnox::ColorScheme::outline);
    EXPECT_EQ(label.text(), QStringLiteral("now: 3\u00a0\u00a0 max: 12")); // what screen readers get

    const int oneLine = label.heightForWidth(1000);
    EXPECT_EQ(label.sizeHint().height(), oneLine);
    const QString plain = label.text();
    EXPECT_GT(label.sizeHint().width(), QFontMetrics(label.font()).horizontalAdvance(plain)) << "the lead is bold";
    EXPECT_GE(label.heightForWidth(label.sizeHint().width() / 2), 2 * oneLine - 1) << "too narrow: the rest wraps";

    const int narrower = label.sizeHint().width();
    label.setParts(QStringLiteral("now: 3"), QStringLiteral("max: 123456"), &harnox::ColorScheme::outline);
    EXPECT_GT(label.sizeHint().width(), narrower) << "laid out again for the new text";
    EXPECT_EQ(label.text(), QStringLiteral("now: 3\u00a0\u00a0 max: 123456"));
}

} // namespace
} // namespace pelloro
