// The real app library with a probe for the end-to-end tests under Wine: the same
// identity, start-up sequence and screen as data\app.so, and after every change of
// the click test's state a JSON line with its figures appended to the file named by
// PELLORO_TEST_STATE_FILE. What a screen reader would read on Linux, the test reads
// here.

#include "PelloroIdentity.h"
#include "harnox/app/widgets/HarnoxBootstrap.h"
#include "pelloro/logic/ZelProvider.h"
#include "pelloro/ui/PelloroHome.h"

#include "engine/AppBinding.h"

#include <nlohmann/json.hpp>

#include <QObject>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

void appendState(const std::string& path, const pelloro::ZelState& state)
{
    const nlohmann::json line{
        {"left", state.stats.countOf(pelloro::ClickButton::left)},
        {"right", state.stats.countOf(pelloro::ClickButton::right)},
        {"middle", state.stats.countOf(pelloro::ClickButton::middle)},
        {"total", state.stats.total()},
        {"thresholdMs", state.thresholdMs},
    };
    std::ofstream file(path, std::ios::app);
    file << line.dump() << '\n';
}

QWidget* buildProbedHome(harnox::state::ProviderContainer& container, QWidget* parent)
{
    QWidget* home = pelloro::buildPelloroHome(container, parent);
    const char* path = std::getenv("PELLORO_TEST_STATE_FILE");
    if (path == nullptr || *path == '\0') {
        return home;
    }
    const std::string file = path;
    appendState(file, container.read(pelloro::zelProvider));
    auto subscription = std::make_shared<harnox::state::Subscription>(container.listen(
        pelloro::zelProvider, [&container, file] { appendState(file, container.read(pelloro::zelProvider)); }));
    // The listener lives as long as the home it reports on.
    QObject::connect(home, &QObject::destroyed, [subscription]() mutable { subscription.reset(); });
    return home;
}

} // namespace

extern "C" ENGINE_APP_ENTRY void EngineAppMain(std::int32_t /*argc*/, const char* const* /*argv*/)
{
    harnox::HarnoxBootstrap::run(pelloro::pelloroIdentity(), buildProbedHome);
}
