#include "pelloro/input/SourceChoice.h"

#include "harnox/platform/Environment.h"
#include "pelloro/input/linux/EvdevDevices.h"
#include "pelloro/input/linux/EvdevSource.h"
#include "pelloro/input/linux/LinuxSourcePlan.h"
#include "pelloro/input/linux/XInput2Source.h"

namespace pelloro::input {
namespace {

constexpr const char* inputFolder = "/dev/input";

bool isSet(const harnox::Environment& environment, const char* name)
{
    const std::optional<std::string> value = environment.variable(name);
    return value && !value->empty();
}

} // namespace

SourceChoice chooseInputSource()
{
    const harnox::SystemEnvironment environment;
    EvdevScan scan = scanPointingDevices(inputFolder);
    const LinuxSourcePlan plan = planLinuxSource(LinuxInputFacts{
        .readablePointing = scan.devices.size(),
        .deniedPointing = scan.deniedPointing,
        .xDisplay = isSet(environment, "DISPLAY"),
    });
    const bool wayland = isSet(environment, "WAYLAND_DISPLAY");

    SourceChoice choice;
    choice.deviceAccessWouldHelp = plan.deviceAccessWouldHelp;
    choice.detail = scan.detail;
    switch (plan.source) {
    case LinuxSourcePlan::Source::kernelEvents:
        choice.kind = SourceKind::kernelEvents;
        choice.source = std::make_unique<EvdevSource>(std::move(scan.devices), inputFolder);
        return choice;
    case LinuxSourcePlan::Source::x11Raw: {
        auto source = std::make_unique<XInput2Source>();
        if (source->connect()) {
            choice.kind = SourceKind::x11Raw;
            // Older XWayland servers do not announce themselves.
            choice.limitedToXWindows = source->xwayland() || wayland;
            if (!source->detail().empty()) {
                choice.detail = source->detail();
            }
            choice.source = std::move(source);
            return choice;
        }
        choice.detail = source->detail();
        break;
    }
    case LinuxSourcePlan::Source::none:
        if (wayland) {
            choice.waylandWithoutX = true;
            choice.detail = "a Wayland session without an X server";
        }
        break;
    }
    choice.problem = plan.problemWithoutSource;
    return choice;
}

} // namespace pelloro::input
