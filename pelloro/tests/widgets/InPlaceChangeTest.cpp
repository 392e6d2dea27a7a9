/*
 * Changes the language and the theme while the main, diagnostics and sensor windows are open, and
 * checks that the same widgets live on with new texts and colours and keep the data recorded
 * before. Changes go in through the container's providers or the main window's own menu; the theme
 * then moves on as the ticks are advanced. For the language, the measure is a second app started
 * in German, whose texts are collected by the same textsOf() and compared entry by entry.
 */
#include "ScreenTest.h"

#include "pelloro/ui/ScreenText.h"
#include "widgets/WidgetTestSupport.h"
#include "harnox/ui/ThemeModeController.h"
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/logic/SwitchDiagnosticsProvider.h"
#include "pelloro/ui/diagnostics/DiagnosticsPressArea.h"
#include "pelloro/ui/diagnostics/SwitchDiagnosticsEntry.h"
#include "pelloro/ui/diagnostics/SwitchDiagnosticsWindow.h"
#include "pelloro/ui/sensor/SensorCheckEntry.h"
#include "pelloro/ui/sensor/SensorCheckWindow.h"

#include <QAbstractButton>
#include <QTableView>
#include <QPointer>
#include <QToolButton>

#include <map>

namespace pelloro {
namespace {

using namespace std::chrono_literals;
using testing::ScreenTest;

/// The animated change of the look, and a frame more.
constexpr auto themeChange = 220ms;

/// Every text a user or a screen reader meets in the windows of `app`, keyed by
/// where it is (object names from the window down) and what it is.
std::map<QString, QString> textsOf(QWidget& app)
{
    // Widgets with the same path and kind share one entry, and the later one keeps it, so a text
    // can only be told apart by name if its widget or a parent has one.
    std::map<QString, QString> texts;
    QList<QWidget*> widgets = app.findChildren<QWidget*>();
    // findChildren() leaves out the widget it is called on, whose own title and names count too.
    // It does return separate windows that have a parent below `app`.
    widgets.prepend(&app);
    for (QWidget* widget : widgets) {
        // Asks whether the widget would show if its window did, so the result does not depend on
        // the window being on screen. Hidden widgets are left out, while a window itself is kept
        // even when hidden.
        if (!widget->isVisibleTo(widget->window()) && !widget->isWindow()) {
            continue;
        }
        QString path;
        // Climbs to the topmost object and puts each name in front, so the path reads from the
        // outside in. An object without a name leaves a bare slash: a label "a" in an unnamed
        // widget in "b" gives "b//a/", and its text is kept under "b//a/text".
        for (QObject* at = widget; at != nullptr; at = at->parent()) {
            path.prepend(at->objectName() + QLatin1Char('/'));
        }
        const auto keep = [&](const char* kind, const QString& text) {
            // Empty texts get no entry, so a text that is lost in a change shows up as a missing
            // key and in the number of entries.
            if (!text.isEmpty()) {
                texts[path + QLatin1String(kind)] = text;
            }
        };
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            keep("text", label->text());
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            keep("text", button->text());
        }
        if (auto* pad = qobject_cast<ClickArea*>(widget)) {
            keep("caption", pad->caption());
            keep("hint", pad->hint());
        }
        keep("toolTip", widget->toolTip());
        keep("name", widget->accessibleName());
        keep("description", widget->accessibleDescription());
        if (widget->isWindow()) {
            keep("title", widget->windowTitle());
        }
    }
    return texts;
}

class InPlaceChangeTest : public ScreenTest {
protected:
    SwitchDiagnosticsWindow& openDiagnostics()
    {
        SwitchDiagnosticsWindow& window = openSwitchDiagnostics(container, *home);
        // EXPECT, because the fatal ASSERT macros return without a value and cannot stand in a
        // function that returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window;
    }

