#include "pelloro/ui/LiveInputProvider.h"

#include "pelloro/input/SourceChoice.h"

#include <QObject>
#include <QTimer>

namespace pelloro {
namespace {

/// The service with the object its deliveries are posted to. Destroying it
/// stops the source (joining its thread) before the object goes, and with it any
/// delivery still posted.
class PostedLiveInput final : public QObject {
public:
    explicit PostedLiveInput(input::LiveInput::Choose choose)
        : live(std::move(choose), [this] {
              // Called on the source's thread; the call runs on this object's thread.
              QMetaObject::invokeMethod(this, [this] { _deliverSoon(); }, Qt::QueuedConnection);
          })
    {
        _delivery.setSingleShot(true);
        _delivery.setInterval(liveDeliveryMs);
        _delivery.setTimerType(Qt::PreciseTimer);
        connect(&_delivery, &QTimer::timeout, this, [this] { live.deliver(); });
    }

    input::LiveInput live;

private:
    void _deliverSoon()
    {
        if (!_delivery.isActive()) {
            _delivery.start();
        }
    }

    QTimer _delivery;
};

} // namespace

std::shared_ptr<input::LiveInput> makeLiveInput(input::LiveInput::Choose choose)
{
    auto owner = std::make_shared<PostedLiveInput>(std::move(choose));
    return std::shared_ptr<input::LiveInput>(owner, &owner->live);
}

const harnox::state::Provider<std::shared_ptr<input::LiveInput>> liveInputProvider(
    "liveInputProvider", [](harnox::state::Ref&) { return makeLiveInput(&input::chooseInputSource); });

} // namespace pelloro
