#pragma once

#include "harnox/ui/widgets/SystemBrightness.h"

namespace harnox::testing {

/// A system light/dark preference the test sets by hand.
class FakeSystemBrightness final : public SystemBrightness {
public:
    Brightness brightness() const override { return _brightness; }

    void set(Brightness brightness)
    {
        _brightness = brightness;
        emit changed();
    }

private:
    Brightness _brightness = Brightness::light;
};

} // namespace harnox::testing