    /// A press of the left button, its release and a press again 4 ms later: one bounce.
    void recordABounce(SwitchDiagnosticsWindow& window)
    {
        // Microseconds. The button goes down at 5.000 s, up at 5.080 s, down again at 5.084 s and
        // up at 5.160 s; the 4 ms between release and press make the second press count as
        // chatter.
        const std::int64_t at = 5'000'000;
        SwitchDiagnostics& run = container.read(switchDiagnosticsProvider)->shownRun();
        run.press(SwitchButton::left, at);
        run.release(SwitchButton::left, at + 80'000);
        run.press(SwitchButton::left, at + 84'000);
        run.release(SwitchButton::left, at + 160'000);
        // The run is fed directly and not through the window, so the window has to be told to read
        // it again.
        window.refresh();
    }

    // `entry` is the position in the menu; value() gives null for a position out of range. A
    // failed ASSERT leaves only this helper, and the test goes on after the call.
    void chooseLanguage(int entry)
    {
        auto* button = home->findChild<QToolButton*>(QStringLiteral("languageButton"));
        ASSERT_NE(button, nullptr);
        harnox::testing::withOpenedMenu(
            button, [&](QMenu& menu) { harnox::testing::clickEntry(menu, menu.actions().value(entry)); });
    }
};

TEST_F(InPlaceChangeTest, ANewLanguageReachesEveryWindowWithoutRebuildingAnything)
{
    open();
    SwitchDiagnosticsWindow& window = openDiagnostics();
    recordABounce(window);
    SensorCheckWindow& sensor = openSensorCheck(container, *home);
    // A QPointer turns null when its widget is deleted. A plain pointer could not tell a widget
    // that was kept from one that was destroyed and built anew.
    const QPointer<QWidget> homeBefore = home;
    const QPointer<QWidget> windowBefore = &window;

    chooseLanguage(4); // Deutsch, chosen in the main window's own menu

    // Checked first and fatally, since `window` and the pointers below would refer to deleted
    // widgets if the change had rebuilt them.
    ASSERT_FALSE(homeBefore.isNull());
    ASSERT_FALSE(windowBefore.isNull());
    EXPECT_EQ(app->home(), homeBefore.data());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tastendiagnose"));
    EXPECT_EQ(window.diagnostics().button(SwitchButton::left).chatter, 1);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("chatter-left"))->text(), QStringLiteral("1"));
    EXPECT_EQ(sensor.windowTitle(), QStringLiteral("Sensorprüfung"));
    EXPECT_EQ(source->starts, 1) << "the sensor check goes on reading the same source";

    // The texts of every window are exactly those of an app started in German.
    const std::map<QString, QString> changed = textsOf(*app);
    // The second app has its own input source and empty settings in memory, so nothing chosen in
    // the first one, such as the language, carries over. The app spec, ticks, clock and brightness
    // are shared, so these cannot make the texts differ.
    const auto germanSource = std::make_shared<input::testing::FakeSourceProbe>();
    harnox::state::ProviderContainer german{{
        liveInputProvider.overrideWithValue(makeLiveInput(input::testing::fakeSourceChooser(germanSource), ticks)),
        harnox::appSpecProvider.overrideWithValue(container.read(harnox::appSpecProvider)),
        harnox::settingsServiceProvider.overrideWithValue(
            std::shared_ptr<harnox::SettingsService>(std::make_shared<harnox::MemorySettingsService>())),
        harnox::wallClockProvider.overrideWithValue(std::shared_ptr<const harnox::WallClock>(clock)),
        harnox::systemBrightnessProvider.overrideWithValue(std::shared_ptr<harnox::SystemBrightness>(system)),
        harnox::harnoxLocaleProvider.overrideWith([]() -> std::unique_ptr<harnox::HarnoxLocaleController> {
            return std::make_unique<harnox::testing::FixedLocaleController<harnox::HarnoxLocale::de>>();
        }),
    }};
    harnox::HarnoxApp fresh(german, buildPelloroHome);
    // The same size as the first window, so both lay out their contents in the same room.
    fresh.resize(app->size());
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    SwitchDiagnosticsWindow& freshWindow = openSwitchDiagnostics(german, *qobject_cast<PelloroHome*>(fresh.home()));
    SwitchDiagnostics& freshRun = german.read(switchDiagnosticsProvider)->shownRun();
    // The same four events at the same times as in recordABounce(), so counts and times shown in
    // the diagnostics agree between the two apps.
    freshRun.press(SwitchButton::left, 5'000'000);
    freshRun.release(SwitchButton::left, 5'080'000);
    freshRun.press(SwitchButton::left, 5'084'000);
    freshRun.release(SwitchButton::left, 5'160'000);
    freshWindow.refresh();
    openSensorCheck(german, *qobject_cast<PelloroHome*>(fresh.home()));
    const std::map<QString, QString> started = textsOf(fresh);
    // Goes through the German app's texts and reports each one that is missing or different in the
    // changed app.
    for (const auto& [where, text] : started) {
        const auto found = changed.find(where);
        EXPECT_TRUE(found != changed.end() && found->second == text)
            << where.toStdString() << ": \"" << (found == changed.end() ? "(none)" : found->second.toStdString())
            << "\" after the change, \"" << text.toStdString() << "\" when started in German";
    }
    // The loop cannot see entries that exist only after the change, such as a text left over from
    // before; the equal number rules them out.
    EXPECT_EQ(changed.size(), started.size());
}

TEST_F(InPlaceChangeTest, ANewLookAndQuickChangesKeepTheDiagnosticsAndEndInTheLastChoice)
{
    open();
    SwitchDiagnosticsWindow& window = openDiagnostics();
    recordABounce(window);
    SensorCheckWindow& sensor = openSensorCheck(container, *home);
    const QPointer<QWidget> windowBefore = &window;

    // Dark, then back while the change is under way, then dark again and two
    // languages at once.
    container.notifier(harnox::themeModeProvider).set(harnox::ThemeMode::dark);
    // Short of the whole change, so the next choice arrives while the colours are still between
    // the two schemes.
    ticks->advance(50ms);
    container.notifier(harnox::themeModeProvider).set(harnox::ThemeMode::light);
    ticks->advance(50ms);
    container.notifier(harnox::themeModeProvider).set(harnox::ThemeMode::dark);
    container.notifier(harnox::harnoxLocaleProvider).set(harnox::HarnoxLocale::ja);
    // Set with no tick or event in between, so Japanese is overtaken at once and only Korean may
    // remain.
    container.notifier(harnox::harnoxLocaleProvider).set(harnox::HarnoxLocale::ko);
    // The time counts from the last choice of dark, which has to run to its end whatever the
    // interrupted changes left behind.
    ticks->advance(themeChange);
    settle();

    const harnox::ColorScheme dark = harnox::HarnoxTheme::dark().scheme;
    EXPECT_EQ(harnox::currentColorScheme(), dark);
    ASSERT_FALSE(windowBefore.isNull());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.diagnostics().button(SwitchButton::left).chatter, 1);
    const AppStrings& korean = appStringsFor(harnox::HarnoxLocale::ko);
    EXPECT_EQ(window.windowTitle(), qText(korean.diagnostics().windowTitle));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), harnox::qColor(dark.surfaceContainerLowest));
    EXPECT_EQ(pad().caption(), qText(korean.cpsHeader()));
    EXPECT_EQ(sensor.windowTitle(), qText(korean.sensor().windowTitle));
    // The window takes its colours from each new palette, which reaches it when the event loop runs.
    const auto* sourceLine = sensor.findChild<QLabel*>(QStringLiteral("sourceLine"));
    const QColor darkText = harnox::qColor(dark.onSurfaceVariant);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sourceLine->palette().color(QPalette::WindowText) == darkText; }, 2000));

    // Closed and opened again, it shows the same run.
    window.close();
    SwitchDiagnosticsWindow& again = openDiagnostics();
    EXPECT_EQ(again.diagnostics().button(SwitchButton::left).chatter, 1);
}

