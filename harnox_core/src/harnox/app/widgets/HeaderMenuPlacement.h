#pragma once

class QMenu;
class QToolButton;

namespace harnox {

/// Opens `menu` the way a menu of the header bar's right end asks for: right-
/// aligned under `button`, so that it stays inside the window (and the screen),
/// also when its entries change width while it is open (a new language); and
/// with the keyboard on the checked entry, where there is one, so that the arrow
/// keys start from the current choice. Lasts as long as the menu.
void placeUnderHeaderButton(QMenu& menu, QToolButton& button);

} // namespace harnox
