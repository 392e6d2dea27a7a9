/*
 * Callers put texts on a queue, and one background thread takes them off and turns each batch into
 * a single replacement of the target. The outcome travels back through the promise that write()
 * paired with the text, so file errors reach the caller through the completion and never through
 * write() itself. Writer and thread meet only in Shared, whose mutex is released while files are
 * touched. A check given to keepBrokenFileAside is taken by the next batch the thread starts, so
 * it has to be set before the write it is meant for.
 */
#include "harnox/services/SettingsWriter.h"

#include "harnox/platform/ErrorLog.h"
#include "harnox/platform/Utf8Path.h"

#include <charconv>
#include <optional>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace harnox {
namespace {

namespace fs = std::filesystem;

// createTemporary appends this suffix and temporaryOwner looks for it; if the two disagree,
// leftovers are no longer recognised.
constexpr std::string_view temporarySuffix = ".tmp";
constexpr std::string_view brokenSuffix = ".broken";

// A text with the promise for its outcome. The promise is settled once, by run(), even when a
// newer text was written in its place.
struct QueuedWrite {
    std::string text;
    std::promise<void> done;
};

// The process id inside a temporary file's name `<file>.<pid>.<random>.tmp`; the
// fixed `<file>.tmp` of older versions counts as belonging to no process.
std::optional<std::uint64_t> temporaryOwner(std::string_view name, const std::string& fileName)
{
    // Owner 0 makes removeStaleTemporaries delete the file without asking whether a process runs.
    if (name == fileName + std::string(temporarySuffix)) {
        return std::uint64_t{0};
    }
    const std::string prefix = fileName + ".";
    // The length test keeps the subtraction below from wrapping: prefix and suffix could otherwise
    // share a dot, as in "settings.json.tmp", where 17 - 14 - 4 is negative.
    if (name.size() <= prefix.size() + temporarySuffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(temporarySuffix)) {
        return std::nullopt;
    }
    const std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - temporarySuffix.size());
    std::uint64_t owner = 0;
    const auto [end, error] = std::from_chars(middle.data(), middle.data() + middle.size(), owner);
    // The number must be followed by a dot: "settings.json.4711.99.tmp" leaves "4711.99" and
    // yields 4711, while "settings.json.4711.tmp" leaves "4711" and is not taken for a temporary.
    // A number too large for 64 bits is turned down as well.
    if (error != std::errc() || end == middle.data() + middle.size() || *end != '.') {
        return std::nullopt;
    }
    return owner;
}

} // namespace

// The state that writer and thread share. The mutex guards queue, brokenFileCheck, busy and
// stopping; target and fileSystem never change, and random is used by the background thread alone,
// so these need no lock.
struct SettingsWriter::Shared {
    const fs::path target;
    const std::shared_ptr<SettingsFileSystem> fileSystem;
    std::mt19937_64 random{std::random_device{}()};

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<QueuedWrite> queue;
    BrokenFileCheck brokenFileCheck;
    bool busy = false;
    bool stopping = false;
    std::thread thread;

    Shared(fs::path file, std::shared_ptr<SettingsFileSystem> system)
        : target(std::move(file)), fileSystem(std::move(system))
    {
    }

    void run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            // Stopping alone does not end the loop: the thread returns only once the queue is
            // empty too, so texts queued before destruction are still written.
            changed.wait(lock, [&] { return stopping || !queue.empty(); });
            if (queue.empty()) {
                return;
            }
            // While stopping, everything queued collapses into its newest text.
            std::vector<QueuedWrite> batch;
            do {
                batch.push_back(std::move(queue.front()));
                queue.pop_front();
            } while (stopping && !queue.empty());
            // Taking the check out leaves the field empty, so a newer check set during the write
            // can be told apart below and is not overwritten by the old one.
            BrokenFileCheck check = std::exchange(brokenFileCheck, nullptr);
            // With the queue already empty, this flag is what tells the destructor that a write is
            // still running.
            busy = true;
            lock.unlock();

            std::exception_ptr error = writeOnce(batch.back().text, check);
            // The promises are settled before busy is cleared, so once the destructor sees the
            // writer drained, their completions are ready. With A, B and C collapsed, all three
            // receive the outcome of writing C.
            for (QueuedWrite& write : batch) {
                if (error) {
                    write.done.set_exception(error);
                } else {
                    write.done.set_value();
                }
            }
            batch.clear();

