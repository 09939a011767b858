#include "services/presence.h"

#include "base/clock.h"

namespace varenso {
namespace {

using namespace std::chrono_literals;

/// Generous, because the workstations' clocks differ.
constexpr int minutesOfSilence = 5;
/// A clerk's window must not freeze behind another workstation's long run.
constexpr auto briefWait = 200ms;

int presentMinute() {
    return static_cast<int>(now().toSecsSinceEpoch() / 60);
}

Where<PresenceRow> isSilent() {
    return CNX::lastseen < presentMinute() - minutesOfSilence;
}

Where<PresenceRow> isLike(const PresenceRow& row) {
    return CNX::user == row.user && CNX::station == row.station;
}

void tryWriting(Store& store, const std::function<void()>& write) {
    try {
        Transaction transaction{store, briefWait};
        write();
        transaction.commit();
    } catch (const Error&) {
        return;
    }
}

} // namespace

Presence::Presence(const Database& database, int operatorNumber, const QString& station)
    : store_{database},
      row_{.user = operatorNumber, .station = station, .date = today(), .time = timeOfDay()} {
    signal();
    timer_.callOnTimeout([this] { signal(); });
    timer_.start(1min);
}

Presence::~Presence() {
    tryWriting(store_, [&] { store_.select<PresenceRow>().where(isLike(row_)).remove(); });
}

void Presence::signal() {
    row_.lastseen = presentMinute();
    tryWriting(store_, [&] {
        // This also replaces what the operator left here before a crash.
        store_.select<PresenceRow>().where(isSilent() || isLike(row_)).remove();
        store_.insert(row_);
    });
}

Query<PresenceRow> loggedIn(Store& store) {
    return store.select<PresenceRow>().where(!isSilent()).orderBy({CNX::date, CNX::time});
}

} // namespace varenso
