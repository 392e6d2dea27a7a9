#pragma once

#include <windows.h>

namespace pelloro::win32 {

/// The module (program or library) that this code is linked into: the owner of
/// the window classes that code registers.
HINSTANCE thisModule();

/// Registers the window class `name` of this module, with `procedure` and the
/// arrow cursor. A class registered before is reused.
void registerWindowClass(const wchar_t* name, WNDPROC procedure);

} // namespace pelloro::win32
