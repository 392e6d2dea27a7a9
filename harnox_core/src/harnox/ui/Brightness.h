#pragma once

namespace harnox {

/// Whether a colour scheme is for the light or the dark look.
enum class Brightness { light, dark };

} // namespace harnox
