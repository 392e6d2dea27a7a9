#include "harnox/app/widgets/HarnoxShell.h"

#include "harnox/analytics/TrackedUrl.h"
#include "harnox/ui/widgets/QtText.h"
#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxLocaleController.h"
#include "harnox/app/HarnoxShellStrings.h"
#include "harnox/app/OpenUrl.h"
#include "harnox/app/widgets/HarnoxAboutDialog.h"
#include "harnox/ui/ActiveColorScheme.h"
#include "harnox/ui/ThemeModeController.h"
#include "harnox/ui/widgets/ElidedLabel.h"
#include "harnox/ui/widgets/HarnoxIcons.h"
#include "harnox/ui/widgets/HarnoxLogo.h"
#include "harnox/ui/widgets/QtColors.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace harnox {
namespace {

constexpr int headerHeight = 56;
constexpr int logoSize = 26;
constexpr int logoGap = 10;
constexpr int versionGap = 8;
constexpr int actionSize = 40;
constexpr int actionIconSize = 24;

constexpr int footerHeight = 30;
constexpr int footerMargin = 12;
constexpr int footerIconSize = 13;
constexpr int footerGap = 6;

// A language as the language menu lists it: in its own language.
QString ownName(HarnoxLocale locale)
{
    return qString(harnoxLanguageName(locale));
}

// The footer: one strip that opens the maker's feedback page, by mouse anywhere
// on it or by Enter or Space when it has the keyboard focus.
class FooterBar final : public QWidget {
public:
    explicit FooterBar(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("footer"));
        setFixedHeight(footerHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        QFont small = font();
        small.setPixelSize(11);
        small.setWeight(QFont::Medium);
        small.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
        setFont(small);
    }

    void setContent(const AppSpec& identity, std::string_view tagline, std::string_view feedbackLabel, std::string target)
    {
        _text = qString(identity.company) + QStringLiteral(" — ") + qString(tagline) + QStringLiteral(" · ") +
                qString(feedbackLabel);
        _target = std::move(target);
        setToolTip(qString(_target));
        setAccessibleName(_text);
        setAccessibleDescription(qString(_target));
        update();
    }

    void setColors(Argb background, Argb content, Argb focus)
    {
        _background = background;
        _content = content;
        _focus = focus;
        update();
    }

    QString text() const { return _text; }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {2 * footerMargin + footerIconSize + footerGap + metrics.horizontalAdvance(_text), footerHeight};
    }

    QSize minimumSizeHint() const override { return {0, footerHeight}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), qColor(_background));
        const QColor content = qColor(_content);
        const double iconTop = (height() - footerIconSize) / 2.0;
        paintHarnoxIcon(painter, HarnoxIconKind::envelope, QRectF(footerMargin, iconTop, footerIconSize, footerIconSize),
                        content);
        const int textLeft = footerMargin + footerIconSize + footerGap;
        const QRect textRect(textLeft, 0, std::max(0, width() - textLeft - footerMargin), height());
        const QFontMetrics metrics(font());
        painter.setPen(content);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(_text, Qt::ElideRight, textRect.width()));
        if (hasFocus()) {
            painter.setPen(QPen(qColor(_focus), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) {
            _pressed = true;
            event->accept();
            return;
        }
        QWidget::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool click = _pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        _pressed = false;
        if (click) {
            _open();
            event->accept();
            return;
        }
        QWidget::mouseReleaseEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            _open();
            event->accept();
            return;
        default:
            QWidget::keyPressEvent(event);
        }
    }

private:
    void _open() const
    {
        if (!_target.empty()) {
            // The outcome is not awaited: a failure is logged by openUrl and
            // never shown.
            openUrl(_target);
        }
    }

    QString _text;
    std::string _target;
    Argb _background;
    Argb _content;
    Argb _focus;
    bool _pressed = false;
};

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

