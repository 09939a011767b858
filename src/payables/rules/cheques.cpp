/*
 * Groups bills into cheques, selects those to issue or already issued, and numbers them. Pending
 * bills are grouped by date and payee, issued ones by date and number, both through chequesOf.
 * semValor splits the pending cheques in two: chequesAEmitir returns those with something to pay,
 * contasSemValorDaBaixa the bills of the rest.
 */
#include "payables/rules/cheques.h"

#include "core/integrity.h"
#include "print/groups.h"

namespace varenso {
namespace {

/// The bills of one cheque share its date and the value of `field`.
std::vector<Cheque> chequesOf(const Query<ContaPagar>& contas, const Field& field) {
    // Sorted by the same pair that groups them. Bills of one date for payees 7, 7 and 9 make two
    // cheques, the first with two bills.
    const std::vector<ContaPagar> itens = contas.orderBy({CON::data_cheque, field}).all();
    const auto chequeOf = [&](const ContaPagar& item) {
        return std::pair{item.data_cheque, field.get(item)};
    };
    std::vector<Cheque> cheques;
    // A cheque is made from a group that has bills, which Cheque::data, favorecido and numero rely
    // on when they take the first one.
    for (const auto group : groupsOf(itens, chequeOf))
        cheques.push_back({{group.begin(), group.end()}});
    return cheques;
}

bool semValor(const Cheque& cheque) {
    // A negative total counts as nothing to pay, just like zero.
    return cheque.total() <= 0;
}

/// Those of the bills not yet issued.
std::vector<Cheque> chequesPendentes(Store& store, Range<Date> datas) {
    const auto pendentes = contasComData(store, CON::data_cheque, datas).where(CON::cheque_emitido == "NÃO");
    return chequesOf(pendentes, CON::favorecido);
}

// The bill is taken by value, so the caller's list keeps its old number and mark.
void marcaEmitido(Store& store, ContaPagar item, std::int64_t numero) {
    item.num_cheque = QString::number(numero);
    item.cheque_emitido = "SIM";
    try {
        UpdateWithIntegrity(store, item);
    } catch (const Error& error) {
        // The error goes on to the caller, which then does not reach its commit.
        throw error.as(31, "Put", "Process:View");
    }
}

} // namespace

Decimal Cheque::total() const {
    return sumOf(itens, &ContaPagar::valor_baixa);
}

std::vector<Cheque> chequesAEmitir(Store& store, Range<Date> datas) {
    std::vector<Cheque> cheques = chequesPendentes(store, datas);
    std::erase_if(cheques, semValor);
    return cheques;
}

std::vector<ContaPagar> contasSemValorDaBaixa(Store& store, Range<Date> datas) {
    std::vector<ContaPagar> contas;
    for (const Cheque& cheque : chequesPendentes(store, datas) | std::views::filter(semValor))
        contas.insert(contas.end(), cheque.itens.begin(), cheque.itens.end());
    return contas;
}

std::vector<Cheque> chequesEmitidos(Store& store, Range<Date> datas, Range<int> imoveis) {
    const auto emitidos =
        store.select<ContaPagar>().where(within(CON::data_cheque, datas) && CON::cheque_emitido == "SIM");
    std::vector<Cheque> cheques = chequesOf(emitidos, CON::num_cheque);
    const auto isAsked = [&](const ContaPagar& item) {
        return imoveis.last == 0 || imoveis.contains(item.adm);
    };
    // The properties are tested after the grouping, not in the query, so that a cheque that pays
    // one of them keeps its other bills and its full total.
    std::erase_if(cheques, [&](const Cheque& cheque) { return std::ranges::none_of(cheque.itens, isAsked); });
    return cheques;
}

void AtualizaChequesEmitidos(Store& store, const MarcacaoDeCheques& marcacao, Progress& progress) {
    // Read under the lock, so that two workstations cannot both number the same bills.
    Transaction transaction{store};
    std::int64_t numero = marcacao.ultimoCheque;
    for (const Cheque& cheque : progress.over(chequesAEmitir(store, marcacao.datas))) {
        // Raised before use: after a last cheque of 1500, three cheques get 1501, 1502 and 1503.
        // The bills of one cheque share its number.
        ++numero;
        for (const ContaPagar& item : cheque.itens)
            marcaEmitido(store, item, numero);
    }
    transaction.commit();
}

std::pair<QString, QString> linhasDoExtenso(const QString& palavras) {
    constexpr int primeira = 100, segunda = 70;
    const QString fechado = palavras + " ***";
    // The length is tested without the closing asterisks. Words of 40 characters give a first line
    // of 44 and a second of 70 asterisks; at 98 the first line has room for just a space and one
    // asterisk.
    if (palavras.size() <= primeira)
        return {fechado.left(primeira), QString{segunda, u'*'}};
    // Words of 120 characters become 124 with the closing: 100 go on the first line and 24 on the
    // second. The cut goes by characters, not by words.
    return {fechado.left(primeira), fechado.mid(primeira, segunda)};
}

} // namespace varenso
