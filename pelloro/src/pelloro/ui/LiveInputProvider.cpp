#include "pelloro/ui/LiveInputProvider.h"

#include "harnox/platform/widgets/QtTickSource.h"
#include "pelloro/input/SourceChoice.h"

#include <QObject>

#include <chrono>

namespace pelloro {
namespace {

/// The service with the object its source's requests are posted to. Destroying
/// it stops the source (joining its thread) before the object goes, and with it
/// any request still posted.
class PostedLiveInput final : public QObject {
public:
    PostedLiveInput(input::LiveInput::Choose choose, std::shared_ptr<harnox::TickSource> ticks)
        : live(std::move(choose),
               [this] {
                   // Called on the source's thread; the call runs on this object's thread.
                   QMetaObject::invokeMethod(this, [this] { _deliverSoon(); }, Qt::QueuedConnection);
               }),
          _ticks(std::move(ticks))
    {
    }

    input::LiveInput live;

private:
    void _deliverSoon()
    {
        if (!_delivery.isActive()) {
            // One wake-up per delivery while a stream flows: the timer's.
            _delivery = _ticks->every(std::chrono::milliseconds(liveDeliveryMs), [this] {
                if (!live.deliver(true)) {
                    _delivery.stop();
                }
            });
        }
    }

    const std::shared_ptr<harnox::TickSource> _ticks;
    harnox::Ticker _delivery;
};

} // namespace

std::shared_ptr<input::LiveInput> makeLiveInput(input::LiveInput::Choose choose,
                                                std::shared_ptr<harnox::TickSource> ticks)
{
    auto owner = std::make_shared<PostedLiveInput>(std::move(choose), std::move(ticks));
    return std::shared_ptr<input::LiveInput>(owner, &owner->live);
}

const harnox::state::Provider<std::shared_ptr<input::LiveInput>> liveInputProvider(
    "liveInputProvider", [](harnox::state::Ref& ref) {
        return makeLiveInput(&input::chooseInputSource, ref.read(harnox::tickSourceProvider));
    });

} // namespace pelloro
