#pragma once

#include <cstdint>

namespace pelloro {

/// Turns the movement of one wheel axis, in the toolkit's units (eighths of a
/// degree, 120 to a notch), into whole notches. What is left of a notch is kept
/// for the next movement in the same direction, so a fine-grained wheel that
/// reports a notch in parts still counts it once; a movement the other way
/// drops it, so a short turn back does not complete the other direction's notch.
///   WheelNotches axis;
///   axis.add(40); axis.add(40);   // 0, 0
///   axis.add(40);                 // 1: three thirds make one notch
///   axis.add(-240);               // -2: two notches the other way
class WheelNotches {
public:
    static constexpr int notchAngle = 120;

    /// The whole notches `delta` more completes: positive in the positive
    /// direction, negative in the other, 0 for none.
    std::int64_t add(int delta);

private:
    std::int64_t _carried = 0;
};

} // namespace pelloro
