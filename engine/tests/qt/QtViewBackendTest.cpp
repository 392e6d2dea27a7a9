/*
 * Checks two duties of the Qt view backend: reloading the system fonts makes Qt announce a changed
 * font database, and a hidden view reports its first frame only after it has content.
 */
#include "QtViewBackend.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace pelloro::engine {
namespace {

TEST(QtViewBackend, ReloadingSystemFontsMakesQtReadTheFontDatabaseAgain)
{
    QtViewBackend backend;
    ASSERT_TRUE(backend.createView(400, 300, {}));
    QSignalSpy reread(qGuiApp, &QGuiApplication::fontDatabaseChanged);
    backend.reloadSystemFonts();
    EXPECT_GE(reread.count(), 1);
}

TEST(QtViewBackend, FirstFrameComesOnceTheAppHandsOverItsContentWhileTheViewIsHidden)
{
    QtViewBackend backend;
    int frames = 0;
    ASSERT_TRUE(backend.createView(400, 300, ViewEvents{[&frames] { ++frames; }}));
    backend.requestFrame();
    // Runs the event loop for 100 ms, giving a wrongly reported frame time to arrive.
    QTest::qWait(100);
    EXPECT_EQ(frames, 0); // no content yet: an empty view is no frame
    ASSERT_TRUE(backend.setRootView(new QLabel(QStringLiteral("content"))));
    // Returns at the first frame; the 5000 ms are only the upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&frames] { return frames > 0; }, 5000));
}

} // namespace
} // namespace pelloro::engine
