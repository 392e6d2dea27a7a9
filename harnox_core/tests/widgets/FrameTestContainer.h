#pragma once

#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxLocaleController.h"
#include "harnox/platform/WallClock.h"
#include "harnox/platform/widgets/QtTickSource.h"
#include "harnox/services/MemorySettingsService.h"
#include "harnox/services/SettingsService.h"
#include "harnox/state/ProviderContainer.h"
#include "support/FakeSystemBrightness.h"
#include "support/FakeWallClock.h"
#include "support/FixedLocaleController.h"
#include "support/ManualTickSource.h"

#include <memory>

namespace harnox::testing {

inline AppSpec frameTestSpec()
{
    return AppSpec{"pelloro", "Pelloro", "0.1.0", "Harnox", "https://harnox.example", {1100, 760}, {680, 480}};
}

/// The state container of the frame's widget tests: the product's identity, an
/// in-memory settings store, a fake clock and system preference, timers that
/// move only when the test steps them, and English as the first language.
struct FrameTestContainer {
    std::shared_ptr<MemorySettingsService> settings = std::make_shared<MemorySettingsService>();
    std::shared_ptr<FakeWallClock> clock = std::make_shared<FakeWallClock>();
    std::shared_ptr<FakeSystemBrightness> system = std::make_shared<FakeSystemBrightness>();
    std::shared_ptr<ManualTickSource> ticks = std::make_shared<ManualTickSource>();
    state::ProviderContainer container{{
        appSpecProvider.overrideWithValue(frameTestSpec()),
        settingsServiceProvider.overrideWithValue(settings),
        wallClockProvider.overrideWithValue(clock),
        systemBrightnessProvider.overrideWithValue(system),
        tickSourceProvider.overrideWithValue(ticks),
        harnoxLocaleProvider.overrideWith([]() -> std::unique_ptr<HarnoxLocaleController> {
            return std::make_unique<FixedLocaleController<HarnoxLocale::en>>();
        }),
    }};
};

} // namespace harnox::testing
