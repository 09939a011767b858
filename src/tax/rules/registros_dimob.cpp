/*
 * Lays out the records of the DIMOB by position, each as a line of fixed width. The record methods
 * share helpers for what the records have in common: the opening positions, a person, a contract
 * and an amount. Positions count from 1 and include both ends. The numbered records are filled
 * inside `lineOf`, which blanks the positions left over and puts the name of the row before the
 * text of any `Error`.
 */
#include "tax/rules/registros_dimob.h"

#include "base/error.h"
#include "base/picture.h"
#include "base/record.h"
#include "base/tax_number.h"
#include "base/text.h"

namespace varenso {
namespace {

/// Positions 1 to 21, which all numbered records share.
FixedRecord registro(int width, const QString& tipo, const Usuario& declarante, int ano) {
    FixedRecord record{width};
    record.literal(1, 3, tipo).digits(4, 17, declarante.usuariocgc).digits(18, 21, ano);
    return record;
}

/// A tax number of 14 positions, in which a CPF stands at the left, and a name of 60.
void pessoa(FixedRecord& record, int first, const QString& cgccpf, const QString& nome) {
    // With `first` at 27, the number takes 27 to 40 and the name 41 to 100. The next person can
    // then start at 101 and end at 174, just before the contract.
    if (isCpf(cgccpf))
        record.text(first, first + 13, bareTaxNumber(cgccpf));
    else
        record.digits(first, first + 13, cgccpf);
    record.text(first + 14, first + 73, nome);
}

// The positions are fixed because the contract stands at the same place in R02 and R04.
void contrato(FixedRecord& record, const QString& typed, Date data) {
    const QString numero = typed.trimmed();
    // An empty number is written as a numeric field, like one of digits only. Anything else, such
    // as "12-A", goes in as text.
    if (numero.isEmpty() || isDigits(numero))
        record.digits(175, 180, numero);
    else
        record.text(175, 180, numero);
    record.date(181, 188, data);
}

void valor(FixedRecord& record, int first, Decimal amount) {
    // Zero passes. The refusal is an `Error`, so `lineOf` adds whose amount it was.
    if (amount < 0)
        throw Error::refusal("A DIMOB não aceita valor negativo: " + pictures::money.show(amount));
    // The field has 14 positions and holds cents: 1234.56 is written as 123456.
    record.cents(first, first + 13, amount);
}

/// The clerk must know which row to correct.
QByteArray lineOf(const QString& whose, const std::function<FixedRecord()>& fill) {
    try {
        return fill().blanksElsewhere().line();
    } catch (const Error& error) {
        throw Error::refusal(whose + "||" + error.text(), "Aviso");
    }
}

} // namespace

QByteArray RegistrosDIMOB::header() {
    return FixedRecord{374}.literal(1, 5, "DIMOB").blanksElsewhere().line();
}

QByteArray RegistrosDIMOB::r01() const {
    return lineOf("Dados da empresa", [&] {
        // The lambda returns by value, so the record is copied out before the temporary that the
        // chain works on is gone.
        return registro(270, "R01", declarante_, ano_)
            .zeros(22, 32) // amends no earlier declaration
            .zeros(33, 43) // no special situation
            .text(44, 103, declarante_.usuarioempresa)
            .digits(104, 114, declarante_.cpf_responsavel)
            .text(115, 234, declarante_.usuarioendereco)
            .text(235, 236, declarante_.usuarioestado)
            .digits(237, 240, declarante_.codigo_municipio);
    });
}

// Writes the year of one property. A blank tenant or landlord goes through the same fields as a
// real one.
QByteArray RegistrosDIMOB::r02(const LocacaoDeclarada& locacao) const {
    const auto& [imovel, locatario, locador, meses] = locacao;
    return lineOf("Imóvel " + pictures::code.show(imovel.codigoimov) + " - " + imovel.enderecoim, [&] {
        FixedRecord record = registro(797, "R02", declarante_, ano_).digits(22, 26, locatario.sequenciai);
        pessoa(record, 27, locador.cgccpf, locador.nomelocado);
        pessoa(record, 101, locatario.cgccpf, locatario.nomelocata);
        contrato(record, locatario.numero_contrato, locatario.data_contrato);
        // Each month takes 3 amounts of 14 positions, 42 in all. January starts at 189 and
        // February at 231. Twelve months end at 189 + 504 - 1 = 692, so the property type follows
        // at 693. A change to the width or the number of months moves everything after it.
        for (int first = 189; const ValoresDoMes& mes : meses) {
            valor(record, first, mes.aluguel);
            valor(record, first + 14, mes.comissao);
            valor(record, first + 28, mes.imposto);
            first += 42;
        }
        return record.text(693, 693, imovel.tipo_imovel)
            .text(694, 753, imovel.enderecoim)
            .digits(754, 761, imovel.cep)
            .digits(762, 765, imovel.codigo_municipio)
            .text(786, 787, imovel.estado);
    });
}

QByteArray RegistrosDIMOB::r04(const Venda& venda) const {
    // Sequence 7 of 2023 is named "07/2023" in the message.
    const QString numero = zeroPadded(venda.sequenciai, 2) + u'/' + zeroPadded(venda.ano_venda, 4);
    return lineOf("Venda " + numero + " - " + venda.endereco, [&] {
        FixedRecord record = registro(321, "R04", declarante_, ano_).digits(22, 26, venda.sequenciai);
        pessoa(record, 27, venda.cgccpf, venda.nome_comprador);
        pessoa(record, 101, venda.cnpj_cpf, venda.nome_vendedor);
        contrato(record, venda.numero_contrato, venda.data_contrato);
        // The two amounts take 189 to 202 and 203 to 216, right up to the property type at 217.
        valor(record, 189, venda.valor_venda);
        valor(record, 203, venda.valor_comissao);
        return record.text(217, 217, venda.tipo_imovel)
            .text(218, 277, venda.endereco)
            .digits(278, 285, venda.cep)
            .digits(286, 289, venda.codigo_municipio)
            .text(310, 311, venda.estado);
    });
}

QByteArray RegistrosDIMOB::t9() {
    return FixedRecord{102}.literal(1, 2, "T9").blanksElsewhere().line();
}

bool isUnformattedTaxNumber(const QString& typed) {
    // The digits may be of any count, even none, so an empty entry passes and length is not tested
    // here. A dot, a dash or a small letter fails. The expression is static, so it is built only
    // once.
    static const QRegularExpression unformatted{"^([0-9]*|[0-9A-Z]{12}[0-9]{2})$"};
    return unformatted.match(typed.trimmed()).hasMatch();
}

} // namespace varenso
