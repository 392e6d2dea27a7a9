// The Qt view on Windows, as the runner uses it: a child window placed into the
// runner's top-level window with SetParent and sized with MoveWindow.

#include "QtViewBackend.h"
#include "core/windows/TopLevelWindowHook.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <windows.h>

#include <memory>
#include <string>

namespace pelloro::engine {
namespace {

struct WindowDeleter {
    void operator()(HWND window) const { DestroyWindow(window); }
};
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter>;

/// A top-level window as the runner makes one, hidden.
UniqueWindow topLevelWindow()
{
    return UniqueWindow(CreateWindowExW(0, L"STATIC", L"pelloro", WS_OVERLAPPEDWINDOW, 0, 0, 900, 700, nullptr,
                                        nullptr, GetModuleHandleW(nullptr), nullptr));
}

RECT clientOf(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

TEST(ChildView, IsAHiddenChildUntilTheRunnerPlacesAndShowsItsWindow)
{
    QtViewBackend backend;
    int frames = 0;
    ASSERT_TRUE(backend.createView(640, 480, ViewEvents{[&frames] { ++frames; }}));
    HWND view = backend.nativeWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(GetWindowLongPtrW(view, GWL_STYLE) & WS_CHILD, 0);
    EXPECT_FALSE(IsWindowVisible(view));

    // The first frame comes while the runner's window is still hidden.
    ASSERT_TRUE(backend.setRootView(new QLabel(QStringLiteral("content"))));
    EXPECT_TRUE(QTest::qWaitFor([&frames] { return frames > 0; }, 5000));

    const UniqueWindow top = topLevelWindow();
    ASSERT_NE(top, nullptr);
    SetParent(view, top.get());
    MoveWindow(view, 0, 0, 640, 480, TRUE);
    backend.setWindowTitle("Pelloro");
    wchar_t title[32] = {};
    GetWindowTextW(top.get(), title, 32);
    EXPECT_EQ(std::wstring(title), L"Pelloro");

    backend.showWindow();
    EXPECT_TRUE(IsWindowVisible(top.get()));
    EXPECT_TRUE(IsWindowVisible(view));

    // The Qt window inside fills the view, and follows it when the runner resizes.
    HWND qtWindow = GetWindow(view, GW_CHILD);
    ASSERT_NE(qtWindow, nullptr);
    for (const SIZE size : {SIZE{640, 480}, SIZE{820, 590}}) {
        MoveWindow(view, 0, 0, size.cx, size.cy, TRUE);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const RECT client = clientOf(qtWindow);
                return client.right == size.cx && client.bottom == size.cy;
            },
            3000))
            << clientOf(qtWindow).right << "x" << clientOf(qtWindow).bottom;
    }

    // Setting changes reach the view; the runner still handles them itself.
    LRESULT result = 0;
    ASSERT_NE(backend.topLevelWindowHook(), nullptr);
    EXPECT_FALSE(backend.topLevelWindowHook()->handleTopLevelWindowProc(
        top.get(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"ImmersiveColorSet"), &result));
    backend.destroyView();
    EXPECT_FALSE(IsWindow(view));
}

TEST(ChildView, FollowsTheApplicationPaletteAndFont)
{
    // The view's window is a child of a foreign window, which Qt does not count
    // among the top-level windows it tells of such changes.
    QtViewBackend backend;
    ASSERT_TRUE(backend.createView(320, 240, ViewEvents{}));
    auto* content = new QLabel(QStringLiteral("content"));
    ASSERT_TRUE(backend.setRootView(content));

    const QPalette startPalette = QApplication::palette();
    const QFont startFont = QApplication::font();
    QPalette dark = startPalette;
    dark.setColor(QPalette::Window, QColor(12, 14, 19));
    QApplication::setPalette(dark);
    QFont larger = startFont;
    larger.setPixelSize(31);
    QApplication::setFont(larger);

    EXPECT_EQ(content->palette().color(QPalette::Window), QColor(12, 14, 19));
    EXPECT_EQ(content->font().pixelSize(), 31);

    QApplication::setPalette(startPalette);
    QApplication::setFont(startFont);
    backend.destroyView();
}

} // namespace
} // namespace pelloro::engine