            lock.lock();
            if (error && check && !brokenFileCheck) {
                // The file may not have been set aside yet: the next write tries again.
                brokenFileCheck = std::move(check);
            }
            busy = false;
            changed.notify_all();
        }
    }

    // Hands a failure back as a value, because an exception leaving the thread's function would
    // end the process.
    std::exception_ptr writeOnce(const std::string& text, const BrokenFileCheck& stillBroken)
    {
        try {
            removeStaleTemporaries();
            // If this rename fails, the write ends here and the broken file is not overwritten.
            if (stillBroken && stillBroken()) {
                fs::path aside = target;
                aside += brokenSuffix;
                fileSystem->replace(target, aside);
            }
            replaceTarget(text);
            return nullptr;
        } catch (const std::exception& error) {
            logErrorLine("Could not write the settings file " + utf8FromPath(target) + ": " + error.what());
            return std::current_exception();
        } catch (...) {
            logErrorLine("Could not write the settings file " + utf8FromPath(target));
            return std::current_exception();
        }
    }

    void replaceTarget(const std::string& text)
    {
        const fs::path temporary = createTemporary(text);
        try {
            try {
                fileSystem->replace(temporary, target);
            } catch (const fs::filesystem_error&) {
                // Some file systems refuse to rename over an existing file (or
                // across devices); copying keeps the content.
                fileSystem->copyOver(temporary, target);
                fileSystem->remove(temporary);
            }
        } catch (...) {
            // The overload with an error code keeps a failed clean-up from hiding the error that
            // is being passed on.
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw;
        }
    }

    fs::path createTemporary(const std::string& text)
    {
        // A name no other writer uses; should one stand there all the same (or a
        // link planted under it), creation fails and another name is tried.
        for (int attempt = 0;; ++attempt) {
            fs::path temporary = target;
            temporary += "." + std::to_string(fileSystem->processId()) + "." + std::to_string(random()) +
                         std::string(temporarySuffix);
            try {
                fileSystem->createDurably(temporary, text);
                return temporary;
            } catch (const fs::filesystem_error& error) {
                // Only a name clash is worth another try; after nine names, attempts 0 to 8, the
                // clash is reported like any other error.
                if (error.code() != std::errc::file_exists || attempt >= 8) {
                    throw;
                }
            }
        }
    }

    // Temporary files of processes that no longer run (killed in the middle of a
    // write) are removed; those of running writers are theirs.
    void removeStaleTemporaries()
    {
        const std::string fileName = utf8FromPath(target.filename());
        const std::uint64_t self = fileSystem->processId();
        std::error_code error;
        const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
        // An unreadable folder just ends the clean-up; the write goes on.
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
            const auto owner = temporaryOwner(utf8FromPath(entry->path().filename()), fileName);
            // Files with this process's id stay, since another writer in the same process may be
            // using them.
            if (!owner || *owner == self || (*owner != 0 && fileSystem->processIsRunning(*owner))) {
                continue;
            }
            std::error_code ignored;
            // The status is that of the entry itself, so a link is removed and not what it points
            // to, and a folder with a matching name stays.
            const auto status = entry->symlink_status(ignored);
            if (fs::is_regular_file(status) || fs::is_symlink(status)) {
                fs::remove(entry->path(), ignored);
            }
        }
    }
};

SettingsWriter::SettingsWriter(std::string settingsFile, std::shared_ptr<SettingsFileSystem> fileSystem,
                               std::chrono::milliseconds exitBound)
    : _shared(std::make_shared<Shared>(pathFromUtf8(settingsFile), std::move(fileSystem))), _exitBound(exitBound)
{
    // The thread holds the shared state too, so that it stays valid if the thread
    // outlives the writer.
    _shared->thread = std::thread([shared = _shared] { shared->run(); });
}

// Waits on the same condition variable that run() signals after each batch. When the bound passes
// first, the thread is detached and goes on with its own reference to the shared state.
SettingsWriter::~SettingsWriter()
{
    std::unique_lock lock(_shared->mutex);
    _shared->stopping = true;
    _shared->changed.notify_all();
    const bool drained = _shared->changed.wait_for(lock, _exitBound, [&] {
        return _shared->queue.empty() && !_shared->busy;
    });
    // The thread needs the mutex to leave its wait, so joining with the lock held would deadlock.
    lock.unlock();
    if (drained) {
        _shared->thread.join();
    } else {
        _shared->thread.detach();
    }
}

Completion SettingsWriter::write(std::string text)
{
    QueuedWrite queued{std::move(text), {}};
    // The future has to be taken before the promise moves into the queue, where the thread may use
    // it up at once.
    Completion completion = queued.done.get_future().share();
    {
        std::lock_guard lock(_shared->mutex);
        _shared->queue.push_back(std::move(queued));
    }
    _shared->changed.notify_all();
    return completion;
}

void SettingsWriter::keepBrokenFileAside(BrokenFileCheck stillBroken)
{
    std::lock_guard lock(_shared->mutex);
    _shared->brokenFileCheck = std::move(stillBroken);
}

} // namespace harnox