TEST_F(InPlaceChangeTest, EveryStepOfAThemeChangeReachesEveryOpenWindowAtOnce)
{
    open();
    SwitchDiagnosticsWindow& window = openDiagnostics();
    recordABounce(window);
    QWidget& pressArea = *window.pressArea();
    QWidget& tile = *part<QWidget>("leftCountTile");
    // Renders the widget at the moment of the call and reads one pixel, for surfaces that are
    // painted and not held in a label.
    const auto pixel = [](QWidget& widget, QPoint at) { return widget.grab().toImage().pixelColor(at); };
    // For labels the palette is asked, because the smoothed edges of letters give no pixel that
    // surely has the text colour.
    const auto labelColor = [](QWidget& in, const char* name) {
        return in.findChild<QLabel*>(QString::fromLatin1(name))->palette().color(QPalette::WindowText);
    };
    const harnox::ColorScheme light = harnox::HarnoxTheme::light().scheme;
    const harnox::ColorScheme dark = harnox::HarnoxTheme::dark().scheme;

    container.notifier(harnox::themeModeProvider).set(harnox::ThemeMode::dark);
    int between = 0;
    // Runs 23 times, for 0 to 220 ms, and advances before checking, so the last round looks at 230
    // ms, when the change is over.
    for (auto passed = 0ms; passed <= themeChange; passed += 10ms) {
        ticks->advance(10ms);
        settle(); // what Qt delivers before it paints again
        // Read afresh in each round and used as the expected value for all windows, so a widget
        // that lags one step behind fails while the colours move.
        const harnox::ColorScheme& shown = harnox::currentColorScheme();
        SCOPED_TRACE(passed.count());
        // Counts the rounds in which the scheme is neither of the two ends. A change that jumped
        // straight to dark would leave it at 0 and pass all the colour checks.
        between += shown != light && shown != dark ? 1 : 0;

        EXPECT_EQ(pixel(pad(), pad().panelRect().topLeft().toPoint() + QPoint(30, 30)),
                  harnox::qColor(shown.surfaceContainerLow));
        EXPECT_EQ(pixel(*part<QWidget>("divider"), QPoint(0, 10)), harnox::qColor(shown.outlineVariant));
        EXPECT_EQ(pixel(tile, QPoint(tile.width() - 12, tile.height() / 2)),
                  harnox::qColor(shown.surfaceContainerHighest));
        EXPECT_EQ(labelColor(*home, "totalValue"), harnox::qColor(shown.primary));
        // The bounce went to the diagnostics run and no press reached the pad, so the verdict
        // still asks for two clicks, in the outline colour.
        EXPECT_EQ(labelColor(*home, "verdict"), harnox::qColor(shown.outline));
        EXPECT_EQ(pixel(pressArea, QPoint(40, 40)), harnox::qColor(shown.surfaceContainerLow));
        EXPECT_EQ(window.palette().color(QPalette::Window), harnox::qColor(shown.surface));
        EXPECT_EQ(labelColor(window, "column1"), harnox::qColor(shown.outline));
        EXPECT_EQ(labelColor(window, "chatter-left"), harnox::qColor(shown.error));
        // The model hands out the colour of a flagged row itself, so it must answer with the
        // current scheme each time it is asked and not with one kept from when the row was added.
        const QModelIndex flagged = window.logView()->model()->index(1, 0);
        EXPECT_EQ(flagged.data(Qt::ForegroundRole).value<QColor>(), harnox::qColor(shown.error));
    }
    EXPECT_GE(between, 10) << "the change is animated";
    EXPECT_EQ(harnox::currentColorScheme(), dark);
}

TEST_F(InPlaceChangeTest, TheWindowStartsWithTheFocusOnTheNamedPad)
{
    open();
    // Without an active window the application has no focus widget to report, so the test
    // activates the window and waits before it asks.
    QApplication::setActiveWindow(app.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, &pad());
    EXPECT_FALSE(spoken(*focused, QAccessible::Name).isEmpty());
}

} // namespace
} // namespace pelloro
