#pragma once

#include <exception>

namespace harnox::state {

/// Runs steps that must all run even when some throw, and passes on the first
/// error once they have.
class FirstError {
public:
    template <class Step>
    void run(Step&& step)
    {
        try {
            step();
        } catch (...) {
            if (!_error) {
                _error = std::current_exception();
            }
        }
    }

    void rethrow() const
    {
        if (_error) {
            std::rethrow_exception(_error);
        }
    }

private:
    std::exception_ptr _error;
};

} // namespace harnox::state
