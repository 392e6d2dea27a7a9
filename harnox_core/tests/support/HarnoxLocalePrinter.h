#pragma once

#include "harnox/app/HarnoxLocale.h"

#include <ostream>

namespace harnox {

/// Lets GoogleTest show a language by its code in failure messages.
inline void PrintTo(HarnoxLocale locale, std::ostream* out)
{
    *out << localeCode(locale);
}

} // namespace harnox
