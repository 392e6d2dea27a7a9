#pragma once

#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxShellStrings.h"
#include "harnox/state/ProviderContainer.h"
#include "harnox/ui/ThemeMode.h"
#include "harnox/ui/widgets/HarnoxIcons.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace harnox {

class ElidedLabel;
class LanguageMenu;
class OverflowMenu;

/// The frame's header bar, on the scheme's surface. On the left the maker's
/// badge, the product's name (the only part that gives way when the bar is
/// narrow, ending in "…") and its version; on the right the theme button (its
/// icon and tooltip name the mode a press switches to), the language menu's
/// button and the overflow menu's button (no tooltip; screen readers hear what
/// it opens). Part of HarnoxShell, which gives it its texts.
class HeaderBar final : public QWidget {
    Q_OBJECT

public:
    HeaderBar(state::ProviderContainer& container, QWidget* parent = nullptr);

    QToolButton* themeButton() const { return _themeButton; }
    QToolButton* languageButton() const { return _languageButton; }
    QToolButton* overflowButton() const { return _overflowButton; }
    LanguageMenu* languageMenu() const { return _languageMenu; }
    OverflowMenu* overflowMenu() const { return _overflowMenu; }

    /// Shows the product's name and version, the theme button for `mode` and the
    /// texts of `strings`; a menu open now follows `locale` and `strings` too.
    void setContent(const AppSpec& identity, const HarnoxShellStrings& strings, ThemeMode mode, HarnoxLocale locale);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _paintIcons();

    ElidedLabel* _name = nullptr;
    QLabel* _version = nullptr;
    QToolButton* _themeButton = nullptr;
    QToolButton* _languageButton = nullptr;
    QToolButton* _overflowButton = nullptr;
    LanguageMenu* _languageMenu = nullptr;
    OverflowMenu* _overflowMenu = nullptr;
    HarnoxIconKind _themeIcon = HarnoxIconKind::sun;
};

} // namespace harnox
