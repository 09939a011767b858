#pragma once

#include <QString>

namespace varenso {

/// A salted Argon2id hash, at the cost that the installation's settings ask for. The text names its own salt
/// and cost, so older hashes still match after the settings change.
QString hashPassword(const QString& password);
bool matchesHash(const QString& password, const QString& hash);

} // namespace varenso
