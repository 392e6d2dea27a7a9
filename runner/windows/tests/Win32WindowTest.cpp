/*
 * Exercises Win32Window with real native windows on the test's own thread, mostly by sending a
 * message and checking the state right after it. What cannot be read back from a window is caught
 * on the way: a hook records the arguments of window creation, and a replaced setter records the
 * title bar calls. The recorder, the setter and the window class are state shared by the process,
 * so each test has to put back what it changes before the next one starts.
 */
#include "TestSupport.h"
#include "Win32Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelloro::runner {
namespace {

using testing::ScopedEnvironment;

// The engine library reads this variable at each use, so a value set just before Create decides
// the scale of that window.
constexpr const wchar_t* monitorDpiVariable = L"PELLORO_TEST_MONITOR_DPI";

/// What CreateWindowExW was given for windows of the runner's class on this
/// thread while the recorder exists (seen through a CBT hook, before Windows fits
/// the window to the screen).
class CreationRecorder {
public:
    struct Creation {
        int x, y, width, height;
        LONG style;
    };

    CreationRecorder()
    {
        // Set before the hook is installed, so that the hook procedure finds its recorder from the
        // first call. There is one pointer for all recorders, so two must not exist at once.
        current = this;
        // The hook covers this thread alone; its procedure lies in this process, so no module
        // handle is needed.
        _hook = SetWindowsHookExW(WH_CBT, &CreationRecorder::_hookProc, nullptr, GetCurrentThreadId());
    }
    CreationRecorder(const CreationRecorder&) = delete;
    CreationRecorder& operator=(const CreationRecorder&) = delete;
    ~CreationRecorder()
    {
        UnhookWindowsHookEx(_hook);
        current = nullptr;
    }

    std::vector<Creation> creations;

private:
    static LRESULT CALLBACK _hookProc(int code, WPARAM wparam, LPARAM lparam)
    {
        if (code == HCBT_CREATEWND && current != nullptr) {
            const CREATESTRUCTW* create = reinterpret_cast<CBT_CREATEWNDW*>(lparam)->lpcs;
            // A class can be given as a number instead of a name. That has to be ruled out first,
            // because building a string from it would read from an invalid address.
            const bool ours = !IS_INTRESOURCE(create->lpszClass)
                              && std::wstring(create->lpszClass) == Win32Window::className;
            if (ours) {
                // The values are copied because the structure is valid only while the hook runs.
                current->creations.push_back({create->x, create->y, create->cx, create->cy, create->style});
            }
        }
        // A nonzero answer to HCBT_CREATEWND would stop the window from being created, so the
        // result of the next hook is passed on.
        return CallNextHookEx(nullptr, code, wparam, lparam);
    }

