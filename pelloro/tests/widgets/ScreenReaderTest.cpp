/*
 * Compares what the accessibility interface reports for the home screen with the app's own string
 * table, in English and Japanese. Three presses are made once, before the loop, and the same
 * figures are then read in both languages. A last sweep covers the visible labels that the table
 * of expected readings does not list.
 */
#include "ScreenTest.h"

#include "pelloro/l10n/AppStrings.h"
#include "pelloro/ui/ScreenText.h"

#include <QAccessibleValueInterface>
#include <QLabel>

namespace pelloro {
namespace {

using testing::ScreenTest;

class ScreenReaderTest : public ScreenTest {};

TEST_F(ScreenReaderTest, PadAndFiguresAreReadInTheInterfaceLanguage)
{
    open();
    pressAt(0, Qt::LeftButton);
    pressAt(120, Qt::LeftButton);
    // The presses lie at 0, 120 and 200 ms: two left, none middle, one right, all within one
    // second. The last gap, 200 - 120 = 80 ms, is the interval expected below.
    pressAt(200, Qt::RightButton);
    for (const harnox::HarnoxLocale locale : {harnox::HarnoxLocale::en, harnox::HarnoxLocale::ja}) {
        SCOPED_TRACE(std::string(harnox::localeCode(locale)));
        container.notifier(harnox::harnoxLocaleProvider).set(locale);
        const AppStrings& s = appStringsFor(locale);
        struct Read {
            QWidget* widget;
            QString name;
            // A null QString means that the description is not checked; an empty but non-null one
            // would be compared.
            QString description;
        };
        const Read reads[] = {
            {&pad(), qText(s.cpsHeader()), qText(s.clickHint())},
            {part("totalValue"), "3", qText(s.clicksHeader())},
            {part<QWidget>("leftCountTile"), qText(s.leftChip()), "2"},
            {part<QWidget>("middleCountTile"), qText(s.middleChip()), "0"},
            {part<QWidget>("rightCountTile"), qText(s.rightChip()), "1"},
            {part("cpsLine"), qText(s.cpsNow(3)) + " " + qText(s.cpsMax(3)), QString()},
            {part("interval"), qText(s.doubleInterval(80)), QString()},
            {part("verdict"), qText(s.doubleDetected()), QString()},
        };
        for (const Read& read : reads) {
            SCOPED_TRACE(read.name.toStdString());
            EXPECT_EQ(spoken(*read.widget, QAccessible::Name), read.name);
            if (!read.description.isNull()) {
                EXPECT_EQ(spoken(*read.widget, QAccessible::Description), read.description);
            }
        }
        // The pad's figure is its value, as a number and as text.
        QAccessibleInterface* padReader = QAccessible::queryAccessibleInterface(&pad());
        // Stops here on a null interface, which the next line would otherwise dereference.
        ASSERT_NE(padReader->valueInterface(), nullptr);
        EXPECT_EQ(padReader->valueInterface()->currentValue().toLongLong(), 3);
        EXPECT_EQ(padReader->text(QAccessible::Value), "3");

        // Every text on screen is readable, as plain text.
        for (QLabel* label : home->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty()) {
                SCOPED_TRACE(label->objectName().toStdString());
                const QString name = spoken(*label, QAccessible::Name);
                EXPECT_FALSE(name.isEmpty());
                // A "<" would come from markup read aloud as it stands, or from the "<not
                // accessible>" text that `spoken` returns for a widget without an interface.
                EXPECT_FALSE(name.contains(QLatin1Char('<')));
            }
        }
    }
}

} // namespace
} // namespace pelloro