// Opens a header menu the way its place asks for: right-aligned under its
// button, which sits at the window's right end, so that the menu stays inside
// the window; and with the keyboard focus on the checked entry, where there is
// one, so that arrow keys start from the current choice.
class MenuOpening final : public QObject {
public:
    MenuOpening(QMenu& menu, QToolButton& button) : QObject(&menu), _menu(menu), _button(button)
    {
        menu.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &_menu && event->type() == QEvent::Show) {
            _place();
            _focusChecked();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void _place()
    {
        const QPoint buttonEnd = _button.mapToGlobal(QPoint(_button.width(), _button.height()));
        int left = buttonEnd.x() - _menu.width();
        // Never past the left edge of the window, nor of the screen.
        left = std::max(left, _button.window()->mapToGlobal(QPoint()).x());
        if (const QScreen* screen = _button.screen()) {
            const QRect available = screen->availableGeometry();
            left = std::clamp(left, available.left(), std::max(available.left(), available.right() + 1 - _menu.width()));
        }
        _menu.move(left, _menu.y());
    }

    void _focusChecked()
    {
        for (QAction* action : _menu.actions()) {
            if (action->isCheckable() && action->isChecked()) {
                _menu.setActiveAction(action);
                return;
            }
        }
    }

    QMenu& _menu;
    QToolButton& _button;
};

// The header bar's background is the scheme's surface.
class HeaderBar final : public QWidget {
public:
    explicit HeaderBar(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("headerBar"));
        setFixedHeight(headerHeight);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

    void setBackground(Argb color)
    {
        _background = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), qColor(_background));
    }

private:
    Argb _background;
};

} // namespace

struct HarnoxShell::Parts {
    explicit Parts(state::ProviderContainer& owner) : container(owner) {}

    state::ProviderContainer& container;
    HeaderBar* header = nullptr;
    ElidedLabel* name = nullptr;
    QLabel* version = nullptr;
    QToolButton* themeButton = nullptr;
    QToolButton* languageButton = nullptr;
    QToolButton* overflowButton = nullptr;
    QMenu* languageMenu = nullptr;
    QMenu* overflowMenu = nullptr;
    FooterBar* footer = nullptr;
    std::vector<HarnoxMenuEntry> overflowEntries;
    std::vector<state::Subscription> subscriptions;
};

