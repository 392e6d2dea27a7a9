#include "pelloro/ui/LiveInputProvider.h"

#include "pelloro/input/SourceChoice.h"

#include <QObject>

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
              QMetaObject::invokeMethod(this, [this] { live.deliver(); }, Qt::QueuedConnection);
          })
    {
    }

    input::LiveInput live;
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
