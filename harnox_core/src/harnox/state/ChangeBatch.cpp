#include "harnox/state/ChangeBatch.h"

#include "harnox/state/FirstError.h"
#include "harnox/state/ProviderContainer.h"

#include <algorithm>
#include <utility>

namespace harnox::state {
namespace {

// Holds one level of nesting for as long as it lives.
class Nesting {
public:
    explicit Nesting(int& depth) : _depth(depth) { ++_depth; }
    ~Nesting() { --_depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    int& _depth;
};

} // namespace

void ChangeBatch::change(const std::function<void()>& spread)
{
    {
        Nesting nesting(_depth);
        ++_round;
        spread();
    }
    if (_depth == 0) {
        _deliver();
    }
}

void ChangeBatch::queue(ElementBase& element)
{
    if (std::find(_pending.begin(), _pending.end(), &element) == _pending.end()) {
        _pending.push_back(&element);
    }
}

void ChangeBatch::_deliver()
{
    FirstError firstError;
    {
        // Changes made by listeners are gathered into the next round of this loop.
        Nesting nesting(_depth);
        while (!_pending.empty()) {
            const auto round = std::exchange(_pending, {});
            for (ElementBase* element : round) {
                firstError.run([element] { element->notifyListeners(); });
            }
        }
    }
    firstError.rethrow();
}

} // namespace harnox::state
