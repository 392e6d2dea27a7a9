#include "pelloro/ui/sensor/SourcePage.h"

#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"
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
    _source = namedLabel(QStringLiteral("sourceDescription"), this, true);
    _meaning = namedLabel(QStringLiteral("timesMeaning"), this, true);
    _xwayland = namedLabel(QStringLiteral("xwaylandNote"), this, true);
    _accessHint = namedLabel(QStringLiteral("accessHint"), this, true);
    _command = namedLabel(QStringLiteral("accessCommand"), this, true);
    // One command, shown on two lines at its "&&" so that neither line wraps inside a path.
    QString command = qText(input::deviceAccessCommand);
    command.replace(QStringLiteral(" && "), QStringLiteral(" &&\n"));
    _command->setText(command);
    _command->setWordWrap(false);
    _command->setMargin(8);
    _command->setAutoFillBackground(true);
    _command->setAccessibleDescription(qText(input::deviceAccessCommand));
    _command->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    _command->setFocusPolicy(Qt::StrongFocus);
    _copy = new QPushButton(this);
    _copy->setObjectName(QStringLiteral("copyCommand"));
    connect(_copy, &QPushButton::clicked, this,
            [] { QGuiApplication::clipboard()->setText(qText(input::deviceAccessCommand)); });
    _inputGroup = namedLabel(QStringLiteral("inputGroupNote"), this, true);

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
    layout->addStretch(1);
}

void SourcePage::applyTexts(const AppStrings& strings)
{
    const SensorTexts& texts = strings.sensor();
    _meaning->setText(qText(texts.timesMeaning));
    _xwayland->setText(qText(texts.xwaylandNote));
    _accessHint->setText(qText(texts.accessHint));
    _command->setAccessibleName(qText(texts.accessHint));
    _copy->setText(qText(texts.copyCommand));
    _inputGroup->setText(qText(texts.inputGroupNote));
}

void SourcePage::applyColors()
{
    const harnox::ColorScheme& scheme = harnox::currentColorScheme();
    const QFont body = textStyle(font(), typeScale::bodyMedium);
    setTextLook(*_source, textStyle(font(), typeScale::titleMedium, QFont::DemiBold), harnox::qColor(scheme.onSurface));
    for (QLabel* paragraph : {_meaning, _xwayland, _accessHint, _inputGroup}) {
        setTextLook(*paragraph, body, harnox::qColor(scheme.onSurfaceVariant));
    }
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(typeScale::bodySmall + 1);
    setTextLook(*_command, mono, harnox::qColor(scheme.onSurface));
    QPalette look = _command->palette();
    look.setColor(QPalette::Window, harnox::qColor(scheme.surfaceContainerHigh));
    _command->setPalette(look);
}

void SourcePage::showSource(const QString& line, const input::LiveSourceState& state)
{
    _source->setText(line);
    _xwayland->setVisible(state.running && state.limitedToXWindows);
    const bool access = state.deviceAccessWouldHelp;
    for (QWidget* part : std::initializer_list<QWidget*>{_accessHint, _command, _copy, _inputGroup}) {
        part->setVisible(access);
    }
}

} // namespace pelloro
