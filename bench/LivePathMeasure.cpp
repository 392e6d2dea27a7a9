// What the sensor check costs while a synthetic mouse feeds the live path, with
// no X server in the way: a feeder process writes kernel input_event frames into
// a pipe at 8 kHz (one every 125 µs, or eight together every millisecond), and
// Pelloro reads them as it reads an input device: its evdev source on its own
// thread, the report queue, the live input service gathering them for the
// interface thread, and the sensor check window (open and shown, 680 × 480),
// which analyses them and draws its figures and graphs.
//
//   pelloro_live_path_measure [--delivery paced|bunched] [--reader pelloro|bare] [--rate HZ] [--seconds S]
//                             [--summary FILE]
//
// Prints every second Pelloro's CPU in % of one core (the scheduler's run times
// of its threads: all of them, the interface thread, the input thread, the
// toolkit's others; the feeder and the measuring thread are not counted), how
// often its interface and input threads woke, its resident memory and PSS; then
// the medians, what the feeder kept up and what the analysis received.
// `--reader bare` reads the same stream with a bare reader instead, which does
// nothing but wake and read: the floor that any reader of the stream pays on
// this machine. --summary also writes the medians as JSON. Figures only; it
// judges nothing. Without a display (and without QT_QPA_PLATFORM) the window is
// drawn offscreen.
#include "BareReader.h"
#include "ProcessUsage.h"
#include "SyntheticMouseFeed.h"

#include "harnox/app/AppSpec.h"
#include "harnox/platform/widgets/QtTickSource.h"
#include "harnox/services/MemorySettingsService.h"
#include "harnox/services/SettingsService.h"
#include "harnox/state/ProviderContainer.h"
#include "harnox/ui/widgets/HarnoxTheme.h"
#include "pelloro/input/SourceChoice.h"
#include "pelloro/input/linux/EvdevSource.h"
#include "pelloro/sensor/SensorCheckRun.h"
#include "pelloro/ui/LiveInputProvider.h"
#include "pelloro/ui/sensor/SensorCheckWindow.h"

#include <QApplication>
#include <QTest>

#include <linux/input.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace pelloro {
namespace {

struct Options {
    bench::Delivery delivery = bench::Delivery::paced;
    int rateHz = 8000;
    int seconds = 45;
    /// Pelloro's live path, or the bare reader that shows the floor.
    bool bare = false;
    std::string summary;
};

std::optional<Options> parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const std::string_view value = argv[i + 1];
        if (name == "--delivery" && (value == "paced" || value == "bunched")) {
            options.delivery = value == "paced" ? bench::Delivery::paced : bench::Delivery::bunched;
        } else if (name == "--reader" && (value == "pelloro" || value == "bare")) {
            options.bare = value == "bare";
        } else if (name == "--rate") {
            options.rateHz = std::atoi(argv[i + 1]);
        } else if (name == "--seconds") {
            options.seconds = std::atoi(argv[i + 1]);
        } else if (name == "--summary") {
            options.summary = value;
        } else {
            return std::nullopt;
        }
    }
    if (argc % 2 == 0 || options.rateHz < 1 || options.rateHz > 100'000 || options.seconds < 1) {
        return std::nullopt;
    }
    return options;
}

