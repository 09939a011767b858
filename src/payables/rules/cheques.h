#pragma once

#include "base/progress.h"
#include "payables/rules/contas_pagar.h"

namespace varenso {

/// The bills that one cheque pays.
struct Cheque {
    std::vector<ContaPagar> itens;

    Date data() const { return itens.front().data_cheque; }
    int favorecido() const { return itens.front().favorecido; }
    const QString& numero() const { return itens.front().num_cheque; }
    /// A cheque is written for the settled values, not for those due.
    Decimal total() const;
};

/// One cheque for each date and payee of the bills not yet issued, unless there is nothing to pay. Printing
/// and marking both start from this, so that the numbers stored are those of the paper.
std::vector<Cheque> chequesAEmitir(Store& store, Range<Date> datas);
/// The bills not yet issued whose cheque `chequesAEmitir` leaves out: a date for the cheque, and nothing
/// settled to pay with it.
std::vector<ContaPagar> contasSemValorDaBaixa(Store& store, Range<Date> datas);

/// By date and number. Unless the last property is 0, only those that pay a bill of these properties, whole.
std::vector<Cheque> chequesEmitidos(Store& store, Range<Date> datas, Range<int> imoveis);

struct MarcacaoDeCheques {
    Range<Date> datas;
    std::int64_t ultimoCheque = 0;
};

/// Numbers the cheques to issue and marks their bills. All or nothing: a cheque half marked would be paid
/// twice.
void AtualizaChequesEmitidos(Store& store, const MarcacaoDeCheques& marcacao, Progress& progress);

/// The amount in words on the two lines of a cheque, closed with asterisks so that nothing can be added.
std::pair<QString, QString> linhasDoExtenso(const QString& palavras);

} // namespace varenso
