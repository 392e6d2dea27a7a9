#include "pelloro/logic/WheelNotches.h"

namespace pelloro {

std::int64_t WheelNotches::add(int delta)
{
    if (delta == 0) {
        return 0;
    }
    if ((delta > 0) != (_carried > 0)) {
        _carried = 0;
    }
    _carried += delta;
    // Division truncates towards zero: what is left keeps the movement's sign
    // and stays below one notch.
    const std::int64_t notches = _carried / notchAngle;
    _carried -= notches * notchAngle;
    return notches;
}

} // namespace pelloro
