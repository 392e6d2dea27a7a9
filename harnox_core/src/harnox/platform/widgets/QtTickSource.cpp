#include "harnox/platform/widgets/QtTickSource.h"

#include <QTimer>

#include <algorithm>

namespace harnox {
namespace {

// A callback may end its own ticker while Qt is still delivering the timeout:
// the timer is stopped at once and deleted once that delivery is over.
struct DeleteLater {
    void operator()(QTimer* timer) const
    {
        timer->stop();
        timer->disconnect();
        timer->deleteLater();
    }
};

class QtTimer final : public Ticker::Timer {
public:
    QtTimer(TickSource::Duration interval, bool repeats, std::function<void()> onTick) : _timer(new QTimer)
    {
        _timer->setTimerType(Qt::PreciseTimer);
        _timer->setSingleShot(!repeats);
        QObject::connect(_timer.get(), &QTimer::timeout, _timer.get(), std::move(onTick));
        _timer->start(std::max(interval, TickSource::Duration(1)));
    }

    bool isActive() const override { return _timer->isActive(); }

private:
    std::unique_ptr<QTimer, DeleteLater> _timer;
};

} // namespace

QtTickSource::QtTickSource()
{
    _clock.start();
}

TickSource::Duration QtTickSource::now() const
{
    return Duration(_clock.elapsed());
}

Ticker QtTickSource::every(Duration interval, std::function<void()> onTick)
{
    return Ticker(std::make_unique<QtTimer>(interval, true, std::move(onTick)));
}

Ticker QtTickSource::after(Duration delay, std::function<void()> onTick)
{
    return Ticker(std::make_unique<QtTimer>(delay, false, std::move(onTick)));
}

const state::Provider<std::shared_ptr<TickSource>> tickSourceProvider(
    "tickSourceProvider", [](state::Ref&) -> std::shared_ptr<TickSource> { return std::make_shared<QtTickSource>(); });

} // namespace harnox