/// One second of the run: CPU in % of one core and wake-ups a second, by thread.
struct Sample {
    double all = 0;
    double interface = 0;
    double input = 0;
    double other = 0;
    double interfaceWakes = 0;
    double inputWakes = 0;
    bench::MemoryUse memory;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::int64_t monotonicNanos()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

/// Samples the process every second for `seconds` after a settling second,
/// leaving the calling thread out, and prints each second as it ends.
std::vector<Sample> measure(int seconds)
{
    pthread_setname_np(pthread_self(), "measure");
    const auto self = static_cast<pid_t>(::syscall(SYS_gettid));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::vector<Sample> samples;
    bench::ProcessRuns before = bench::processRunsNow(self);
    std::int64_t moment = monotonicNanos();
    std::printf("  %5s %7s %10s %7s %7s %11s %11s %14s %9s\n", "t (s)", "CPU", "interface", "input", "other",
                "wakes/s UI", "wakes/s in", "resident (MB)", "PSS (MB)");
    for (int second = 1; second <= seconds; ++second) {
        std::this_thread::sleep_for(
            std::chrono::nanoseconds(std::max<std::int64_t>(0, moment + 1'000'000'000 - monotonicNanos())));
        const bench::ProcessRuns now = bench::processRunsNow(self);
        const std::int64_t at = monotonicNanos();
        const double wall = static_cast<double>(at - moment);
        const auto share = [wall](const bench::ThreadRuns& runs) { return static_cast<double>(runs.ns) * 100 / wall; };
        const auto perSecond = [wall](const bench::ThreadRuns& runs) {
            return static_cast<double>(runs.runs) * 1e9 / wall;
        };
        const Sample sample{.all = share(now.all() - before.all()),
                            .interface = share(now.interface - before.interface),
                            .input = share(now.input - before.input),
                            .other = share(now.other - before.other),
                            .interfaceWakes = perSecond(now.interface - before.interface),
                            .inputWakes = perSecond(now.input - before.input),
                            .memory = bench::memoryNow()};
        std::printf("  %5d %7.2f %10.2f %7.2f %7.2f %11.0f %11.0f %14.1f %9.1f\n", second, sample.all,
                    sample.interface, sample.input, sample.other, sample.interfaceWakes, sample.inputWakes,
                    sample.memory.residentMb, sample.memory.pssMb);
        std::fflush(stdout);
        samples.push_back(sample);
        before = now;
        moment = at;
    }
    return samples;
}

input::SourceChoice feedSource(input::UniqueFd& readEnd)
{
    std::vector<input::EvdevDevice> devices;
    devices.push_back(input::EvdevDevice{.fd = std::move(readEnd), .name = "Synthetic mouse"});
    input::SourceChoice choice;
    choice.kind = input::SourceKind::kernelEvents;
    // The feeder stamps its frames on the monotonic clock, as the kernel does for
    // a reader that asks.
    choice.source = std::make_unique<input::EvdevSource>(std::move(devices), std::string(),
                                                         [] { return std::int64_t{0}; });
    return choice;
}

/// What the run gave, for the lines after the table.
struct Outcome {
    std::vector<Sample> samples;
    bench::FeedOutcome fed;
    std::uint64_t analysed = 0;
    double measuredHz = 0;
    std::uint64_t lost = 0;
};

const char* deliveryName(bench::Delivery delivery)
{
    return delivery == bench::Delivery::paced ? "paced" : "bunched";
}

void printHeading(const Options& options, const char* reader)
{
    std::printf("%d Hz synthetic stream, %s (%s), read by %s:\n", options.rateHz, deliveryName(options.delivery),
                options.delivery == bench::Delivery::paced ? "one frame per poll" : "eight frames together every 8 polls",
                reader);
    std::printf("CPU in %% of one core and wake-ups a second, per second: all of the process; the interface thread,\n"
                "which takes the batches, analyses them and draws; the input thread; the toolkit's other threads\n");
}

/// Pelloro's live path with the sensor check window open and shown.
Outcome runLivePath(const Options& options, bench::SyntheticMouseFeed& feed, int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    harnox::HarnoxTheme::light().apply(app);
    auto ticks = std::make_shared<harnox::QtTickSource>();
    input::UniqueFd readEnd = feed.takeReadEnd();
    harnox::state::ProviderContainer container{{
        harnox::appSpecProvider.overrideWithValue(harnox::AppSpec{
            "pelloro", "Pelloro", "0.1.0", "Harnox", "https://harnox.example", {1100, 760}, {680, 480}}),
        harnox::settingsServiceProvider.overrideWithValue(
            std::shared_ptr<harnox::SettingsService>(std::make_shared<harnox::MemorySettingsService>())),
        harnox::tickSourceProvider.overrideWithValue(std::shared_ptr<harnox::TickSource>(ticks)),
        liveInputProvider.overrideWithValue(makeLiveInput([&readEnd] { return feedSource(readEnd); }, ticks)),
    }};
    SensorCheckWindow window(container);
    window.resize(680, 480);
    window.show();
    Outcome outcome;
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the sensor check window was not shown\n");
        return outcome;
    }
    const QString reader = QStringLiteral("Pelloro's evdev source, live input service and sensor check window (%1)")
                               .arg(QGuiApplication::platformName());
    printHeading(options, qPrintable(reader));
    feed.start();
    std::thread measuring([&outcome, &options] {
        outcome.samples = measure(options.seconds);
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    });
    QApplication::exec();
    measuring.join();
    outcome.fed = feed.finish();
    window.close();
    const sensor::SensorCheckRun& measured = window.run();
    if (const std::optional<input::DeviceIndex> device = measured.shownDevice()) {
        const std::optional<sensor::DeviceFigures> figures = measured.analysis().figures(*device);
        outcome.analysed = figures->reports;
        outcome.measuredHz = figures->rateHz.value_or(0);
    }
    outcome.lost = measured.lost();
    return outcome;
}

/// The bare reader on the same stream: what the wake-ups alone cost.
Outcome runBareReader(const Options& options, bench::SyntheticMouseFeed& feed)
{
    printHeading(options, "a bare reader (epoll_wait and read, nothing else)");
    Outcome outcome;
    bench::BareReader reader(feed.takeReadEnd());
    feed.start();
    std::thread measuring([&outcome, &options] { outcome.samples = measure(options.seconds); });
    measuring.join();
    outcome.fed = feed.finish();
    outcome.analysed = reader.bytes() / (3 * sizeof(input_event));
    return outcome;
}

void report(const Options& options, const Outcome& outcome)
{
    const std::vector<Sample>& samples = outcome.samples;
    if (samples.empty()) {
        return;
    }
    const auto column = [&samples](double Sample::*field) {
        std::vector<double> values;
        for (const Sample& sample : samples) {
            values.push_back(sample.*field);
        }
        return median(values);
    };
    double highest = 0;
    for (const Sample& sample : samples) {
        highest = std::max(highest, sample.all);
    }
    const bench::MemoryUse first = samples.front().memory;
    const bench::MemoryUse last = samples.back().memory;
    std::printf("  medians: CPU %.2f %% (interface thread %.2f %%, input thread %.2f %%, other threads %.2f %%), "
                "highest %.2f %%; wake-ups a second: interface thread %.0f, input thread %.0f\n",
                column(&Sample::all), column(&Sample::interface), column(&Sample::input), column(&Sample::other),
                highest, column(&Sample::interfaceWakes), column(&Sample::inputWakes));
    std::printf("  memory: resident %.1f MB after 1 s, %.1f MB after %zu s; PSS %.1f MB, %.1f MB\n", first.residentMb,
                last.residentMb, samples.size(), first.pssMb, last.pssMb);
    const bench::FeedOutcome& fed = outcome.fed;
    const double fedHz = fed.seconds > 0 ? static_cast<double>(fed.frames) / fed.seconds : 0;
    std::printf("  feeder: %llu frames in %.1f s (%.0f a second), %llu found the kernel-sized buffer full; it woke "
                "%lld µs late at worst (%llu frames left out for that)\n",
                static_cast<unsigned long long>(fed.frames), fed.seconds, fedHz,
                static_cast<unsigned long long>(fed.overrun), static_cast<long long>(fed.worstLateMicros),
                static_cast<unsigned long long>(fed.skipped));
    if (options.bare) {
        std::printf("  read: %llu frames\n", static_cast<unsigned long long>(outcome.analysed));
    } else {
        std::printf("  analysed: %llu reports, measured rate %.1f Hz, %llu lost or dropped\n",
                    static_cast<unsigned long long>(outcome.analysed), outcome.measuredHz,
                    static_cast<unsigned long long>(outcome.lost));
    }
    if (options.summary.empty()) {
        return;
    }
    FILE* out = std::fopen(options.summary.c_str(), "w");
    if (out == nullptr) {
        std::fprintf(stderr, "cannot write %s\n", options.summary.c_str());
        return;
    }
    std::fprintf(out,
                 "{\"reader\": \"%s\", \"delivery\": \"%s\", \"rate_hz\": %d, \"seconds\": %zu, \"cpu\": %.3f, "
                 "\"highest\": %.3f, \"interface\": %.3f, \"input\": %.3f, \"other\": %.3f, "
                 "\"interface_wakes\": %.1f, \"input_wakes\": %.1f, \"resident_first_mb\": %.2f, "
                 "\"resident_last_mb\": %.2f, \"frames\": %llu, \"overrun\": %llu, \"analysed\": %llu, "
                 "\"lost\": %llu}\n",
                 options.bare ? "bare" : "pelloro", deliveryName(options.delivery), options.rateHz, samples.size(),
                 column(&Sample::all), highest, column(&Sample::interface), column(&Sample::input),
                 column(&Sample::other), column(&Sample::interfaceWakes), column(&Sample::inputWakes),
                 first.residentMb, last.residentMb, static_cast<unsigned long long>(fed.frames),
                 static_cast<unsigned long long>(fed.overrun), static_cast<unsigned long long>(outcome.analysed),
                 static_cast<unsigned long long>(outcome.lost));
    std::fclose(out);
}

} // namespace
} // namespace pelloro

int main(int argc, char** argv)
{
    const std::optional<pelloro::Options> options = pelloro::parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s [--delivery paced|bunched] [--reader pelloro|bare] [--rate HZ] [--seconds S] "
                             "[--summary FILE]\n",
                     argv[0]);
        return 1;
    }
    // Forked before any thread starts.
    pelloro::bench::SyntheticMouseFeed feed(options->delivery, options->rateHz);
    const pelloro::Outcome outcome = options->bare ? pelloro::runBareReader(*options, feed)
                                                   : pelloro::runLivePath(*options, feed, argc, argv);
    if (outcome.samples.empty()) {
        return 1;
    }
    pelloro::report(*options, outcome);
    return 0;
}
