/*
 * Checks how Linux mice are found and which source is then chosen to read them. Name and mask
 * checks run on plain strings, the scan runs on a folder built for the test, and the plan is
 * worked out from counts alone, so no real mouse or X server is needed.
 */
#include "pelloro/input/linux/EvdevDevices.h"
#include "pelloro/input/linux/LinuxSourcePlan.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pelloro::input {
namespace {

TEST(EvdevDevices, TellsEventNodesAndPointingMasks)
{
    for (const auto& [name, isNode] : {std::pair{"event0", true}, std::pair{"event17", true}, std::pair{"event", false},
                                       std::pair{"mouse0", false}, std::pair{"event3-old", false},
                                       std::pair{"by-id", false}}) {
        EXPECT_EQ(isEventNodeName(name), isNode) << name;
    }
    // sysfs writes the mask in hexadecimal words, the lowest last.
    for (const auto& [mask, pointing] : {std::pair{"3\n", true}, std::pair{"1943", true}, std::pair{"1 0 103", true},
                                         std::pair{"2", false}, std::pair{"1c0", false}, std::pair{"30 0", false},
                                         std::pair{"F", true}, std::pair{"", false}, std::pair{"x3z", false}}) {
        // Bits 0 and 1 of the lowest word stand for REL_X and REL_Y, and both must be set: "1 0
        // 103" ends in 3 and passes, "2" has Y alone, and "30 0" has its bits in a higher word.
        EXPECT_EQ(maskHasRelativeXY(mask), pointing) << '"' << mask << '"';
    }
}

TEST(EvdevDevices, ScanKeepsOnlyPointingDevices)
{
    // Nodes that are no input devices (a file, a pipe) are passed over.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pelloro-input-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "event0") << "not a device";
    // Opening a pipe for reading alone blocks until a writer comes, and none does here, so a scan
    // that opened it that way would hang.
    ASSERT_EQ(::mkfifo((folder / "event1").c_str(), 0600), 0);
    const EvdevScan scan = scanPointingDevices(folder.string(), folder.string());
    EXPECT_TRUE(scan.devices.empty());
    // Neither node may count as denied, since that count feeds the advice about permissions.
    EXPECT_EQ(scan.denied, 0u);
    std::filesystem::remove_all(folder);

    EXPECT_TRUE(scanPointingDevices((folder / "missing").string()).devices.empty());
}

TEST(LinuxSourcePlan, PrefersTheKernelsTimesThenTheXServer)
{
    using Source = LinuxSourcePlan::Source;
    struct Case {
        const char* name;
        LinuxInputFacts facts;
        Source source;
        SourceProblem withoutSource;
        bool accessWouldHelp;
    };
    // Facts left out of a case keep their defaults. One readable mouse outweighs two denied ones,
    // so the first case asks for no further access.
    for (const Case& c : {
             Case{"a readable mouse", {.readablePointing = 1, .deniedPointing = 2, .xDisplay = true},
                  Source::kernelEvents, SourceProblem::unavailable, false},
             Case{"mice that may not be read, an X display", {.deniedPointing = 1, .xDisplay = true}, Source::x11Raw,
                  SourceProblem::noPermission, true},
             Case{"nothing to read, an X display", {.xDisplay = true}, Source::x11Raw, SourceProblem::unavailable,
                  false},
             Case{"mice that may not be read, Wayland alone", {.deniedPointing = 2}, Source::none,
                  SourceProblem::noPermission, true},
             Case{"no mouse to see, Wayland alone", {}, Source::none, SourceProblem::unavailable, false},
         }) {
        SCOPED_TRACE(c.name);
        const LinuxSourcePlan plan = planLinuxSource(c.facts);
        EXPECT_EQ(plan.source, c.source);
        EXPECT_EQ(plan.problemWithoutSource, c.withoutSource);
        EXPECT_EQ(plan.deviceAccessWouldHelp, c.accessWouldHelp);
    }
}

} // namespace
} // namespace pelloro::input
