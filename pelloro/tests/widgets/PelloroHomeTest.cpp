/*
 * Checks the home screen's layout and keyboard use in a shown window, which `open` from the
 * fixture builds. The layout tests change the window's size or the language, let `settle` run the
 * posted layout work and only then compare positions and sizes; compared earlier, the widgets
 * could still have their old geometry. The focus tests wait until the window is active, because
 * they send each key to the widget that holds the focus. Presses go through `pressAt`, which sets
 * the fake clock before it clicks the pad.
 */
#include "ScreenTest.h"

#include "pelloro/ui/ThresholdSlider.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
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

    app->resize(680, 480);
    settle();
    // The window loses 1100 - 680 = 420 pixels of width and the pad has to give up all of them,
    // which leaves nothing for the panel to absorb.
    ASSERT_EQ(pad().width(), padWide - 420);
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
        // Both rectangles are in viewport coordinates, so the check fails as soon as one row of
        // the button is scrolled out or cut off.
        const auto inSight = [&] {
            const QRect inViewport(reset->mapTo(scroll->viewport(), QPoint()), reset->size());
            return scroll->viewport()->rect().contains(inViewport);
        };
        settle();
        EXPECT_TRUE(inSight());
    }
}

TEST_F(PelloroHomeTest, EverythingFitsUnsqueezedAtTheSmallestWindow)
{
    open({680, 480});
    auto* scroll = part<QScrollArea>("bottomBlock");
    auto* reset = part<QPushButton>("resetButton");
    auto* info = part<QWidget>("infoBox");
    const int blockWidth = ControlPanel::panelWidth - 40;
    const auto inWindow = [this](QWidget* widget) { return QRect(widget->mapTo(app.get(), QPoint()), widget->size()); };
    // Top to bottom, as the panel shows them; the bottom block comes last.
    const char* const column[] = {"clicksHeader", "totalValue",   "totalLine", "leftCountTile",  "cpsHeader",
                                  "cpsLine",      "doubleHeader", "verdict",   "thresholdLabel", "thresholdSlider",
                                  "bottomBlock"};
    for (const harnox::HarnoxLocale locale : {harnox::HarnoxLocale::en, harnox::HarnoxLocale::de,
                                              harnox::HarnoxLocale::ja, harnox::HarnoxLocale::ko}) {
        SCOPED_TRACE(std::string(harnox::localeCode(locale)));
        container.notifier(harnox::harnoxLocaleProvider).set(locale);
        pressAt(0);
        pressAt(120); // the verdict area at its fullest
        settle();
        int previousBottom = -1;
        for (const char* name : column) {
            SCOPED_TRACE(name);
            QWidget* widget = part<QWidget>(name);
            const QRect shown = inWindow(widget);
            EXPECT_TRUE(home->rect().contains(shown)) << shown.y() << "+" << shown.height();
            EXPECT_GE(shown.top(), previousBottom); // no overlap with the one above
            // QRect::bottom() is the last row inside the rectangle: a widget at top 10 with height
            // 20 ends in row 29, so the next one may start at 30.
            previousBottom = shown.bottom() + 1;
        }
        // The block keeps its width beside a scroll bar, starts scrolled to its
        // end with the reset button in sight, and scrolls up to the info box.
        EXPECT_EQ(reset->width(), blockWidth);
        EXPECT_EQ(info->width(), blockWidth);
        const auto inViewport = [&](QWidget* widget) {
            return QRect(widget->mapTo(scroll->viewport(), QPoint()), widget->size());
        };
        EXPECT_TRUE(scroll->viewport()->rect().contains(inViewport(reset)));
        // This has to follow the check of the reset button, which relies on the block standing at
        // its end.
        scroll->verticalScrollBar()->setValue(0);
        // Only the box's top left corner must be in view, so a box taller than the viewport still
        // passes.
        EXPECT_TRUE(scroll->viewport()->rect().contains(inViewport(info).topLeft()));
        // The block keeps to the lower half of the room under the slider.
        EXPECT_LE(scroll->height(), part<QWidget>("restArea")->height() - part<QWidget>("restArea")->height() / 2);
        // The pad keeps a usable area.
        EXPECT_GE(pad().panelRect().width(), 240);
        EXPECT_GE(pad().panelRect().height(), 240);
        // The next locale presses at offset 0 again. Without the reset that press would come 120
        // ms before the last one counted, and the totals would grow from locale to locale.
        container.notifier(zelProvider).reset();
    }
}

TEST_F(PelloroHomeTest, TabFollowsTheReadingOrder)
{
    open();
    QApplication::setActiveWindow(app.get());
    // Qt reports no focus widget while none of the application's windows is active, so going on
    // without an active window would only fail later and less clearly.
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    part<QWidget>("themeButton")->setFocus(Qt::TabFocusReason);
    QStringList order;
    // Seven widgets take the focus; the eighth stop shows that Tab leads from the footer back to
    // the first one.
    for (int stop = 0; stop < 8; ++stop) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        order << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(order, QStringList({"themeButton", "languageButton", "overflowButton", "thresholdSlider", "resetButton",
                                  "clickArea", "footer", "themeButton"}));
}

TEST_F(PelloroHomeTest, KeyboardReachesSliderAndReset)
{
    open();
    QApplication::setActiveWindow(app.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    // One press gives the reset something to clear, so the total of 0 at the end means that the
    // Space key worked.
    pressAt(0);
    auto* slider = part<ThresholdSlider>("thresholdSlider");
    auto* reset = part<QPushButton>("resetButton");
    EXPECT_FALSE(slider->accessibleName().isEmpty());
    EXPECT_FALSE(reset->accessibleName().isEmpty());

    slider->setFocus(Qt::TabFocusReason);
    // Taken before Tab moves the focus to the button, as the size to compare with.
    const QSize resting = reset->size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), reset);
    settle();
    EXPECT_EQ(reset->size(), resting); // the focus ring takes no room
    QTest::keyClick(reset, Qt::Key_Space);
    EXPECT_EQ(stats().total(), 0);
}

} // namespace
} // namespace pelloro
