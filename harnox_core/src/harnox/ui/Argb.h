#pragma once

#include <cstdint>

namespace harnox {

/// A colour as one 32-bit value 0xAARRGGBB: alpha in the top byte, then red,
/// green and blue. Channels are sRGB-encoded, 0..255. Pass it by value.
///
///     constexpr Argb brand(0xFF3D5AFE);
///     brand.blue();            // 254
///     brand.withAlpha(0x80);   // the same colour at half opacity
class Argb {
public:
    /// Fully transparent black.
    constexpr Argb() = default;
    constexpr explicit Argb(std::uint32_t value) : _value(value) {}

    /// An opaque colour; channels outside 0..255 are clamped.
    static constexpr Argb fromRgb(int red, int green, int blue)
    {
        return Argb(0xFF000000u | (channel(red) << 16) | (channel(green) << 8) | channel(blue));
    }

    constexpr std::uint32_t value() const { return _value; }
    constexpr int alpha() const { return static_cast<int>((_value >> 24) & 0xFFu); }
    constexpr int red() const { return static_cast<int>((_value >> 16) & 0xFFu); }
    constexpr int green() const { return static_cast<int>((_value >> 8) & 0xFFu); }
    constexpr int blue() const { return static_cast<int>(_value & 0xFFu); }
    constexpr bool isOpaque() const { return alpha() == 0xFF; }

    /// The same colour with the given alpha (clamped to 0..255).
    constexpr Argb withAlpha(int newAlpha) const { return Argb((channel(newAlpha) << 24) | (_value & 0x00FFFFFFu)); }

    /// The same colour with alpha set from an opacity in 0..1 (0.5 gives 128);
    /// values outside the range are clamped, NaN counts as 0.
    constexpr Argb withOpacity(double opacity) const
    {
        if (!(opacity > 0.0)) {
            return withAlpha(0);
        }
        if (opacity >= 1.0) {
            return withAlpha(0xFF);
        }
        return withAlpha(static_cast<int>(opacity * 255.0 + 0.5));
    }

    friend constexpr bool operator==(Argb, Argb) = default;

private:
    static constexpr std::uint32_t channel(int value)
    {
        return static_cast<std::uint32_t>(value < 0 ? 0 : (value > 0xFF ? 0xFF : value));
    }

    std::uint32_t _value = 0;
};

} // namespace harnox