HarnoxShell::HarnoxShell(state::ProviderContainer& container, QWidget* child, QWidget* parent)
    : QWidget(parent), _child(child), _parts(std::make_unique<Parts>(container))
{
    Parts& parts = *_parts;
    const AppSpec identity = container.read(appSpecProvider);

    // Header bar: badge, name (the only part that gives way), version; actions.
    parts.header = new HeaderBar(this);
    auto* header = new QHBoxLayout(parts.header);
    header->setContentsMargins(16, 0, 8, 0);
    header->setSpacing(0);
    header->addWidget(new HarnoxLogo(container, logoSize, parts.header));
    header->addSpacing(logoGap);
    parts.name = new ElidedLabel(qString(identity.name), parts.header);
    parts.name->setObjectName(QStringLiteral("appName"));
    QFont titleFont = parts.name->font();
    titleFont.setPixelSize(22);
    parts.name->setFont(titleFont);
    parts.name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    header->addWidget(parts.name);
    header->addSpacing(versionGap);
    parts.version = new QLabel(QStringLiteral("v") + qString(identity.version), parts.header);
    parts.version->setObjectName(QStringLiteral("appVersion"));
    QFont smallFont = parts.version->font();
    smallFont.setPixelSize(12);
    parts.version->setFont(smallFont);
    parts.version->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    header->addWidget(parts.version);
    header->addStretch(1);

    parts.themeButton = makeActionButton(QStringLiteral("themeButton"), parts.header);
    connect(parts.themeButton, &QToolButton::clicked, this,
            [this] { _parts->container.notifier(themeModeProvider).toggle(); });
    header->addWidget(parts.themeButton);

    parts.languageButton = makeActionButton(QStringLiteral("languageButton"), parts.header);
    parts.languageMenu = new QMenu(parts.languageButton);
    parts.languageMenu->setObjectName(QStringLiteral("languageMenu"));
    parts.languageButton->setMenu(parts.languageMenu);
    parts.languageButton->setPopupMode(QToolButton::InstantPopup);
    // Built afresh at every opening, so the check mark is always the current one.
    connect(parts.languageMenu, &QMenu::aboutToShow, this, [this] {
        QMenu* menu = _parts->languageMenu;
        menu->clear();
        const HarnoxLocale current = _parts->container.read(harnoxLocaleProvider);
        for (const HarnoxLocale locale : allHarnoxLocales) {
            QAction* action = menu->addAction(ownName(locale));
            action->setObjectName(qString(localeCode(locale)));
            action->setCheckable(true);
            action->setChecked(locale == current);
            // Also the current language is chosen (and stored) again.
            connect(action, &QAction::triggered, this,
                    [this, locale] { _parts->container.notifier(harnoxLocaleProvider).set(locale); });
        }
    });
    new MenuOpening(*parts.languageMenu, *parts.languageButton);
    header->addWidget(parts.languageButton);

    parts.overflowButton = makeActionButton(QStringLiteral("overflowButton"), parts.header);
    parts.overflowMenu = new QMenu(parts.overflowButton);
    parts.overflowMenu->setObjectName(QStringLiteral("overflowMenu"));
    parts.overflowButton->setMenu(parts.overflowMenu);
    parts.overflowButton->setPopupMode(QToolButton::InstantPopup);
    connect(parts.overflowMenu, &QMenu::aboutToShow, this, [this] {
        QMenu* menu = _parts->overflowMenu;
        menu->clear();
        const HarnoxShellStrings strings = _parts->container.read(harnoxShellStringsProvider);
        QAction* about = menu->addAction(qString(strings.about));
        about->setObjectName(QStringLiteral("about"));
        about->setData(QStringLiteral("about"));
        connect(about, &QAction::triggered, this, [this] {
            // Modal over the window; it deletes itself when closed.
            auto* dialog = new HarnoxAboutDialog(_parts->container, window());
            dialog->open();
        });
        for (const HarnoxMenuEntry& entry : _parts->overflowEntries) {
            QAction* action = menu->addAction(entry.label());
            action->setObjectName(entry.name);
            action->setData(entry.name);
            if (!entry.shortcut.isEmpty()) {
                // Shown in the menu; active only while the menu is open, so it
                // never competes with the product's own binding.
                action->setShortcut(entry.shortcut);
                action->setShortcutContext(Qt::WidgetShortcut);
            }
            connect(action, &QAction::triggered, this, entry.onChosen);
        }
    });
    new MenuOpening(*parts.overflowMenu, *parts.overflowButton);
    header->addWidget(parts.overflowButton);

    parts.footer = new FooterBar(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(parts.header);
    if (_child != nullptr) {
        layout->addWidget(_child, 1);
    } else {
        layout->addStretch(1);
    }
    layout->addWidget(parts.footer);
    _orderTabStops();

    _refresh();
    const auto refresh = [this] { _refresh(); };
    parts.subscriptions.push_back(container.listen(appSpecProvider, refresh));
    parts.subscriptions.push_back(container.listen(themeModeProvider, refresh));
    parts.subscriptions.push_back(container.listen(harnoxLocaleProvider, refresh));
    parts.subscriptions.push_back(container.listen(harnoxShellStringsProvider, refresh));
    parts.subscriptions.push_back(container.listen(activeColorSchemeProvider, refresh));
}

HarnoxShell::~HarnoxShell() = default;

void HarnoxShell::_orderTabStops()
{
    // Tab follows the reading order: the header's actions, the content in its own
    // order, then the footer.
    Parts& parts = *_parts;
    std::vector<QWidget*> content;
    if (_child != nullptr) {
        for (QWidget* next = _child->nextInFocusChain(); next != _child; next = next->nextInFocusChain()) {
            if (_child->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
                content.push_back(next);
            }
        }
    }
    QWidget* previous = parts.themeButton;
    for (QWidget* next : std::initializer_list<QWidget*>{parts.languageButton, parts.overflowButton}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QWidget* next : content) {
        setTabOrder(previous, next);
        previous = next;
    }
    setTabOrder(previous, parts.footer);
}

void HarnoxShell::addOverflowEntry(HarnoxMenuEntry entry)
{
    _parts->overflowEntries.push_back(std::move(entry));
}

void HarnoxShell::_refresh()
{
    Parts& parts = *_parts;
    state::ProviderContainer& container = parts.container;
    const AppSpec identity = container.read(appSpecProvider);
    const HarnoxShellStrings strings = container.read(harnoxShellStringsProvider);
    const HarnoxLocale locale = container.read(harnoxLocaleProvider);
    const ThemeMode mode = container.read(themeModeProvider);
    const ColorScheme scheme = container.read(activeColorSchemeProvider);

    parts.header->setBackground(scheme.surface);
    parts.name->setFullText(qString(identity.name));
    QPalette namePalette = parts.name->palette();
    namePalette.setColor(QPalette::WindowText, qColor(scheme.onSurface));
    parts.name->setPalette(namePalette);
    parts.version->setText(QStringLiteral("v") + qString(identity.version));
    QPalette versionPalette = parts.version->palette();
    versionPalette.setColor(QPalette::WindowText, qColor(scheme.outline));
    parts.version->setPalette(versionPalette);

    // The theme button names the look a press switches to.
    const QColor iconColor = qColor(scheme.onSurfaceVariant);
    HarnoxIconKind themeIcon = HarnoxIconKind::sun;
    std::string_view themeTip = strings.switchToLight;
    switch (mode) {
    case ThemeMode::system:
        break;
    case ThemeMode::light:
        themeIcon = HarnoxIconKind::moon;
        themeTip = strings.switchToDark;
        break;
    case ThemeMode::dark:
        themeIcon = HarnoxIconKind::autoBrightness;
        themeTip = strings.switchToSystem;
        break;
    }
    parts.themeButton->setIcon(harnoxIcon(themeIcon, iconColor));
    parts.themeButton->setProperty("harnoxIcon", static_cast<int>(themeIcon));
    parts.themeButton->setToolTip(qString(themeTip));
    parts.themeButton->setAccessibleName(qString(themeTip));

    parts.languageButton->setIcon(harnoxIcon(HarnoxIconKind::globe, iconColor));
    parts.languageButton->setToolTip(qString(strings.languageTooltip));
    parts.languageButton->setAccessibleName(qString(strings.languageTooltip));
    parts.languageButton->setAccessibleDescription(ownName(locale));

    // No tooltip here; screen readers still hear what the button opens.
    parts.overflowButton->setIcon(harnoxIcon(HarnoxIconKind::moreVertical, iconColor));
    parts.overflowButton->setAccessibleName(qString(strings.moreActions));

    // A menu open through a change of language follows it too.
    for (QAction* action : parts.overflowMenu->actions()) {
        if (action->objectName() == QStringLiteral("about")) {
            action->setText(qString(strings.about));
        }
        for (const HarnoxMenuEntry& entry : parts.overflowEntries) {
            if (action->objectName() == entry.name) {
                action->setText(entry.label());
            }
        }
    }

    parts.footer->setContent(identity, strings.tagline, strings.feedbackLabel,
                             harnoxTrackedUrl(harnoxFeedbackUrl(locale, identity), "footer", identity));
    parts.footer->setColors(scheme.surfaceContainerLowest, scheme.outline, scheme.primary);
}

} // namespace harnox
