#include "ScreenTest.h"

#include "ui/ThresholdSlider.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace pelloro {
namespace {

using testing::ScreenTest;

class PelloroHomeTest : public ScreenTest {};

TEST_F(PelloroHomeTest, OnlyThePadWidthFollowsTheWindow)
{
    open({1100, 760});
    auto* panel = home->controlPanel();
    const int padWide = pad().width();
    EXPECT_EQ(panel->width(), ControlPanel::panelWidth);
    EXPECT_EQ(panel->height(), pad().height());

    home->resize(680, 480);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pad().width() == padWide - 420; })) << pad().width();
    EXPECT_EQ(panel->width(), ControlPanel::panelWidth);
    EXPECT_EQ(panel->height(), pad().height());
    EXPECT_EQ(pad().x() - (panel->x() + panel->width()), 1); // the divider
}

TEST_F(PelloroHomeTest, ResetStaysInSightAtTheSmallestWindow)
{
    open({680, 480});
    auto* reset = part<QPushButton>("resetButton");
    auto* scroll = part<QScrollArea>("bottomBlock");
    // Japanese and Korean lines are taller than Latin ones.
    for (const harnox::HarnoxLocale locale : {harnox::HarnoxLocale::en, harnox::HarnoxLocale::de,
                                              harnox::HarnoxLocale::ja, harnox::HarnoxLocale::ko}) {
        SCOPED_TRACE(std::string(harnox::localeCode(locale)));
        container.notifier(harnox::harnoxLocaleProvider).set(locale);
        const auto inSight = [&] {
            const QRect inViewport(reset->mapTo(scroll->viewport(), QPoint()), reset->size());
            return scroll->viewport()->rect().contains(inViewport);
        };
        EXPECT_TRUE(QTest::qWaitFor(inSight, 1000));
    }
}

TEST_F(PelloroHomeTest, KeyboardReachesSliderAndReset)
{
    open();
    QApplication::setActiveWindow(home.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(home.get()));
    pressAt(0);
    auto* slider = part<ThresholdSlider>("thresholdSlider");
    auto* reset = part<QPushButton>("resetButton");
    EXPECT_FALSE(slider->accessibleName().isEmpty());
    EXPECT_FALSE(reset->accessibleName().isEmpty());

    slider->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), reset);
    QTest::keyClick(reset, Qt::Key_Space);
    EXPECT_EQ(stats().total(), 0);
}

} // namespace
} // namespace pelloro
