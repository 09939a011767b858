#pragma once

#include <QCoroTask>

#include <functional>

namespace varenso {

/// Work that may wait for a window. It starts at once, and must be awaited.
template <class T = void>
using Task = QCoro::Task<T>;

/// What a button, key or check does: a plain function, or a coroutine when it opens a window.
class Action {
public:
    Action() = default;

    template <std::invocable F>
        requires(!std::same_as<F, Action>)
    Action(F function) {
        using Result = std::invoke_result_t<F>;
        if constexpr (std::is_same_v<Result, Task<>>)
            waiting_ = std::move(function);
        else if constexpr (requires { typename Result::promise_type; })
            waiting_ = [function = std::move(function)]() mutable -> Task<> { co_await function(); };
        else
            plain_ = std::move(function);
    }

    explicit operator bool() const { return plain_ || waiting_; }

    /// The action must outlive the task.
    Task<> run() const;

private:
    std::function<void()> plain_;
    std::function<Task<>()> waiting_;
};

using Predicate = std::function<bool()>;

} // namespace varenso
