/*
 * Turns a raw-input device handle into a readable name by trying several choices in order: the HID
 * product string, the system's device path, then a text built from the handle's number. The
 * helpers report failure as an empty string, which sends rawInputDeviceName on to the next choice.
 * The path is fetched first because it is also what opens the device for its product string.
 */
#include "pelloro/input/windows/RawInputDeviceName.h"

#include "harnox/platform/windows/WideText.h"

#include <windows.h>

// The HID header declares C functions without saying so to C++.
extern "C" {
#include <hidsdi.h>
}

#include <memory>
#include <stdexcept>

namespace pelloro::input {
namespace {

struct HandleCloser {
    using pointer = HANDLE;
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

std::wstring devicePath(HANDLE device)
{
    UINT characters = 0;
    if (GetRawInputDeviceInfoW(device, RIDI_DEVICENAME, nullptr, &characters) != 0 || characters == 0 ||
        characters > 4096) {
        return {};
    }
    std::wstring path(characters, L'\0');
    const UINT copied = GetRawInputDeviceInfoW(device, RIDI_DEVICENAME, path.data(), &characters);
    if (copied == static_cast<UINT>(-1) || copied > path.size()) {
        return {};
    }
    path.resize(copied);
    // The count can include the closing null, which would otherwise end up inside the name.
    while (!path.empty() && path.back() == L'\0') {
        path.pop_back();
    }
    return path;
}

// The product string of a HID device. Opening it for no access at all is
// allowed even while the system holds the mouse.
std::wstring productName(const std::wstring& path)
{
    const HANDLE opened =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        return {};
    }
    // CreateFileW signals failure with INVALID_HANDLE_VALUE, not null, so that check has to come
    // before the owner takes the handle and later closes it.
    const std::unique_ptr<HANDLE, HandleCloser> file(opened);
    wchar_t product[127] = {};
    if (!HidD_GetProductString(file.get(), product, sizeof product)) {
        return {};
    }
    // Ends the text even if all 127 characters were filled, since the conversion to std::wstring
    // reads up to a null.
    product[126] = L'\0';
    return product;
}

std::string utf8OrEmpty(const std::wstring& text)
{
    try {
        return harnox::utf8FromWide(text);
    } catch (const std::runtime_error&) {
        return {};
    }
}

} // namespace

std::string rawInputDeviceName(std::uint64_t handle)
{
    if (handle == 0) {
        return "injected input";
    }
    const auto device = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(handle));
    const std::wstring path = devicePath(device);
    if (path.empty()) {
        return "raw input device " + std::to_string(handle);
    }
    if (std::string product = utf8OrEmpty(productName(path)); !product.empty()) {
        return product;
    }
    if (std::string name = utf8OrEmpty(path); !name.empty()) {
        return name;
    }
    return "raw input device " + std::to_string(handle);
}

} // namespace pelloro::input
