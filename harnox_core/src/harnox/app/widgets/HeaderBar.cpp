/*
 * Builds the frame's top row once and then updates it in place. The constructor creates the
 * labels, buttons and menus without product texts; setContent fills those in and picks the theme
 * button's icon for the current mode. That choice is kept in _themeIcon, because _paintIcons also
 * runs when the palette changes, with no mode at hand. The background needs no such step: its
 * colour is read at every paint.
 */
#include "harnox/app/widgets/HeaderBar.h"

#include "harnox/app/widgets/HeaderMenuPlacement.h"
#include "harnox/app/widgets/LanguageMenu.h"
#include "harnox/app/widgets/OverflowMenu.h"
#include "harnox/ui/ThemeModeController.h"
#include "harnox/ui/widgets/ElidedLabel.h"
#include "harnox/ui/widgets/HarnoxLogo.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/QtText.h"
#include "harnox/ui/widgets/ThemeColors.h"
#include "harnox/ui/widgets/TypeScale.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace harnox {
namespace {

// A 40-pixel button in the 56-pixel bar leaves 8 above and below it, and a 24-pixel icon has 8 on
// each side within its button.
constexpr int headerHeight = 56;
constexpr int logoSize = 26;
constexpr int logoGap = 10;
constexpr int versionGap = 8;
constexpr int actionSize = 40;
constexpr int actionIconSize = 24;

QToolButton* makeActionButton(const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedSize(actionSize, actionSize);
    button->setIconSize(QSize(actionIconSize, actionIconSize));
    button->setAutoRaise(true);
    // Reached with Tab; a click leaves no focus ring behind.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// Gives `button` the menu that it opens at once when pressed.
void attachMenu(QToolButton& button, QMenu& menu)
{
    // The button does not take ownership of the menu, and the placement helper keeps references to
    // both, so both must exist whenever the menu is shown.
    button.setMenu(&menu);
    button.setPopupMode(QToolButton::InstantPopup);
    placeUnderHeaderButton(menu, button);
}

} // namespace

HeaderBar::HeaderBar(state::ProviderContainer& container, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("headerBar"));
    setFixedHeight(headerHeight);
    // Ignored keeps the width of the row's contents from setting a minimum width for the window;
    // the bar takes the width it is given.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* layout = new QHBoxLayout(this);
    // The right margin is smaller because the last button adds its own 8 pixels around the icon: 8
    // + 8 matches the 16 on the left.
    layout->setContentsMargins(16, 0, 8, 0);
    layout->setSpacing(0);
    layout->addWidget(new HarnoxLogo(container, logoSize, this));
    layout->addSpacing(logoGap);
    // The name in the palette's text colour (the scheme's on-surface).
    _name = new ElidedLabel({}, this);
    _name->setObjectName(QStringLiteral("appName"));
    _name->setFont(textFont(_name->font(), frameText::appName));
    _name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(_name);
    layout->addSpacing(versionGap);
    _version = new QLabel(this);
    _version->setObjectName(QStringLiteral("appVersion"));
    _version->setFont(textFont(_version->font(), frameText::appVersion));
    _version->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSchemeTextColor(*_version, &ColorScheme::outline);
    layout->addWidget(_version);
    // This spacer is the only item with a stretch factor, so it takes the spare width: name and
    // version stay together on the left, the buttons on the right.
    layout->addStretch(1);

    _themeButton = makeActionButton(QStringLiteral("themeButton"), this);
    // The press changes only the mode in the container. The new icon and tooltip come back through
    // the shell, which listens to the mode and calls setContent. The container is captured by
    // reference and must outlive the bar.
    connect(_themeButton, &QToolButton::clicked, this,
            [&container] { container.notifier(themeModeProvider).toggle(); });
    layout->addWidget(_themeButton);

    _languageButton = makeActionButton(QStringLiteral("languageButton"), this);
    _languageMenu = new LanguageMenu(container, _languageButton);
    attachMenu(*_languageButton, *_languageMenu);
    layout->addWidget(_languageButton);

    _overflowButton = makeActionButton(QStringLiteral("overflowButton"), this);
    _overflowMenu = new OverflowMenu(container, _overflowButton);
    attachMenu(*_overflowButton, *_overflowMenu);
    layout->addWidget(_overflowButton);

    _paintIcons();
}

void HeaderBar::setContent(const AppSpec& identity, const HarnoxShellStrings& strings, ThemeMode mode,
                           HarnoxLocale locale)
{
    _name->setFullText(qString(identity.name));
    _version->setText(QStringLiteral("v") + qString(identity.version));

    // The theme button names the look a press switches to.
    std::string_view themeTip = strings.switchToLight;
    // Together with the tip above, this is the result for system mode, so that case only breaks.
    // In light mode, for example, the button gets the moon and the switchToDark text.
    _themeIcon = HarnoxIconKind::sun;
    switch (mode) {
    case ThemeMode::system:
        break;
    case ThemeMode::light:
        _themeIcon = HarnoxIconKind::moon;
        themeTip = strings.switchToDark;
        break;
    case ThemeMode::dark:
        _themeIcon = HarnoxIconKind::autoBrightness;
        themeTip = strings.switchToSystem;
        break;
    }
    // The icon set later is only a picture; this property keeps its kind readable as a number.
    _themeButton->setProperty("harnoxIcon", static_cast<int>(_themeIcon));
    _themeButton->setToolTip(qString(themeTip));
    _themeButton->setAccessibleName(qString(themeTip));

    _languageButton->setToolTip(qString(strings.languageTooltip));
    _languageButton->setAccessibleName(qString(strings.languageTooltip));
    // The tooltip and name say what the button is for; the description adds the language now in
    // use.
    _languageButton->setAccessibleDescription(qString(harnoxLanguageName(locale)));

    // No tooltip here; screen readers still hear what the button opens.
    _overflowButton->setAccessibleName(qString(strings.moreActions));

    _languageMenu->markCurrent(locale);
    _overflowMenu->retranslate();
    _paintIcons();
}

void HeaderBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).fillRect(rect(), qColor(currentColorScheme().surface));
}

void HeaderBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // An icon is drawn in one fixed colour, so a new palette does not reach it by itself; all
    // three must be made again.
    if (event->type() == QEvent::PaletteChange) {
        _paintIcons();
    }
}

void HeaderBar::_paintIcons()
{
    const QColor color = qColor(currentColorScheme().onSurfaceVariant);
    _themeButton->setIcon(harnoxIcon(_themeIcon, color));
    _languageButton->setIcon(harnoxIcon(HarnoxIconKind::globe, color));
    _overflowButton->setIcon(harnoxIcon(HarnoxIconKind::moreVertical, color));
}

} // namespace harnox
