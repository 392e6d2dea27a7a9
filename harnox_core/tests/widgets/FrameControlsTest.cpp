/*
 * Checks a section header and a logo badge, first standing alone and then inside a running app.
 * Alone, they are resized or built at a given size and asked for their text, font and measures. On
 * screen, ControlsOnScreen puts both into one started app, whose theme is switched through its
 * provider while the test moves the timers. Palette and painted pixels are then compared with the
 * scheme in force.
 */
#include "FrameTestApp.h"
#include "harnox/ui/ColorScheme.h"
#include "harnox/ui/ThemeModeController.h"
#include "harnox/ui/widgets/HarnoxLogo.h"
#include "harnox/ui/widgets/HarnoxSectionHeader.h"
#include "harnox/ui/widgets/QtColors.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>

namespace harnox {
namespace {

TEST(HarnoxSectionHeaderTest, ShowsTheTitleInCapitalsCutToItsWidth)
{
    HarnoxSectionHeader header(QStringLiteral("clicks per second"));
    header.resize(400, header.sizeHint().height());
    header.show();
    EXPECT_EQ(header.text(), "CLICKS PER SECOND");
    EXPECT_EQ(header.accessibleName(), "CLICKS PER SECOND");
    EXPECT_EQ(header.font().weight(), QFont::Bold);
    // Qt keeps letter spacing in 1/64 px.
    EXPECT_NEAR(header.font().letterSpacing(), 0.8, 1.0 / 64);

    // 70 px cannot hold the whole title, so text() is now the cut form. chopped(1) takes off the
    // ellipsis, and what is left must be a prefix of the full title.
    header.resize(70, header.height());
    const QString cut = header.text();
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
    EXPECT_TRUE(QStringLiteral("CLICKS PER SECOND").startsWith(cut.chopped(1)));
    EXPECT_LE(header.fontMetrics().horizontalAdvance(cut), 70);
    EXPECT_FALSE(cut.contains('\n'));

    // The full title can only return if the header keeps it apart from the cut text it showed.
    header.resize(400, header.height());
    EXPECT_EQ(header.text(), "CLICKS PER SECOND");

    header.setTitle(QStringLiteral("double click"));
    EXPECT_EQ(header.text(), "DOUBLE CLICK");
}

// A screen with a section header and a large badge, in the frame as the product
// shows it.
struct ControlsOnScreen {
    ControlsOnScreen()
    {
        // The builder runs within start(), so both pointers are set once the constructor is done.
        // They only borrow the widgets, which belong to content.
        test.start([this](state::ProviderContainer& container) {
            auto* content = new QWidget;
            auto* layout = new QVBoxLayout(content);
            header = new HarnoxSectionHeader(QStringLiteral("clicks"), content);
            logo = new HarnoxLogo(container, 52, content);
            layout->addWidget(header);
            layout->addWidget(logo);
            return content;
        });
        test.settle();
    }

    void goDark()
    {
        test.frame.container.notifier(themeModeProvider).set(ThemeMode::dark);
        // Longer than the 200 ms theme change, so the colours have settled on the dark scheme and
        // are no mix.
        test.step(std::chrono::milliseconds(250));
    }

    testing::FrameTestApp test;
    HarnoxSectionHeader* header = nullptr;
    HarnoxLogo* logo = nullptr;
};

TEST(HarnoxSectionHeaderTest, FollowsAChangeOfTheLook)
{
    ControlsOnScreen screen;
    const auto shown = [&] { return screen.header->palette().color(QPalette::WindowText); };
    EXPECT_EQ(shown(), qColor(harnoxColorScheme(Brightness::light).primary));
    screen.goDark();
    EXPECT_EQ(shown(), qColor(harnoxColorScheme(Brightness::dark).primary));
}

TEST(HarnoxLogoTest, ScalesItsCornersAndLetterWithItsSize)
{
    testing::FrameTestContainer frame;
    struct Case {
        double size;
        double radius;
        double letter;
    };
    // The radius is 0.28 and the letter 0.62 of the size: 26 gives 7.28 and 16.12, 52 gives 14.56
    // and 32.24.
    for (const Case& c : {Case{26, 7.28, 16.12}, Case{52, 14.56, 32.24}}) {
        SCOPED_TRACE(c.size);
        HarnoxLogo logo(frame.container, c.size);
        EXPECT_EQ(logo.size(), QSize(int(c.size), int(c.size)));
        EXPECT_DOUBLE_EQ(logo.cornerRadius(), c.radius);
        EXPECT_DOUBLE_EQ(logo.letterPixelSize(), c.letter);
        EXPECT_EQ(logo.initial(), "H");
    }
}

TEST(HarnoxLogoTest, PaintsTheGradientAndTheInitialInTheLookInForce)
{
    ControlsOnScreen screen;
    const auto check = [&](Brightness brightness) {
        SCOPED_TRACE(brightness == Brightness::dark ? "dark" : "light");
        const ColorScheme& scheme = harnoxColorScheme(brightness);
        const QImage image = screen.logo->grab().toImage();
        // Outside the rounded corner nothing is drawn.
        EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
        // The gradient runs from primary (top left) to tertiary (bottom right).
        const auto near = [](QColor actual, QColor expected) {
            return std::abs(actual.red() - expected.red()) <= 12 && std::abs(actual.green() - expected.green()) <= 12 &&
                   std::abs(actual.blue() - expected.blue()) <= 12;
        };
        // Both points lie 8 px in from their corner of the 52 px badge, where the gradient has
        // already left its end colours a little; hence the tolerance of 12 per channel.
        EXPECT_TRUE(near(image.pixelColor(8, 8), qColor(scheme.primary)));
        EXPECT_TRUE(near(image.pixelColor(43, 43), qColor(scheme.tertiary)));
        // The initial is drawn in on-primary across the middle.
        bool letter = false;
        // One matching pixel in the row is enough, so the test does not depend on the exact shape
        // of the glyph.
        for (int x = 10; x < 42 && !letter; ++x) {
            letter = near(image.pixelColor(x, 30), qColor(scheme.onPrimary));
        }
        EXPECT_TRUE(letter);
    };
    check(Brightness::light);
    screen.goDark();
    check(Brightness::dark);
}

} // namespace
} // namespace harnox
