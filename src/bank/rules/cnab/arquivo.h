#pragma once

#include "bank/rules/convenio.h"
#include "base/error.h"
#include "base/record.h"
#include "base/tax_number.h"
#include "core/lookups.h"
#include "core/tables/ledger.h"
#include "core/tables/people.h"

#include <QTime>

#include <optional>

/// The remittance file in the banks' two standards. Layouts are written to be read beside the bank's manual.
namespace varenso::cnab {

/// A charge to register, and who is to pay it.
struct Titulo {
    Inadimplente cobranca;
    Locatario pagador;

    QString nomePagador() const { return nomeDoResponsavel(pagador); }
};

/// Who sends the file and holds the agreement with the bank: the agency, never a landlord.
struct Empresa {
    QString nome;
    /// As typed.
    QString cnpj;
};

/// One landlord's charges; never none.
struct Lote {
    Locador locador;
    std::vector<Titulo> titulos;
};

struct Arquivo {
    Convenio convenio;
    Empresa empresa;
    /// The remittance number that the header carries.
    std::int64_t numero = 0;
    QString codigoTransmissao;
    Date data;
    QTime hora;
    /// None only in the file that a run writes first, and throws away, to meet what would refuse it whole.
    std::vector<Lote> lotes;
};

/// All that the records of one charge are made from.
struct Detalhe : Titulo {
    const Convenio& convenio;
    const Empresa& empresa;
    /// The slip's drawer.
    const Locador& locador;
    /// The file's day, or the due date where that is earlier: no bank takes a title issued after it falls
    /// due.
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

/// A code left blank, or typed as zeros, which no bank gives.
inline bool soZeros(const QString& codigo) {
    return std::ranges::all_of(bareTaxNumber(codigo), [](QChar c) { return c == u'0'; });
}

/// A tax number as the banks see it, once bare: none, a CPF of 11 digits, a CNPJ of 14, a CNPJ of 14 that
/// holds letters, which no numeric field takes, one of those whose check digits are wrong, which every bank
/// refuses, or something of another length or with letters, which is neither.
enum class Inscricao { Nenhuma, Cpf, Cnpj, ComLetras, DigitosErrados, Invalida };
Inscricao inscricaoDe(const QString& cgccpf);

/// A CPF or a CNPJ that a numeric field takes, and whose check digits are right.
inline bool numerica(const QString& cgccpf) {
    const Inscricao inscricao = inscricaoDe(cgccpf);
    return inscricao == Inscricao::Cpf || inscricao == Inscricao::Cnpj;
}

/// The number that goes beside a bank's code for a payer or drawer without a CPF or CNPJ that it takes:
/// the field is numeric, so a number with letters, or none, goes as zeros.
inline QString numeroDaInscricao(const QString& cgccpf) {
    return numerica(cgccpf) ? cgccpf : QString{};
}

/// The agency as the file's company. The banks check its tax number, so a file is never sent without one.
Empresa empresaDe(const Usuario& agencia);

/// Refuses a file whose layout carries the agency's tax number in a numeric field that its number would not
/// fit: a CNPJ with letters, a number that is neither a CPF nor a CNPJ, or one whose check digits are wrong.
/// Banrisul's and Bradesco's files do not carry it.
void exigeInscricaoDaEmpresa(const Convenio& convenio, const Usuario& agencia);

/// Why a bank would refuse a title, in the words that tell the clerk, and what the clerk can do about it.
struct Recusa {
    QString motivo;
    QString remedio;
};

/// What the clerk can do about a due date that the bank refuses: the slip moves to another day with its
/// lines, and goes in that day's file.
inline constexpr const char* remedioDoVencimento =
    "Altere a data \"Receita:\" dos lançamentos desse vencimento em \"Lançamento Manual de Cobrança\", "
    "imprima o novo boleto e gere a remessa do novo vencimento.";

/// Why the bank would refuse a title due on `vencimento` that enters its collection on `entrada`; none when
/// it takes it. Santander takes only a due date after the entry's, Banco do Brasil one already past only in
/// the portfolios that its manual lists, and Banrisul one no more than 59 days past. The others take any.
std::optional<Recusa> recusaDoVencimento(const Convenio& convenio, Date vencimento, Date entrada);

/// Each reason for which the bank would refuse the title for its amount or for its payer's record; none
/// when it takes it. A payer without a CPF or CNPJ that a numeric field takes (none, a CNPJ with letters, one
/// whose check digits are wrong, or a number of another length) goes with the bank's code for one where its
/// manual has it (Banco do Brasil's "isento" in simple collection, Banrisul's "outros"), and the other banks
/// refuse the title. Every bank but Sicoob refuses a payer without an address, or with a state or a postcode
/// that is none; Banco do Brasil, Santander and Itaú a postcode of another state. Every bank but Banrisul
/// refuses a title of 0,00.
std::vector<Recusa> recusasDoTitulo(const Convenio& convenio, const Titulo& titulo);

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

/// Tells the Bradesco files of one agreement and remittance number by their header's bank, agreement and
/// number, as `remessa237` writes them, by the same code.
class RemessaBradesco {
public:
    /// Throws what `remessa237` would throw for them.
    RemessaBradesco(const Convenio& convenio, std::int64_t numero);

    /// The bytes that tell it, from the file's start: the number ends them.
    static constexpr qsizetype cabecalho = 117;
    /// Whether `inicio`, a file's first bytes, are of such a file.
    bool doNumero(QByteArrayView inicio) const;

private:
    QByteArray esperado_;
};

} // namespace varenso::cnab
