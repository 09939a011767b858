/*
 * Handles accounts identified by two numbers, a group and a number within it.
 * `PesquisaPlanoContas` browses them, and `chooseAccount` opens that browse and writes the choice
 * back into the caller's two integers. `accountEntry` builds the pair of fields on top of both: it
 * checks the pair against the store, offers the lookup and shows the description.
 */
#include "registers/windows/pesquisa_plano_contas.h"

#include "base/text.h"
#include "registers/windows/cadastra_plano_contas.h"
#include "ui/kit/browse.h"

namespace varenso {
namespace {

Value codeOf(const Conta& conta) {
    return accountCode(conta.codigoconta_1, conta.codigoconta_2);
}

// A row whose number is 0 is taken as a title and stands out in bold.
RowList::CellStyle titlesInBold(const Conta& conta) {
    return {.bold = conta.codigoconta_2 == 0};
}

} // namespace

Task<std::optional<Conta>> PesquisaPlanoContas(Activity& activity, std::optional<Conta> selectFrom) {
    Browse<Conta> browse{activity, {"PesquisaPlanoContas", "Pesquisa PLANO DE CONTAS", 11}, selectFrom};
    List<Conta>& list = browse.mainList();
    list.column("Conta:", codeOf, "@s5", titlesInBold)
        .column("Descrição:", &Conta::descricao, "@s20", titlesInBold)
        .column("Classificação:", PLA::classificacao)
        .column("% da Taxa:", PLA::percentualtaxa, "@n6`2b")
        .column("Transporte:", PLA::transporte)
        .column("CPMF:", PLA::ipmf);
    list.order("&1-Código", PLA::chave_01, Finder::step(PLA::codigoconta_1));
    list.order("&2-Descrição", PLA::chave_02, Finder::incremental(PLA::descricao)).letters(PLA::descricao);
    list.setRowColour(0x80FFFF);
    list.setLines(15);
    browse.selectFace.text = "F5 Este";
    browse.form(CadastraPlanoContas);
    co_return co_await browse.run();
}

// The number is padded to three digits: 3 and 7 give "3.007", 3 and 0 give "3.000".
QString accountCode(int grupo, int numero) {
    return QString::number(grupo) + u'.' + zeroPadded(numero, 3);
}

Task<> chooseAccount(Activity& activity, int& grupo, int& numero) {
    // Used when the pair has no record, so that the browse still receives the numbers typed.
    const Conta typed{.codigoconta_1 = grupo, .codigoconta_2 = numero};
    const std::optional<Conta> chosen = co_await PesquisaPlanoContas(
        activity, activity.store().find(PLA::chave_01, grupo, numero).value_or(typed));
    // Leaving without a choice throws before either number is assigned, so the caller's pair is
    // never changed by half.
    if (!chosen)
        throw Cancelled{};
    grupo = chosen->codigoconta_1;
    numero = chosen->codigoconta_2;
}

EntryPair accountEntry(Panel& panel, const QString& prompt, int& grupo, int& numero) {
    const EntryPair pair{panel.entry(prompt, grupo, "@n1"), panel.sameLine().entry({}, numero, "@n03")};
    pair.first.tip("1ª parte do código da conta");
    pair.last.tip("2ª parte do código da conta");

    Activity& activity = pair.first.window().activity();
    // Refers to the caller's `grupo` and `numero`, which must outlive the panel, and searches anew
    // at each call.
    const auto conta = [&] { return activity.store().find(PLA::chave_01, grupo, numero); };
    pair.last.lookup([conta] { return conta().has_value(); },
                     [&] { return chooseAccount(activity, grupo, numero); });
    panel.sameLine().display({}, [conta] { return conta().value_or(Conta{}).descricao; }, "@s20");
    return pair;
}

} // namespace varenso
