#pragma once

#include "bank/rules/convenio.h"
#include "base/error.h"
#include "base/record.h"
#include "base/tax_number.h"
#include "core/lookups.h"
#include "core/tables/ledger.h"
#include "core/tables/people.h"

#include <QTime>

/// The remittance file in the banks' two standards. Layouts are written to be read beside the bank's manual.
namespace varenso::cnab {

/// A charge to register, and who is to pay it.
struct Titulo {
    Inadimplente cobranca;
    Locatario pagador;

    QString nomePagador() const { return nomeDoResponsavel(pagador); }
};

/// One landlord's charges; never none.
struct Lote {
    Locador locador;
    std::vector<Titulo> titulos;
};

struct Arquivo {
    Convenio convenio;
    /// The remittance number that the header carries.
    std::int64_t numero = 0;
    QString codigoTransmissao;
    Date data;
    QTime hora;
    /// Never none. The file's header is the first one's.
    std::vector<Lote> lotes;
};

/// All that the records of one charge are made from.
struct Detalhe : Titulo {
    const Convenio& convenio;
    const Locador& locador;
    Date emissao;
};

/// The amount that a batch registers.
Decimal totalDe(const Lote& lote);

/// A file's lines as the banks take them: each record ends in CR LF, and its letters are capitals without
/// accent or cedilla. Any other character but digits, blanks and the bank's few `sinais` becomes a blank,
/// which keeps every field in its place.
class Linhas {
public:
    explicit Linhas(QStringView sinais) : sinais_{sinais} {}

    void add(const FixedRecord& record);
    const QByteArray& bytes() const { return bytes_; }
    /// The byte 1A after the last line, with which some banks want a file to end.
    void fimDeArquivo() { bytes_ += '\x1A'; }

private:
    QStringView sinais_;
    QByteArray bytes_;
};

/// What most banks' manuals let through, besides letters, digits and blanks.
inline constexpr QStringView sinaisComuns = u".,-/";

/// 1 for a CPF, 2 for a CNPJ.
inline int tipoInscricao(const QString& cgccpf) {
    return bareTaxNumber(cgccpf).size() < 12 ? 1 : 2;
}

/// Calls `write` for each charge of a landlord. A failure names the property, so that a clerk can mend it.
void forEachDetalhe(const Arquivo& arquivo, const Lote& lote,
                    const std::function<void(const Detalhe&)>& write);

/// The whole file of each bank. They throw `Error` when a number does not fit its field.
QByteArray remessa001(const Arquivo& arquivo);
QByteArray remessa033(const Arquivo& arquivo);
QByteArray remessa041(const Arquivo& arquivo);
QByteArray remessa104(const Arquivo& arquivo);
QByteArray remessa237(const Arquivo& arquivo);
QByteArray remessa341(const Arquivo& arquivo);
QByteArray remessa756(const Arquivo& arquivo);

} // namespace varenso::cnab
