#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace varenso {

/// Thrown out of a job when the user cancels it, so that its transaction rolls back by scope.
struct Cancelled {};

/// How far a job has come. The job writes it on its own thread; a window reads it and may cancel.
class Progress {
public:
    /// Begins a pass over `total` rows. A job whose passes all had none ends as "nothing selected".
    void start(std::int64_t total);
    /// Counts rows done. Throws `Cancelled` once the user has cancelled.
    void step(std::int64_t rows = 1);
    /// Says what the job is doing now.
    void setText(QString text);
    /// Says what the job did, for its end: "12 cobranças geradas".
    void setSummary(QString summary);

    /// `rows`, as a pass that has begun: `for (const Imovel& imovel : progress.over(imoveis))` counts each.
    template <class Rows>
    auto over(Rows rows);

    /// For a job that must not stop half way: `step` no longer throws.
    void ignoreCancel() { cancellable_ = false; }

    void cancel() { cancelled_ = true; }
    /// Cancels when `rows` more have been counted, which lets a test stop a job half way.
    void cancelAfter(std::int64_t rows) { stepsLeft_ = rows; }

    bool isCancelled() const { return cancelled_ && cancellable_; }
    bool nothingSelected() const { return passes_ > 0 && selected_ == 0; }
    std::int64_t done() const { return done_; }
    std::int64_t total() const { return total_; }
    int percent() const;
    QString text() const;
    QString summary() const;

private:
    template <class Rows>
    struct Pass {
        struct Iterator {
            decltype(std::declval<Rows&>().begin()) position;
            Progress* progress;

            decltype(auto) operator*() { return *position; }
            void operator++() {
                progress->step();
                ++position;
            }
            bool operator!=(const auto& end) const { return position != end; }
        };

        Iterator begin() { return {rows.begin(), progress}; }
        auto end() { return rows.end(); }

        Rows rows;
        Progress* progress;
    };

    std::atomic<std::int64_t> done_ = 0, total_ = 0, selected_ = 0, passes_ = 0, stepsLeft_ = INT64_MAX;
    std::atomic<bool> cancelled_ = false, cancellable_ = true;
    mutable std::mutex textMutex_;
    QString text_, summary_;
};

template <class Rows>
auto Progress::over(Rows rows) {
    if constexpr (requires { rows.size(); })
        start(static_cast<std::int64_t>(rows.size()));
    else
        start(rows.count());
    return Pass<Rows>{std::move(rows), this};
}

} // namespace varenso
