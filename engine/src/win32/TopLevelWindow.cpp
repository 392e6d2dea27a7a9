/*
 * Finds the window that titles and show requests apply to, and converts UTF-8 text for the wide
 * Windows calls.
 */
#include "TopLevelWindow.h"

#include <limits>

namespace pelloro::engine {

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

std::wstring wideFromUtf8(const std::string& utf8)
{
    if (utf8.empty() || utf8.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return {};
    }
    const int length = static_cast<int>(utf8.size());
    // The first call only measures. The length is passed explicitly, so no terminator is counted:
    // the two bytes of "é" give a size of 1.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    if (size <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), size);
    return wide;
}

} // namespace pelloro::engine
