/*
 * Edits the operators' rights in one area, with check boxes beside the list. Edits gather in a map
 * from operator number to a whole mask, which the boxes and the summary column consult before the
 * stored rights. The store is written at the OK, in one transaction; otherwise the map is simply
 * dropped.
 */
#include "frame/windows/rights_editor.h"

#include "core/tables/access.h"
#include "ui/kit/list.h"

namespace varenso {
namespace {

QString summaryOf(unsigned rights, qsizetype count) {
    // Moves the top count bits of allRights down to bit 0: three names shift by 29 and leave bits
    // 0 to 2. The count must lie between 1 and 32, as a shift by 32 or more is undefined.
    const unsigned named = allRights >> (32 - count);
    if (!(rights & accessRight))
        return "Sem acesso";
    return (rights & named) == named ? "Todos" : "Restritos";
}

} // namespace

Task<> RightsEditor(Activity& activity, QString area, QStringList names) {
    Store& store = activity.store();
    // Refuses anyone but a supervisor, at the opening and again at the OK: another operator may have logged
    // in since, with "Troca Login".
    const auto supervision = [&] { return Supervision{store, activity.session().user.number}; };
    supervision();
    std::map<int, unsigned> changed;
    const auto rightsNow = [&](int number) {
        return changed.contains(number) ? changed.at(number) : rightsOf(store, number, area);
    };

    ParameterWindow window{
        activity,
        {.procedure = "RightsEditor", .title = "Direitos de Acesso - " + area, .resizable = true},
        faces::ok,
        faces::cancel};
    auto [left, right] = window.columns(1, 0);
    auto& list = left.list<OperatorRow>();
    list.column("Login:", OPE::login).column("Nome:", OPE::name);
    list.column(
        "Direitos:", [&](const OperatorRow& row) { return summaryOf(rightsNow(row.number), names.size()); },
        "@s10");
    list.order({}, OPE::bylogin, Finder::step(OPE::login));
    list.setLines(8);

    Panel& boxes = right.group("Direitos do usuário");
    const auto chosen = [&] { return list.current().number; };
    for (int index = 0; index < names.size(); ++index) {
        const unsigned bit = 1U << index;
        const Binding granted{[&, bit] { return rightsNow(chosen()) & bit ? 1 : 0; },
                              [&, bit](const Value& on) {
                                  // The whole mask is kept, not just the difference. With rights 5
                                  // and bit 2, others is 5: ticking stores 7, clearing stores 5.
                                  const unsigned others = rightsNow(chosen()) & ~bit;
                                  changed[chosen()] = isBlank(on) ? others : others | bit;
                              }};
        // The list is reloaded because its "Direitos:" column is computed from the map.
        boxes.check(names[index], granted).onEdit([&] { list.reload(); }).enabledWhen([&] {
            const auto who = findOperator(store, chosen());
            return who && !who->supervisor;
        });
    }
    window.note("Sem \"Access\" o usuário não abre esta tela. Um supervisor tem sempre todos os direitos.");

    window.onConfirm([&] {
        // A refusal here comes before the transaction is opened, and the commit comes after the
        // last operator is written.
        Supervision supervisor = supervision();
        Transaction transaction{store};
        for (const auto& [number, rights] : changed)
            supervisor.setRights(number, area, rights);
        transaction.commit();
    });
    co_await window.accepted();
}

} // namespace varenso
