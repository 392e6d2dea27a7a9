#pragma once

#include "pelloro/input/RawReport.h"

#include <span>

namespace pelloro::recording {

/// Takes what a recording holds as it is read, so that nothing needs to keep
/// the whole recording: the devices it names and its reports, in the file's
/// order, in batches. A device is named before its first report.
class RecordingConsumer {
public:
    virtual ~RecordingConsumer() = default;

    virtual void deviceNamed(const input::DeviceInfo& device) = 0;
    /// The reports are valid only during the call.
    virtual void reportsRead(std::span<const input::RawReport> reports) = 0;
};

} // namespace pelloro::recording
