#include "harnox/app/OpenUrl.h"

#include "harnox/platform/ErrorLog.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace harnox {
namespace {

std::exception_ptr failure(const std::string& address, int code)
{
    const std::string message = "xdg-open failed for \"" + address + "\" (code " + std::to_string(code) + ")";
    logErrorLine("Could not open a link: " + message);
    return std::make_exception_ptr(std::runtime_error(message));
}

/// Spawn attributes that give the child a clean signal state: nothing blocked,
/// SIGPIPE at its default even if this process ignores it.
struct SpawnAttributes {
    posix_spawnattr_t attributes{};
    bool ready = false;

    SpawnAttributes()
    {
        if (posix_spawnattr_init(&attributes) != 0) {
            return;
        }
        ready = true;
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes()
    {
        if (ready) {
            posix_spawnattr_destroy(&attributes);
        }
    }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    const posix_spawnattr_t* get() const { return ready ? &attributes : nullptr; }
};

/// Reaps the child and settles the completion with its exit status.
void awaitExit(pid_t child, const std::string& address, std::promise<void>& outcome)
{
    int status = 0;
    pid_t reaped = -1;
    do {
        reaped = waitpid(child, &status, 0);
    } while (reaped == -1 && errno == EINTR);
    int code = 0;
    if (reaped == -1) {
        // Someone else reaped it (SIGCHLD ignored): it was started, and its status
        // is lost.
        code = 0;
    } else if (WIFEXITED(status)) {
        code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        code = 128 + WTERMSIG(status);
    }
    if (code == 0) {
        outcome.set_value();
    } else {
        outcome.set_exception(failure(address, code));
    }
}

} // namespace

Completion openUrl(std::string_view url)
{
    std::string address(url);
    // Started directly, without a shell: the address reaches xdg-open as one
    // argument whatever characters it holds.
    std::string program = "xdg-open";
    std::vector<char*> arguments = {program.data(), address.data(), nullptr};
    const SpawnAttributes attributes;
    pid_t child = 0;
    const int spawnError =
        posix_spawnp(&child, program.c_str(), nullptr, attributes.get(), arguments.data(), environ);
    if (spawnError != 0) {
        return failedCompletion(failure(address, spawnError));
    }

    // xdg-open may stay until the browser it started exits, so the child is
    // waited for (and reaped) in the background, never on the caller's thread.
    auto outcome = std::make_shared<std::promise<void>>();
    Completion completion = outcome->get_future().share();
    try {
        std::thread([child, address, outcome] { awaitExit(child, address, *outcome); }).detach();
    } catch (const std::system_error&) {
        awaitExit(child, address, *outcome);
    }
    return completion;
}

} // namespace harnox
