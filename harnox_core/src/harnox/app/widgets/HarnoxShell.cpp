/*
 * Stacks the header, the product's screen and the footer in one column and feeds both bars from
 * the state container. Construction builds the layout, sets the Tab order and fills in the texts
 * once; after that, a change of identity, theme mode, language or frame texts runs the same
 * refresh. The refresh reads all its values anew, so it does not matter which listener fired.
 */
#include "harnox/app/widgets/HarnoxShell.h"

#include "harnox/analytics/TrackedUrl.h"
#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxLocaleController.h"
#include "harnox/app/HarnoxShellStrings.h"
#include "harnox/app/widgets/FooterBar.h"
#include "harnox/app/widgets/HeaderBar.h"
#include "harnox/app/widgets/OverflowMenu.h"
#include "harnox/ui/ThemeModeController.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace harnox {

HarnoxShell::HarnoxShell(state::ProviderContainer& container, QWidget* child, QWidget* parent)
    : QWidget(parent), _container(container), _child(child), _header(new HeaderBar(container, this)),
      _footer(new FooterBar(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_header);
    if (_child != nullptr) {
        // The stretch factor gives the child the height the two bars leave. Without a child, the
        // empty stretch below takes it and keeps the footer at the bottom.
        layout->addWidget(_child, 1);
    } else {
        layout->addStretch(1);
    }
    layout->addWidget(_footer);
    _orderTabStops();

    // Texts follow the container; colours come with the application's palette
    // and style, which the parts read when they paint.
    _refresh();
    const auto refresh = [this] { _refresh(); };
    _subscriptions.push_back(container.listen(appSpecProvider, refresh));
    _subscriptions.push_back(container.listen(themeModeProvider, refresh));
    _subscriptions.push_back(container.listen(harnoxLocaleProvider, refresh));
    _subscriptions.push_back(container.listen(harnoxShellStringsProvider, refresh));
}

HarnoxShell::~HarnoxShell() = default;

void HarnoxShell::_orderTabStops()
{
    // Tab follows the reading order: the header's actions, the content in its own
    // order, then the footer.
    std::vector<QWidget*> content;
    if (_child != nullptr) {
        // The focus chain is a ring, so the walk ends when it comes back to the child. The
        // controls are collected first because the setTabOrder calls below relink that chain.
        for (QWidget* next = _child->nextInFocusChain(); next != _child; next = next->nextInFocusChain()) {
            if (_child->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
                content.push_back(next);
            }
        }
    }
    QWidget* previous = _header->themeButton();
    for (QWidget* next : std::initializer_list<QWidget*>{_header->languageButton(), _header->overflowButton()}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QWidget* next : content) {
        setTabOrder(previous, next);
        previous = next;
    }
    // With controls A and B in the content, the order is theme, language, overflow, A, B, footer;
    // with none, the footer follows the overflow button.
    setTabOrder(previous, _footer);
}

void HarnoxShell::addOverflowEntry(HarnoxMenuEntry entry)
{
    _header->overflowMenu()->addEntry(std::move(entry));
}

void HarnoxShell::_refresh()
{
    const AppSpec identity = _container.read(appSpecProvider);
    const HarnoxShellStrings strings = _container.read(harnoxShellStringsProvider);
    const HarnoxLocale locale = _container.read(harnoxLocaleProvider);
    _header->setContent(identity, strings, _container.read(themeModeProvider), locale);
    // The feedback address depends on the language and the identity, so it is built again here.
    _footer->setContent(identity, strings.tagline, strings.feedbackLabel,
                        harnoxTrackedUrl(harnoxFeedbackUrl(locale, identity), "footer", identity));
}

} // namespace harnox
