#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace harnox::state {

class ElementBase;

/// Spreads changes through the container: while a change spreads, the entries
/// whose listeners must hear of it are gathered; once the outermost change has
/// spread, each gathered entry tells its listeners once. Changes that listeners
/// make start rounds of their own. The nesting is restored on every path, so a
/// throwing listener or build step never leaves the container holding back
/// later changes.
class ChangeBatch {
public:
    /// Runs `spread` as one change and, when it is the outermost one, tells the
    /// gathered listeners. The first error a listener threw is passed on after
    /// every gathered listener has been told.
    void change(const std::function<void()>& spread);

    /// Gathers `element`'s listeners for the end of the change; once per round.
    void queue(ElementBase& element);

    /// A number that differs for every change, so that a walk over the
    /// dependency graph visits each entry once per change.
    std::uint64_t round() const { return _round; }

private:
    void _deliver();

    int _depth = 0;
    std::uint64_t _round = 0;
    std::vector<ElementBase*> _pending;
};

} // namespace harnox::state
