// The settings file as other processes, a killed writer and hostile files leave it.
#include "harnox/app/SettingsDirectory.h"
#include "harnox/services/JsonSettingsService.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace harnox {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Starts `body` in a child process, which ends with the code `body` returns (1
// when it throws). Nothing of the test framework runs in the child.
pid_t startChild(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        int code = 1;
        try {
            // An exception must not leave this block, or the child would unwind into its copy of
            // the test framework; the code then stays 1.
            code = body();
        } catch (...) {
        }
        ::_exit(code);
    }
    return child;
}

// The exit code of `child`, or -1 when it has not ended within `limit` (it is
// killed then: a hang, not a slow run).
int finishChild(pid_t child, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child is running and its id once it has ended and
    // been reaped.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            // The killed child has been reaped too, so no zombie is left for a later wait to find.
            return -1;
        }
        std::this_thread::sleep_for(2ms);
    }
    // A child ended by a signal gives -2, which cannot be mistaken for an exit code, as those run
    // from 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

// ru_maxrss is a high-water mark, in KiB on Linux. It does not fall when memory is freed, so only
// the difference between two readings tells what the code between them needed.
long peakMemoryKiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class SettingsFileProcessesTest : public ::testing::Test {
protected:
    testing::TemporaryFolder folder;
    std::string dir() const { return folder.text("pelloro"); }
    fs::path settingsPath() const { return folder.path() / "pelloro" / "settings.json"; }
    // The settings folder must exist, since directory_iterator throws when it does not.
    std::size_t temporaryCount() const
    {
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(settingsPath().parent_path())) {
            count += entry.path().extension() == ".tmp" ? 1 : 0;
        }
        return count;
    }
};

