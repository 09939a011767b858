#pragma once

#include "ui/kit/session.h"

namespace varenso {

enum class LoginRound { Accepted, Denied, Abandoned };

/// One round of up to four attempts to log in. Given up with a login and a password typed, it tries them
/// once more, and a refusal counts as a refused round. A second copy of the program gets a warning instead.
Task<LoginRound> SplashLogin(Activity& activity);

/// Lets another operator take over. False when the one logged in stays.
Task<bool> ChangeLogin(Activity& activity);

/// Takes the operator off the list of those logged in.
void logOut(Session& session);

} // namespace varenso
