#pragma once

#include "store/schema.h"

// Only services/access writes these tables.

namespace varenso {

// clang-format off
#define VARENSO_OPERADORES(FIELD)                                                  \
    FIELD(number, Short)                                                           \
    FIELD(login, String(12))     /* blank once the operator has been removed */    \
    FIELD(name, String(40))                                                        \
    FIELD(supervisor, Byte)                                                        \
    FIELD(password, String(127)) /* its Argon2id hash, with the salt and cost */
// clang-format on

/// Someone who may log in. A removed operator's row stays, because the audit trail refers to its number.
VARENSO_ROW(OperatorRow, OPE, VARENSO_OPERADORES)

namespace OPE {
inline constexpr KeyOf bynumber("BYNUMBER", Key::Primary, number);
inline constexpr auto bylogin = KeyOf("BYLOGIN", Key::Unique | Key::Optional, login).describedAs("Login");
inline constexpr const Key* keys[] = {&bynumber, &bylogin};
inline constexpr TableOf<OperatorRow> table{{"OPERADORES", "OPE", "OPERADOR"}, fields, keys};
} // namespace OPE

// clang-format off
#define VARENSO_DIREITOS(FIELD)              \
    FIELD(user, Short)                       \
    FIELD(area, String(100))                 \
    FIELD(rights, Long)      /* a bit each */
// clang-format on

/// What an operator may do in an area. Without a row, everything.
VARENSO_ROW(RightsRow, RGT, VARENSO_DIREITOS)

namespace RGT {
inline constexpr KeyOf byuser("BYUSER", Key::Primary, user, area);
inline constexpr const Key* keys[] = {&byuser};
inline constexpr TableOf<RightsRow> table{{"DIREITOS", "RGT", "DIREITOS"}, fields, keys};
} // namespace RGT

// clang-format off
#define VARENSO_CONEXOES(FIELD)                                      \
    FIELD(user, Short)                                               \
    FIELD(station, String(64))                                       \
    FIELD(date, Day)                                                 \
    FIELD(time, Long)          /* hundredths since midnight */       \
    FIELD(lastseen, Long)      /* minutes since 1970, in UTC */
// clang-format on

/// An operator who has logged in at a workstation.
VARENSO_ROW(PresenceRow, CNX, VARENSO_CONEXOES)

namespace CNX {
inline constexpr TableOf<PresenceRow> table{{"CONEXOES", "CNX", "CONEXOES"}, fields};
} // namespace CNX

} // namespace varenso
