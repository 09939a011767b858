/*
 * Runs an action: awaits a coroutine, calls a plain function, or does nothing if empty.
 */
#include "ui/kit/action.h"

namespace varenso {

Task<> Action::run() const {
    if (waiting_)
        co_await waiting_();
    else if (plain_)
        plain_();
}

} // namespace varenso
