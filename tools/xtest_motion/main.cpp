// Moves the X pointer by relative motion through XTest at a steady rate for a
// given time, so that tests can check a measured report rate:
//
//   pelloro_xtest_motion [--rate HZ] [--seconds S] [--step COUNTS]
//
// Motions go out at absolute deadlines on the monotonic clock (start + i /
// rate), so a late one does not shift the ones after it; they alternate right
// and left by COUNTS, so the pointer stays where it is. A command-line tool such
// as xdotool starts a process per motion and cannot keep 1000 a second.
// Prints what it sent on standard output; exit code 0, or 1 for bad arguments
// or a display without XTest.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <time.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace {

struct Options {
    double rate = 1000;
    double seconds = 1;
    int step = 1;
};

std::optional<double> number(const char* text)
{
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !(value > 0) || value > 1e6) {
        return std::nullopt;
    }
    return value;
}

std::optional<Options> parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (i + 1 == argc) {
            return std::nullopt;
        }
        const std::optional<double> value = number(argv[++i]);
        if (!value) {
            return std::nullopt;
        }
        if (name == "--rate") {
            options.rate = *value;
        } else if (name == "--seconds") {
            options.seconds = *value;
        } else if (name == "--step" && *value < 10000) {
            options.step = static_cast<int>(*value);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

std::int64_t nanosOf(const timespec& time)
{
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

timespec timespecOf(std::int64_t nanos)
{
    return timespec{.tv_sec = static_cast<time_t>(nanos / 1'000'000'000),
                    .tv_nsec = static_cast<long>(nanos % 1'000'000'000)};
}

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s [--rate HZ] [--seconds S] [--step COUNTS]\n", argv[0]);
        return 1;
    }
    // A busy server may refuse a connection for a moment (EAGAIN).
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    for (int attempt = 1; !display && errno == EAGAIN && attempt < 20; ++attempt) {
        const timespec pause{.tv_sec = 0, .tv_nsec = 50'000'000};
        nanosleep(&pause, nullptr);
        display.reset(XOpenDisplay(nullptr));
    }
    int unused = 0;
    if (!display || !XTestQueryExtension(display.get(), &unused, &unused, &unused, &unused)) {
        std::fprintf(stderr, "%s: no X display with the XTest extension\n", argv[0]);
        return 1;
    }

    const auto count = static_cast<std::int64_t>(options->rate * options->seconds);
    const auto periodNanos = static_cast<std::int64_t>(1e9 / options->rate);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t start = nanosOf(now);
    std::int64_t late = 0;
    int step = options->step;
    for (std::int64_t i = 0; i < count; ++i) {
        const timespec deadline = timespecOf(start + i * periodNanos);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
        }
        XTestFakeRelativeMotionEvent(display.get(), step, 0, CurrentTime);
        XFlush(display.get());
        step = -step;
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (nanosOf(now) - nanosOf(deadline) > periodNanos) {
            ++late;
        }
    }
    XSync(display.get(), False);
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double elapsed = static_cast<double>(nanosOf(now) - start) / 1e9;
    std::printf("sent %lld motions in %.3f s (%.1f a second), %lld more than a period late\n",
                static_cast<long long>(count), elapsed, static_cast<double>(count) / elapsed,
                static_cast<long long>(late));
    return 0;
}
