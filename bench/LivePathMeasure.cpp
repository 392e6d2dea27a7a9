// What the sensor check costs while a synthetic mouse feeds the live path, with
// no X server in the way: a feeder process writes kernel input_event frames into
// a pipe at 8 kHz (one every 125 µs, or eight together every millisecond), and
// Pelloro reads them as it reads an input device: its evdev source on its own
// thread, the report queue, the live input service gathering them for the
// interface thread, and the sensor check window (open and shown, 680 × 480),
// which analyses them and draws its figures and graphs.
//
//   pelloro_live_path_measure [--delivery paced|bunched] [--rate HZ] [--seconds S] [--summary FILE]
//
// Prints every second Pelloro's CPU in % of one core (the scheduler's run times
// of its threads: all of them, the interface thread, the input thread, the
// toolkit's others; the feeder and the measuring thread are not counted), its
// resident memory and PSS; then the medians, what the feeder kept up and what
// the analysis received. --summary also writes those as JSON. Figures only; it
// judges nothing. Without a display (and without QT_QPA_PLATFORM) the window is
// drawn offscreen.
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

/// One second of the run.
struct Sample {
    double all = 0;
    double interface = 0;
    double input = 0;
    double other = 0;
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

/// Samples the process every second for `seconds` after a settling second, on a
/// thread that leaves itself out, then ends the event loop.
std::vector<Sample> measure(int seconds)
{
    const auto self = static_cast<pid_t>(::syscall(SYS_gettid));
    const auto share = [](std::int64_t ns, std::int64_t wallNs) {
        return static_cast<double>(ns) * 100.0 / static_cast<double>(wallNs);
    };
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::vector<Sample> samples;
    bench::ThreadCpu before = bench::threadCpuNow(self);
    std::int64_t moment = monotonicNanos();
    std::printf("  %5s %7s %10s %7s %7s %14s %9s\n", "t (s)", "CPU", "interface", "input", "other", "resident (MB)",
                "PSS (MB)");
    for (int second = 1; second <= seconds; ++second) {
        std::this_thread::sleep_for(std::chrono::nanoseconds(std::max<std::int64_t>(
            0, moment + 1'000'000'000 - monotonicNanos())));
        const bench::ThreadCpu now = bench::threadCpuNow(self);
        const std::int64_t at = monotonicNanos();
        const std::int64_t wall = at - moment;
        Sample sample{.all = share(now.totalNs() - before.totalNs(), wall),
                      .interface = share(now.interfaceNs - before.interfaceNs, wall),
                      .input = share(now.inputNs - before.inputNs, wall),
                      .other = share(now.otherNs - before.otherNs, wall),
                      .memory = bench::memoryNow()};
        std::printf("  %5d %7.2f %10.2f %7.2f %7.2f %14.1f %9.1f\n", second, sample.all, sample.interface,
                    sample.input, sample.other, sample.memory.residentMb, sample.memory.pssMb);
        std::fflush(stdout);
        samples.push_back(sample);
        before = now;
        moment = at;
    }
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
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

int run(const Options& options, bench::SyntheticMouseFeed& feed, int& argc, char** argv)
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
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the sensor check window was not shown\n");
        return 1;
    }

    const char* delivery = options.delivery == bench::Delivery::paced ? "paced" : "bunched";
    std::printf("%d Hz synthetic stream through the live path, %s (%s), sensor check open on \"%s\":\n",
                options.rateHz, delivery,
                options.delivery == bench::Delivery::paced ? "one frame per poll"
                                                           : "eight frames together every 8 polls",
                qPrintable(QGuiApplication::platformName()));
    std::printf("CPU in %% of one core, per second: all of Pelloro; its interface thread, which takes the batches,\n"
                "analyses them and draws; its input thread; the toolkit's other threads\n");
    feed.start();
    std::vector<Sample> samples;
    std::thread measuring([&samples, &options] { samples = measure(options.seconds); });
    QApplication::exec();
    measuring.join();
    const bench::FeedOutcome fed = feed.finish();
    window.close();

    const auto column = [&samples](double Sample::* field) {
        std::vector<double> values;
        for (const Sample& sample : samples) {
            values.push_back(sample.*field);
        }
        return values;
    };
    const std::vector<double> all = column(&Sample::all);
    const double highest = *std::max_element(all.begin(), all.end());
    const bench::MemoryUse first = samples.front().memory;
    const bench::MemoryUse last = samples.back().memory;
    std::printf("  medians: CPU %.2f %% (interface thread %.2f %%, input thread %.2f %%, other threads %.2f %%), "
                "highest %.2f %%\n",
                median(all), median(column(&Sample::interface)), median(column(&Sample::input)),
                median(column(&Sample::other)), highest);
    std::printf("  memory: resident %.1f MB after 1 s, %.1f MB after %zu s; PSS %.1f MB, %.1f MB\n", first.residentMb,
                last.residentMb, samples.size(), first.pssMb, last.pssMb);
    const double keptHz = fed.seconds > 0 ? static_cast<double>(fed.frames + fed.overrun) / fed.seconds : 0;
    std::printf("  feeder: %llu frames in %.1f s (%.0f a second), %llu found the buffer full, latest write %lld µs "
                "late at worst\n",
                static_cast<unsigned long long>(fed.frames), fed.seconds, keptHz,
                static_cast<unsigned long long>(fed.overrun), static_cast<long long>(fed.worstLateMicros));
    const sensor::SensorCheckRun& measured = window.run();
    const std::optional<input::DeviceIndex> device = measured.shownDevice();
    const std::optional<sensor::DeviceFigures> figures =
        device ? measured.analysis().figures(*device) : std::optional<sensor::DeviceFigures>();
    std::printf("  analysed: %llu reports, measured rate %.1f Hz, %llu lost or dropped\n",
                static_cast<unsigned long long>(figures ? figures->reports : 0),
                figures && figures->rateHz ? *figures->rateHz : 0.0,
                static_cast<unsigned long long>(measured.lost()));

    if (!options.summary.empty()) {
        if (FILE* out = std::fopen(options.summary.c_str(), "w")) {
            std::fprintf(out,
                         "{\"delivery\": \"%s\", \"rate_hz\": %d, \"seconds\": %zu, \"cpu\": %.3f, \"highest\": %.3f, "
                         "\"interface\": %.3f, \"input\": %.3f, \"other\": %.3f, \"resident_first_mb\": %.2f, "
                         "\"resident_last_mb\": %.2f, \"frames\": %llu, \"overrun\": %llu, \"analysed\": %llu}\n",
                         delivery, options.rateHz, samples.size(), median(all), highest,
                         median(column(&Sample::interface)), median(column(&Sample::input)),
                         median(column(&Sample::other)), first.residentMb, last.residentMb,
                         static_cast<unsigned long long>(fed.frames), static_cast<unsigned long long>(fed.overrun),
                         static_cast<unsigned long long>(figures ? figures->reports : 0));
            std::fclose(out);
        }
    }
    return 0;
}

} // namespace
} // namespace pelloro

int main(int argc, char** argv)
{
    const std::optional<pelloro::Options> options = pelloro::parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s [--delivery paced|bunched] [--rate HZ] [--seconds S] [--summary FILE]\n",
                     argv[0]);
        return 1;
    }
    // Forked before any thread starts.
    pelloro::bench::SyntheticMouseFeed feed(options->delivery, options->rateHz);
    return pelloro::run(*options, feed, argc, argv);
}