    static inline CreationRecorder* current = nullptr;
    HHOOK _hook = nullptr;
};

/// A window that counts its hooks and can be told to fail its creation.
class ProbeWindow : public Win32Window {
public:
    bool createdResult = true;
    int created = 0;
    // Create starts with Destroy, so this is already 1 after the first Create; tests compare
    // against a value taken beforehand. The call from the base destructor is not counted, since
    // the override is gone by then.
    int destroying = 0;

protected:
    bool OnCreated() override
    {
        ++created;
        return createdResult;
    }
    void OnDestroying() override
    {
        ++destroying;
        Win32Window::OnDestroying();
    }
};

bool classRegistered()
{
    WNDCLASSEXW info{};
    // GetClassInfoExW requires the structure's size to be filled in before the call.
    info.cbSize = sizeof(info);
    return GetClassInfoExW(GetModuleHandleW(nullptr), Win32Window::className, &info) != 0;
}

/// A window to use as content: a child of the message-only window until it is set.
HWND createContent()
{
    // A child window needs a parent from the start. The 10 by 10 size differs from the client
    // areas in the tests, so filling one shows that SetContent really resized it.
    return CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, HWND_MESSAGE, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

TEST(Win32Window, CreatesHiddenWithOriginAndSizeScaledByTheMonitorDpi)
{
    struct Case {
        std::uint32_t dpi;
        WindowOrigin origin;
        WindowSize size;
        CreationRecorder::Creation expected;
    };
    // The scale is the DPI over 96: at 120 it is 1.25, so 10 becomes 12.5 and then 12, and 1280
    // becomes 1600. At 168 it is 1.75, so 101 becomes 176.75 and then 176. The closing 0 stands in
    // the style field, which is not compared; the style is checked by its flags below.
    const Case cases[] = {
        {96, {10, 10}, {1280, 720}, {10, 10, 1280, 720, 0}},
        {120, {10, 10}, {1280, 720}, {12, 12, 1600, 900, 0}},
        {144, {10, 10}, {1280, 720}, {15, 15, 1920, 1080, 0}},
        // 17.5 is truncated, and so is -17.5: toward zero, not down.
        {168, {10, 10}, {1280, 720}, {17, 17, 2240, 1260, 0}},
        {168, {-10, -30}, {101, 1}, {-17, -52, 176, 1, 0}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE("DPI " + std::to_string(testCase.dpi) + ", origin " + std::to_string(testCase.origin.x));
        ScopedEnvironment dpi(monitorDpiVariable, std::to_wstring(testCase.dpi));
        // The recorder has to exist before Create runs, or the creation goes unseen.
        CreationRecorder recorder;
        Win32Window window;
        ASSERT_TRUE(window.Create(L"scaled", testCase.origin, testCase.size));

        ASSERT_EQ(recorder.creations.size(), 1u);
        const auto& creation = recorder.creations.front();
        EXPECT_EQ(creation.x, testCase.expected.x);
        EXPECT_EQ(creation.y, testCase.expected.y);
        EXPECT_EQ(creation.width, testCase.expected.width);
        EXPECT_EQ(creation.height, testCase.expected.height);
        // The mask leaves out other style bits, which Windows may add by itself.
        EXPECT_EQ(creation.style & WS_OVERLAPPEDWINDOW, static_cast<LONG>(WS_OVERLAPPEDWINDOW));
        EXPECT_EQ(creation.style & WS_VISIBLE, 0);
        EXPECT_FALSE(IsWindowVisible(window.GetHandle()));
    }
}

TEST(Win32Window, ContentFillsTheClientAreaAndTakesTheFocus)
{
    Win32Window window;
    ASSERT_TRUE(window.Create(L"content", {40, 40}, {640, 480}));
    HWND content = createContent();
    ASSERT_NE(content, nullptr);

    window.SetContent(content);
    EXPECT_EQ(GetParent(content), window.GetHandle());
    EXPECT_EQ(testing::rectInParent(content), window.ClientArea());
    EXPECT_EQ(GetFocus(), content);

    // Show reports the visibility before the call: false for the window that Create left hidden,
    // true the second time.
    EXPECT_FALSE(window.Show());
    EXPECT_TRUE(window.Show());
    SetWindowPos(window.GetHandle(), nullptr, 0, 0, 900, 650, SWP_NOMOVE | SWP_NOZORDER);
    const RECT client = window.ClientArea();
    // Shows that the resize took effect; otherwise the next check could pass with the old size.
    EXPECT_GT(client.right, 640);
    EXPECT_EQ(testing::rectInParent(content), client);

    // Activation, whichever way, hands the focus to the content.
    SetFocus(nullptr);
    // The focus was cleared first, so the content can only have regained it through this message.
    // The handler does not look at wparam, so even WA_INACTIVE moves the focus.
    SendMessageW(window.GetHandle(), WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(GetFocus(), content);
}

TEST(Win32Window, DpiChangeTakesExactlyTheSuggestedRectangle)
{
    Win32Window window;
    ASSERT_TRUE(window.Create(L"dpi", {10, 10}, {800, 600}));
    RECT suggested{40, 50, 40 + 1000, 50 + 700};

    // The handler takes only the rectangle; the DPI of 120 in wparam has no part in the result.
    EXPECT_EQ(SendMessageW(window.GetHandle(), WM_DPICHANGED, MAKEWPARAM(120, 120),
                           reinterpret_cast<LPARAM>(&suggested)),
              0);

    RECT actual{};
    GetWindowRect(window.GetHandle(), &actual);
    EXPECT_EQ(actual, suggested);
}

TEST(Win32Window, ClosingRunsTheDestroyHookAndPostsQuitOnlyWhenAsked)
{
    for (const bool quitWhenClosed : {true, false}) {
        SCOPED_TRACE(quitWhenClosed ? "quit when closed" : "stay");
        // A quit message left from before would be mistaken for one posted by this window.
        testing::takeQuitMessage();
        ProbeWindow window;
        ASSERT_TRUE(window.Create(L"closing", {10, 10}, {400, 300}));
        window.SetQuitWhenClosed(quitWhenClosed);
        HWND handle = window.GetHandle();
        const int destroyingBefore = window.destroying;

        // The default handling of WM_CLOSE destroys the window, which sends WM_DESTROY; its
        // handler clears the handle, runs the destroy hook through Destroy and then posts the quit
        // message if asked.
        SendMessageW(handle, WM_CLOSE, 0, 0);

        EXPECT_FALSE(IsWindow(handle));
        EXPECT_EQ(window.GetHandle(), nullptr);
        EXPECT_EQ(window.destroying, destroyingBefore + 1);
        const auto quit = testing::takeQuitMessage();
        EXPECT_EQ(quit.has_value(), quitWhenClosed);
        if (quit) {
            EXPECT_EQ(*quit, 0u);
        }
    }
}

TEST(Win32Window, CreatingAgainReplacesTheWindowAndAFailedHookLeavesItHidden)
{
    ProbeWindow window;
    ASSERT_TRUE(window.Create(L"first", {10, 10}, {400, 300}));
    HWND first = window.GetHandle();

    // From here on OnCreated answers false, and Create returns that answer although the native
    // window exists.
    window.createdResult = false;
    EXPECT_FALSE(window.Create(L"second", {20, 20}, {400, 300}));

    // The first window is gone although the second Create failed, because Create destroys the old
    // window before it makes the new one.
    EXPECT_FALSE(IsWindow(first));
    HWND second = window.GetHandle();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(IsWindow(second));
    EXPECT_FALSE(IsWindowVisible(second));
    EXPECT_EQ(window.created, 2);

    window.Destroy();
    EXPECT_FALSE(IsWindow(second));
}

TEST(Win32Window, TheClassGoesWithTheLastWindowAndComesBackWithTheNextCreate)
{
    // Objects count as alive from construction, not from Create, so both are counted before either
    // has a native window.
    auto first = std::make_unique<Win32Window>();
    auto second = std::make_unique<Win32Window>();
    ASSERT_TRUE(first->Create(L"first", {10, 10}, {400, 300}));
    ASSERT_TRUE(second->Create(L"second", {30, 30}, {400, 300}));
    HWND secondHandle = second->GetHandle();

    // The count drops from 2 to 1, so the class stays for the second window.
    first.reset();
    EXPECT_TRUE(classRegistered());
    EXPECT_TRUE(IsWindow(secondHandle));

    // The count reaches 0. The native window has to go before the class, since Windows does not
    // unregister a class that still has windows.
    second.reset();
    EXPECT_FALSE(IsWindow(secondHandle));
    EXPECT_FALSE(classRegistered());

    // Unregistering also cleared the registered flag, which is what makes this Create register the
    // class again.
    Win32Window again;
    EXPECT_TRUE(again.Create(L"again", {10, 10}, {400, 300}));
    EXPECT_TRUE(classRegistered());
}

/// The title bar's look: the registry value is set in the current user's hive by
/// the test and put back afterwards; the call that applies the look is recorded.
class TitleBarTheme : public ::testing::Test {
protected:
    // Must name the same key and value as the constants in Win32Window.cpp, which are not visible
    // here.
    static constexpr const wchar_t* key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
    static constexpr const wchar_t* value = L"AppsUseLightTheme";

    struct Call {
        HWND window;
        DWORD attribute;
        BOOL dark;
    };

    void SetUp() override
    {
        HKEY opened = nullptr;
        // Remembered so that TearDown removes the key only when the test brought it into being.
        _keyExisted = RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &opened) == ERROR_SUCCESS;
        if (opened != nullptr) {
            RegCloseKey(opened);
        }
        DWORD size = 0;
        // The first call asks only for the size, the second reads the bytes. Any type is accepted,
        // so the value goes back exactly as it was, whatever its type.
        if (RegGetValueW(HKEY_CURRENT_USER, key, value, RRF_RT_ANY, &_originalType, nullptr, &size) == ERROR_SUCCESS) {
            _original.resize(size);
            RegGetValueW(HKEY_CURRENT_USER, key, value, RRF_RT_ANY, &_originalType, _original.data(), &size);
            _hadOriginal = true;
        }
        calls.clear();
        _previousSetter = Win32Window::windowAttributeSetter;
        Win32Window::windowAttributeSetter = &TitleBarTheme::record;
    }

    void TearDown() override
    {
        Win32Window::windowAttributeSetter = _previousSetter;
        if (_hadOriginal) {
            RegSetKeyValueW(HKEY_CURRENT_USER, key, value, _originalType, _original.data(),
                            static_cast<DWORD>(_original.size()));
        } else {
            RegDeleteKeyValueW(HKEY_CURRENT_USER, key, value);
            if (!_keyExisted) {
                RegDeleteKeyW(HKEY_CURRENT_USER, key);
            }
        }
    }

    // Static, so that the lambdas in the case table can call it without a capture. A failed
    // assertion leaves only this helper, not the test that called it.
    static void setDword(DWORD data)
    {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key, value, REG_DWORD, &data, sizeof(data)), ERROR_SUCCESS);
    }
    static void setText(const std::wstring& data)
    {
        // The size is in bytes and includes the terminating null: for "0" it is 2 characters of 2
        // bytes, so 4.
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key, value, REG_SZ, data.c_str(),
                                  static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }
    static void removeValue() { RegDeleteKeyValueW(HKEY_CURRENT_USER, key, value); }

    static HRESULT WINAPI record(HWND window, DWORD attribute, LPCVOID data, DWORD size)
    {
        // A marker that equals neither TRUE nor FALSE, so data of an unexpected size fails the
        // comparison in the test.
        BOOL dark = -1;
        if (data != nullptr && size == sizeof(BOOL)) {
            dark = *static_cast<const BOOL*>(data);
        }
        calls.push_back({window, attribute, dark});
        return S_OK;
    }

    // Static because the setter is a plain function pointer and record has no object to write to.
    static inline std::vector<Call> calls;

private:
    bool _keyExisted = false;
    bool _hadOriginal = false;
    DWORD _originalType = REG_NONE;
    std::vector<unsigned char> _original;
    Win32Window::WindowAttributeSetter _previousSetter = nullptr;
};

TEST_F(TitleBarTheme, FollowsAppsUseLightThemeAtCreationAndLeavesTheTitleBarAloneWithoutADword)
{
    struct Case {
        const char* name;
        std::function<void()> store;
        std::optional<BOOL> expectedDark;
    };
    // ApplyTitleBarTheme accepts only a DWORD, so a missing value and the text "0" both make it
    // return before it calls the setter.
    const Case cases[] = {
        {"0: dark", [] { setDword(0); }, TRUE},
        {"1: light", [] { setDword(1); }, FALSE},
        {"any other number: light", [] { setDword(2); }, FALSE},
        {"missing", [] { removeValue(); }, std::nullopt},
        {"stored as text", [] { setText(L"0"); }, std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        testCase.store();
        calls.clear();
        Win32Window window;
        ASSERT_TRUE(window.Create(L"theme", {10, 10}, {400, 300}));

        if (testCase.expectedDark) {
            // Create applies the theme once, after the native window exists.
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].window, window.GetHandle());
            EXPECT_EQ(calls[0].attribute, 20u);
            EXPECT_EQ(calls[0].dark, *testCase.expectedDark);
        } else {
            EXPECT_TRUE(calls.empty());
        }
    }
}

TEST_F(TitleBarTheme, FollowsASwitchAtTheNextColorizationChange)
{
    setDword(0);
    Win32Window window;
    ASSERT_TRUE(window.Create(L"theme", {10, 10}, {400, 300}));

    // Writing the registry does not restyle the window by itself; the look is read again when the
    // message below arrives.
    setDword(1);
    calls.clear();
    EXPECT_EQ(SendMessageW(window.GetHandle(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0), 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].dark, FALSE);

    setDword(0);
    calls.clear();
    SendMessageW(window.GetHandle(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].dark, TRUE);

    // With nothing to read, the title bar keeps its last look and no call is made.
    removeValue();
    calls.clear();
    SendMessageW(window.GetHandle(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace pelloro::runner
