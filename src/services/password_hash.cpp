#include "services/password_hash.h"

#include "base/error.h"
#include "base/settings.h"

#include <sodium.h>

namespace varenso {
namespace {

void startSodium() {
    if (sodium_init() < 0)
        throw Error{Fault::System, "Não foi possível iniciar a verificação de senhas"};
}

/// A missing or garbled setting must not weaken the hash.
std::size_t cost(const QString& key, std::size_t unit, std::size_t least, std::size_t usual) {
    const std::size_t asked = setting("Access", key).toUInt() * unit;
    return asked < least ? usual : asked;
}

} // namespace

QString hashPassword(const QString& password) {
    startSodium();
    const auto passes = cost("HashPasses", 1, crypto_pwhash_argon2id_OPSLIMIT_MIN,
                             crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE);
    const auto memory = cost("HashMemoryKiB", 1024, crypto_pwhash_argon2id_MEMLIMIT_MIN,
                             crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE);
    const QByteArray utf8 = password.toUtf8();
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, utf8.constData(), utf8.size(), passes, memory) != 0)
        throw Error{Fault::System, "Memória insuficiente para gravar a senha"};
    return QString::fromLatin1(hash);
}

bool matchesHash(const QString& password, const QString& hash) {
    startSodium();
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_argon2id_str_verify(hash.toLatin1().constData(), utf8.constData(), utf8.size()) == 0;
}

} // namespace varenso
