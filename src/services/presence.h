#pragma once

#include "core/tables/access.h"
#include "services/access.h"
#include "store/store.h"

#include <QTimer>

namespace varenso {

/// Lists an operator as logged in while it lives. It gives a sign of life every minute, from the event loop,
/// so that a workstation that crashed drops out of the list by itself.
///
/// Nothing depends on the list, so a write that fails is only tried again a minute later.
class Presence {
public:
    Presence(const Database& database, int operatorNumber, const QString& station);
    ~Presence();

    void signal();

private:
    Store store_;
    PresenceRow row_;
    QTimer timer_;
};

/// In the order of their arrival.
Query<PresenceRow> loggedIn(Store& store);

} // namespace varenso
