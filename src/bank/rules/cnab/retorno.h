#pragma once

#include "base/date.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace varenso {

/// The layouts of the banks' return files.
enum class BancoRetorno { Itau = 1, Bradesco, Santander, Cef, BancoDoBrasil, Banrisul, Sicoob };

/// Their captions, in that order.
QStringList bancosDeRetorno();

/// A slip that was paid.
struct Liquidacao {
    int imovel;
    Date vencimento;
    Date credito;

    bool operator==(const Liquidacao&) const = default;
};

/// The payments that a return file reports, in its order. Lines that bring no money, or that cannot be read,
/// are passed over.
std::vector<Liquidacao> liquidacoesDe(const QByteArray& arquivo, BancoRetorno banco);

} // namespace varenso
