/*
 * Lays out a column of labels and one copy button that explain where input events come from and
 * how to gain device access. The constructor creates the widgets with their fonts and the command
 * text, applyTexts fills in the translated strings, and showSource sets the first line and decides
 * which notes are visible. Construction leaves the translated labels empty and hides nothing, so
 * both other methods have to run before the page reads correctly.
 */
#include "pelloro/ui/sensor/SourcePage.h"

#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"
#include "harnox/ui/widgets/TypeScale.h"
#include "pelloro/input/SourceChoice.h"
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/ui/ScreenText.h"
#include "pelloro/ui/sensor/SensorLabels.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelloro {
SourcePage::SourcePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sourcePage"));
    _source = wrappingLabel(QStringLiteral("sourceDescription"), this);
    _meaning = wrappingLabel(QStringLiteral("timesMeaning"), this);
    _xwayland = wrappingLabel(QStringLiteral("xwaylandNote"), this);
    _accessHint = wrappingLabel(QStringLiteral("accessHint"), this);
    _command = wrappingLabel(QStringLiteral("accessCommand"), this);
    // One command, shown on two lines at its "&&" so that neither line wraps inside a path.
    QString command = qText(input::deviceAccessCommand);
    // Only the shown text is broken: "a && b" becomes "a &&" with "b" on the next line. The
    // accessible description and the copy button take the constant itself.
    command.replace(QStringLiteral(" && "), QStringLiteral(" &&\n"));
    _command->setText(command);
    _command->setWordWrap(false);
    _command->setMargin(8);
    _command->setAutoFillBackground(true);
    _command->setAccessibleDescription(qText(input::deviceAccessCommand));
    _command->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // This has to follow setTextInteractionFlags, which sets a focus policy of its own for
    // selectable text; in the other order the Tab key would not reach the command.
    _command->setFocusPolicy(Qt::StrongFocus);
    _copy = new QPushButton(this);
    _copy->setObjectName(QStringLiteral("copyCommand"));
    // Copying the constant instead of the label's text keeps the display line break out of the
    // clipboard.
    connect(_copy, &QPushButton::clicked, this,
            [] { QGuiApplication::clipboard()->setText(qText(input::deviceAccessCommand)); });
    _inputGroup = wrappingLabel(QStringLiteral("inputGroupNote"), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 12, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(_source);
    layout->addWidget(_meaning);
    layout->addWidget(_xwayland);
    layout->addWidget(_accessHint);
    layout->addWidget(_command);
    layout->addWidget(_copy, 0, Qt::AlignLeft);
    layout->addWidget(_inputGroup);
    // The stretch takes the spare height, so the remaining labels stay together at the top when
    // others are hidden.
    layout->addStretch(1);
    _applyLooks();
}

void SourcePage::applyTexts(const AppStrings& strings)
{
    const SensorTexts& texts = strings.sensor();
    _meaning->setText(qText(texts.timesMeaning));
    _xwayland->setText(qText(texts.xwaylandNote));
    _accessHint->setText(qText(texts.accessHint));
    // A screen reader gets the hint as the name and the command, on one line, as the description.
    _command->setAccessibleName(qText(texts.accessHint));
    _copy->setText(qText(texts.copyCommand));
    _inputGroup->setText(qText(texts.inputGroupNote));
}

void SourcePage::_applyLooks()
{
    const QFont body = harnox::textFont(font(), harnox::typeScale::bodyMedium);
    setTextLook(*_source, harnox::textFont(font(), harnox::typeScale::titleMedium.withWeight(QFont::DemiBold)),
                &harnox::ColorScheme::onSurface);
    for (QLabel* paragraph : {_meaning, _xwayland, _accessHint, _inputGroup}) {
        setTextLook(*paragraph, body, &harnox::ColorScheme::onSurfaceVariant);
    }
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(harnox::typeScale::bodySmall.pixelSize + 1);
    setTextLook(*_command, mono, &harnox::ColorScheme::onSurface);
    // A code box: the palette's high surface container, which follows the look.
    _command->setBackgroundRole(QPalette::Midlight);
}

void SourcePage::showSource(const QString& line, const input::LiveSourceState& state)
{
    _source->setText(line);
    _xwayland->setVisible(state.running && state.limitedToXWindows);
    const bool access = state.deviceAccessWouldHelp;
    // Hint, command, button and group note make sense only together, so one flag shows or hides
    // all four.
    for (QWidget* part : std::initializer_list<QWidget*>{_accessHint, _command, _copy, _inputGroup}) {
        part->setVisible(access);
    }
}

} // namespace pelloro
