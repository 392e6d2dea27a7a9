#pragma once

#include "FrameTestContainer.h"
#include "harnox/app/widgets/HarnoxApp.h"
#include "harnox/app/widgets/HarnoxShell.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>

namespace harnox::testing {

/// The frame as a product builds it: the app root (HarnoxApp) whose home screen
/// is a HarnoxShell around the test's content, over a FrameTestContainer.
struct FrameTestApp {
    /// Builds the content of the shell, by default an empty widget.
    using Content = std::function<QWidget*(state::ProviderContainer&)>;

    FrameTestContainer frame;
    std::unique_ptr<HarnoxApp> app;

    /// Makes the app and shows it at `size`.
    void start(Content content = {}, QSize size = {800, 500})
    {
        app = std::make_unique<HarnoxApp>(frame.container,
                                          [content](state::ProviderContainer& container, QWidget* parent) {
                                              return new HarnoxShell(
                                                  container, content ? content(container) : new QWidget, parent);
                                          });
        app->resize(size);
        app->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(app.get()));
    }

    HarnoxShell& shell() const { return *static_cast<HarnoxShell*>(app->home()); }

    /// Moves the app's timers on by `step` and lets Qt deliver what that posted
    /// (a new application palette reaches the widgets through Qt's event queue).
    void step(std::chrono::milliseconds step) const
    {
        frame.ticks->advance(step);
        settle();
    }

    /// Delivers the events Qt has queued, without waiting for any time to pass.
    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    /// The widget of `name` (an object name) anywhere in the app's windows.
    template <class W = QWidget>
    W* find(const char* name) const
    {
        auto* found = app->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

} // namespace harnox::testing
