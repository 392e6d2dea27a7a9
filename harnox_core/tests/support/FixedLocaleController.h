#pragma once

#include "harnox/app/HarnoxLocaleController.h"

namespace harnox::testing {

/// The language controller with a fixed first language, so that tests do not
/// depend on the environment, the registry or the system locale. Changing the
/// language (`set`) works as in the product and needs a settings store.
template <HarnoxLocale Start>
class FixedLocaleController final : public HarnoxLocaleController {
protected:
    HarnoxLocale build() override { return Start; }
};

} // namespace harnox::testing
