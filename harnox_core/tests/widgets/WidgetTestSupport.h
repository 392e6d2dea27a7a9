#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace harnox::testing {

/// Presses `button` with the mouse as a user would and runs `use` on the menu it
/// opens while that menu is open; the menu is closed afterwards if `use` left it
/// open. Fails the test when no menu opened.
inline void withOpenedMenu(QToolButton* button, const std::function<void(QMenu&)>& use)
{
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        opened = true;
        use(*menu);
        if (menu->isVisible()) {
            menu->close();
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(opened) << "no menu opened";
}

/// Clicks the entry `action` of the open `menu` with the mouse.
inline void clickEntry(QMenu& menu, QAction* action)
{
    ASSERT_NE(action, nullptr);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
}

} // namespace harnox::testing