TEST_F(SettingsFileProcessesTest, WhatIsNotASmallRegularFileGivesAnEmptyStoreAtOnce)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> place;
    };
    // Opening a pipe for reading blocks until a writer appears, and /dev/zero has no end, so a
    // plain read would hang on the first and grow without bound on the second.
    const Case cases[] = {
        {"a pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link to an endless device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
        {"a 64 MiB file",
         [](const fs::path& path) {
             // The unnamed stream is closed at the end of this statement, before the file is
             // stretched with zeros to 64 << 20 = 67,108,864 bytes.
             std::ofstream(path, std::ios::binary) << "{\"locale\": \"de\", \"pad\": \"";
             fs::resize_file(path, std::uintmax_t{64} << 20);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(settingsPath().parent_path());
        fs::create_directories(settingsPath().parent_path());
        c.place(settingsPath());
        // The store is opened in a child so that a hang can be killed and reported instead of
        // stopping the whole test run.
        const pid_t child = startChild([this] {
            const long before = peakMemoryKiB();
            const JsonSettingsService store(dir());
            if (store.getString("locale")) {
                return 2;
            }
            // The limit of 16 * 1024 KiB is a quarter of the 64 MiB file: it leaves room for
            // ordinary allocations but not for loading the file whole.
            return peakMemoryKiB() - before > 16 * 1024 ? 3 : 0;
        });
        EXPECT_EQ(finishChild(child, 5s), 0) << "-1: hung, 2: not empty, 3: memory grew with the file";
    }
}

TEST_F(SettingsFileProcessesTest, AWriterKilledAtAnyMomentLeavesACompleteFile)
{
    constexpr int rounds = 120;
    // Each round has its own range of numbers, so a stored value tells its origin: value 17 of
    // round 3 is 3,000,017, and dividing by perRound gives 3 with remainder 17.
    constexpr std::int64_t perRound = 1'000'000;
    // The fixed seed repeats the same delays in each run, though the write they hit still depends
    // on scheduling.
    std::mt19937 random(20261216);
    for (int round = 0; round < rounds; ++round) {
        // The child says when its first write is done; it is killed a random
        // moment later, in the middle of its following writes.
        int started[2] = {-1, -1};
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = startChild([this, round, &started] {
            ::close(started[0]);
            JsonSettingsService store(dir());
            // get() waits for the write, so once the ready byte is sent, each later state of the
            // file must contain "locale".
            store.setString("locale", "de").get();
            const char ready = 1;
            if (::write(started[1], &ready, 1) != 1) {
                return 1;
            }
            for (std::int64_t value = 1;; ++value) {
                store.setInt("zel.threshold", round * perRound + value).get();
            }
            return 0;
        });
        ::close(started[1]);
        char ready = 0;
        // The parent has closed its own write end, so a child that dies early ends this read with
        // 0 bytes instead of blocking it.
        const bool wrote = ::read(started[0], &ready, 1) == 1;
        ::close(started[0]);
        // The delay is 0 to 3999 microseconds, so kills land at different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ASSERT_TRUE(wrote) << "round " << round << ": the writer failed before its first write was done";

        const std::string text = readFile(settingsPath());
        const auto document = SettingsDocument::read(text);
        ASSERT_TRUE(document) << "round " << round << ": " << text;
        ASSERT_NE(document->find("locale"), nullptr) << text;
        // The number may be absent, because in the first round the kill can come before any setInt
        // has reached the file.
        if (const auto* threshold = document->find("zel.threshold")) {
            ASSERT_TRUE(threshold->is_number_integer()) << text;
            const auto value = threshold->get<std::int64_t>();
            // A number from an earlier round is accepted, as the kill can come before this round
            // has stored its first one.
            EXPECT_TRUE(value % perRound >= 1 && value / perRound <= round) << value;
        }
    }

    // All writers have been killed and reaped by now, so one more write has to clear whatever
    // temporaries they left.
    JsonSettingsService store(dir());
    store.setString("themeMode", "dark").get();
    EXPECT_EQ(temporaryCount(), 0u) << "the temporaries of killed writers are gone after the next write";
}

TEST_F(SettingsFileProcessesTest, TwoInstancesWritingAtOnceNeverLeaveABrokenFile)
{
    constexpr int writes = 150;
    fs::create_directories(settingsPath().parent_path());
    // Each writer waits for every write before the next, so its key counts up by one and ends at
    // base + 149.
    const auto writer = [this](const char* key, std::int64_t base) {
        return startChild([this, key, base] {
            JsonSettingsService store(dir());
            for (int i = 0; i < writes; ++i) {
                store.setInt(key, base + i).get();
            }
            return 0;
        });
    };
    const pid_t first = writer("zel.threshold", 1000);
    const pid_t second = writer("other", 5000);

    int reads = 0;
    int broken = 0;
    int ended = 0;
    // -1 marks a child not yet reaped. It is waited for only in that state, since a second wait
    // for the same child would fail.
    int exitCodes[2] = {-1, -1};
    const pid_t children[2] = {first, second};
    while (ended < 2) {
        // No file exists until one writer finishes its first write; from then on each read must
        // find a complete document.
        if (fs::exists(settingsPath())) {
            const std::string text = readFile(settingsPath());
            ++reads;
            broken += SettingsDocument::read(text) ? 0 : 1;
        }
        for (int i = 0; i < 2; ++i) {
            int status = 0;
            if (exitCodes[i] == -1 && ::waitpid(children[i], &status, WNOHANG) == children[i]) {
                exitCodes[i] = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
                ++ended;
            }
        }
    }
    EXPECT_EQ(broken, 0) << "of " << reads << " reads";
    EXPECT_EQ(exitCodes[0], 0) << "every write of the first instance succeeds";
    EXPECT_EQ(exitCodes[1], 0) << "every write of the second instance succeeds";
    const auto last = SettingsDocument::read(readFile(settingsPath()));
    ASSERT_TRUE(last);
    const auto* threshold = last->find("zel.threshold");
    const auto* other = last->find("other");
    // The last write of all carries the final value of its own key, 1149 or 5149. The test does
    // not demand that both survive, since one instance may overwrite the other's member.
    EXPECT_TRUE((threshold && *threshold == 1000 + writes - 1) || (other && *other == 5000 + writes - 1));
    EXPECT_EQ(temporaryCount(), 0u);
}

TEST_F(SettingsFileProcessesTest, TheTemporaryFallbackFolderIsPrivateToTheUser)
{
    const char* previous = std::getenv("TMPDIR");
    // The value is copied before setenv, which may invalidate the pointer from getenv.
    const std::string saved = previous ? previous : "";
    ::setenv("TMPDIR", folder.text().c_str(), 1);
    // TMPDIR is put back before the rules are used, so they must take the temporary folder from it
    // while they are being made.
    const SettingsFolderRules rules = systemSettingsFolderRules();
    previous ? ::setenv("TMPDIR", saved.c_str(), 1) : ::unsetenv("TMPDIR");

    const fs::path expected = folder.path() / ("Harnox-" + std::to_string(::geteuid()));
    const auto modeOf = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; };

    EXPECT_EQ(rules.privateTemporaryFolder("Harnox"), expected.string());
    EXPECT_EQ(modeOf(expected), fs::perms::owner_all);

    fs::permissions(expected, fs::perms::all);
    EXPECT_EQ(rules.privateTemporaryFolder("Harnox"), expected.string());
    EXPECT_EQ(modeOf(expected), fs::perms::owner_all) << "a folder left open to others is closed";

    fs::remove(expected);
    fs::create_directory(folder.path() / "elsewhere");
    // The link leads to a real folder of the same user, so a check that followed links would
    // accept it.
    fs::create_directory_symlink(folder.path() / "elsewhere", expected);
    EXPECT_EQ(rules.privateTemporaryFolder("Harnox"), "") << "a link planted in its place is refused";

    // Changing the owner of a folder needs root, so this part is skipped for other users.
    if (::geteuid() == 0) {
        fs::remove(expected);
        fs::create_directory(expected);
        ASSERT_EQ(::chown(expected.c_str(), 65534, 65534), 0);
        EXPECT_EQ(rules.privateTemporaryFolder("Harnox"), "") << "a folder of another user is refused";
    }
}

} // namespace
} // namespace harnox
