/*
 * Finds the window at the root of a view's parent chain, giving null when the view is itself that
 * root.
 */
#include "win32_support/TopLevelWindow.h"

namespace pelloro::win32 {

HWND topLevelWindowOf(HWND view)
{
    if (view == nullptr) {
        return nullptr;
    }
    HWND root = GetAncestor(view, GA_ROOT);
    if (root == nullptr || root == view || (GetWindowLongPtrW(root, GWL_STYLE) & WS_CHILD) != 0) {
        return nullptr;
    }
    return root;
}

} // namespace pelloro::win32
