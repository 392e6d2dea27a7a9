#pragma once

#include "harnox/services/Completion.h"
#include "harnox/services/SettingsFileSystem.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace harnox {

/// Writes the settings file, one complete text at a time, on a background thread
/// of its own, strictly in the order the texts were given.
///
/// Each write creates a temporary file of its own beside the settings file
/// (`settings.json.<process id>.<random>.tmp`, created exclusively, never
/// through a link), flushes it to the device and renames it over the settings
/// file (copy-then-delete when the rename is refused), so any number of writers,
/// in this process or others, and a writer killed at any moment leave a complete
/// file. A failed write removes its temporary file; temporaries of processes that
/// no longer run are removed by the next write.
///
/// Destroying the writer waits, at most `exitBound`, for the write that is
/// running; the texts still queued then collapse into one write of the newest,
/// which holds every earlier change. A write still running after that is cut off
/// when the process ends.
class SettingsWriter {
public:
    /// Decides, just before the first write replaces the settings file, whether
    /// what stands there is a broken file worth keeping beside it.
    using BrokenFileCheck = std::function<bool()>;

    SettingsWriter(std::string settingsFile, std::shared_ptr<SettingsFileSystem> fileSystem,
                   std::chrono::milliseconds exitBound);
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    /// Queues a write of `text`; the completion fails with the write's error.
    Completion write(std::string text);

    /// Before the first write, the file that the check still finds broken is
    /// renamed to `settings.json.broken` (replacing an older one) instead of
    /// being overwritten. Call before the first write.
    void keepBrokenFileAside(BrokenFileCheck stillBroken);

private:
    struct Shared;
    std::shared_ptr<Shared> _shared;
    std::chrono::milliseconds _exitBound;
};

} // namespace harnox
