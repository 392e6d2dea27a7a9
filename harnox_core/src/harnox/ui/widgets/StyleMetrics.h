#pragma once

// The sizes of the shapes HarnoxStyle draws, in logical pixels, control by
// control. The theme's own sizes (radii of buttons, inputs and cards, the
// menu entry's height, the divider's thickness) are fields of HarnoxTheme.

namespace harnox::styleMetrics {

// Push buttons: the content box is 34 px tall and at least 48 px wide inside a
// 1 px border; outlined and filled buttons keep 20 px on each side of their
// content, text buttons 12 px. The focus ring is 2 px wide and eats into the
// padding, so the button keeps its size.
inline constexpr int buttonBorder = 1;
inline constexpr int buttonFocusBorder = 2;
inline constexpr int buttonContentHeight = 34;
inline constexpr int buttonContentMinWidth = 48;
inline constexpr int buttonPadding = 20;
inline constexpr int textButtonPadding = 12;

// Icon buttons: 8 px around the icon; the 2 px focus ring takes 2 px of it.
inline constexpr int toolButtonPadding = 8;
inline constexpr int toolButtonFocusBorder = 2;
// The slack Qt's box model adds around a tool button's contents.
inline constexpr int toolButtonSlack = 3;

// Menus: 8 px above the first entry and under the last; entries keep 12 px on
// the left and 24 px on the right of their text; a separator is a 1 px line
// with 8 px above and under it.
inline constexpr int menuBorder = 1;
inline constexpr int menuVerticalPadding = 8;
inline constexpr double menuRadius = 4;
inline constexpr int menuItemLeft = 12;
inline constexpr int menuItemRight = 24;
inline constexpr int menuSeparatorMargin = 8;
// Width an entry of a menu with checkable entries gains besides the check mark's.
inline constexpr int menuCheckSpacing = 4;
// Width an entry with a shortcut gains between its text and the shortcut.
inline constexpr int menuShortcutGap = 12;

// Tooltips: 8 px on the sides, 4 px above and under the text, inside the
// label's own margin (1 px and its frame width, 8 px).
inline constexpr int toolTipHorizontalPadding = 8;
inline constexpr int toolTipVerticalPadding = 4;
inline constexpr int toolTipFrameWidth = 8;

// Text inputs: 4 px above and under the text and 10 px on its sides when dense
// (8 and 12 px otherwise), inside a 1 px border that becomes a 2 px line with
// the focus, eating into the padding.
inline constexpr int inputBorder = 1;
inline constexpr int inputFocusBorder = 2;
inline constexpr int denseInputPaddingX = 10;
inline constexpr int denseInputPaddingY = 4;
inline constexpr int inputPaddingX = 12;
inline constexpr int inputPaddingY = 8;

// Sliders: a 4 px track with round ends and a 20 px round handle; with the
// keyboard focus the handle gets a 3 px ring.
inline constexpr int sliderMinHeight = 28;
inline constexpr int sliderTrack = 4;
inline constexpr int sliderHandle = 20;
inline constexpr double sliderFocusRing = 3;

// Scroll bars: 10 px thick, no arrows, a handle at least 32 px long, 2 px
// inside the bar, with radius 3.
inline constexpr int scrollBarExtent = 10;
inline constexpr int scrollHandleMargin = 2;
inline constexpr int scrollHandleMin = 32 + 2 * scrollHandleMargin;
inline constexpr double scrollHandleRadius = 3;

} // namespace harnox::styleMetrics
