/*
 * Lists the operators and lets a supervisor add, change, remove or reset them. The form's handlers
 * and the reset command go through a Supervision made afresh from the session's current user
 * number, so the check applies to whoever is logged in at that moment.
 */
#include "frame/windows/operator_browse.h"

#include "core/tables/access.h"
#include "ui/kit/browse.h"
#include "ui/kit/message_window.h"

namespace varenso {
namespace {

/// Refuses anyone but a supervisor.
Supervision supervision(Activity& activity) {
    return {activity.store(), activity.session().user.number};
}

Operator described(const OperatorRow& row) {
    return {row.number, row.login, row.name, row.supervisor != 0};
}

Task<FormResult> OperatorForm(Activity& activity, FormCall call) {
    Form<OperatorRow> form{activity, {"OperatorForm"}, call};
    OperatorRow& person = form.row();
    form.entry("Login:", person.login).upperCase().required();
    form.entry("Nome:", person.name).required();
    form.check("Supervisor", person.supervisor).tip("Tem todos os direitos e administra os outros usuários");
    form.note("A senha inicial de um novo usuário é igual ao seu Login.");

    form.insertWith([&](Store& store, OperatorRow& row) {
        // The row is read again by the number that add gives back, so the form ends up with the
        // record as stored and not as typed.
        row = store.find(OPE::bynumber, supervision(activity).add(described(row)).number).value();
    });
    form.updateWith([&](Store& store, OperatorRow& row) {
        supervision(activity).change(described(row));
        row = store.reread(row).value();
    });
    form.deleteWith([&](Store&, OperatorRow& row) { supervision(activity).remove(row.number); });
    co_return co_await form.run();
}

// The row is taken by value because the coroutine waits for an answer: the number reset belongs to
// the login named in the question, even if the list has moved.
Task<> resetPassword(Activity& activity, OperatorRow person) {
    if (co_await confirm(activity, "A senha de " + person.login + " voltará a ser igual ao Login. Confirma ?",
                         "Reinicia Senha", Button::No))
        supervision(activity).resetPassword(person.number);
}

} // namespace

Task<> OperatorBrowse(Activity& activity) {
    // Making the object is the check, so its value is dropped. It comes before the browse is
    // built, so a refused user never sees the list.
    supervision(activity);
    Browse<OperatorRow> browse{activity, {"OperatorBrowse", "Pesquisa Usuários"}};
    auto& list = browse.mainList();
    list.column("Login:", OPE::login).column("Nome:", OPE::name);
    list.column(
        "Supervisor:", [](const OperatorRow& row) { return QString{row.supervisor ? "Sim" : ""}; }, "@s3");
    list.order({}, OPE::bylogin, Finder::step(OPE::login));
    browse.neverSelects();
    // Only a supervisor gets this far, and every change checks that again.
    browse.registerRight = 0;
    browse.form(OperatorForm);
    browse.extraCommand({"&Reinicia Senha", "password-generate", "Para quem esqueceu a senha"},
                        [&] { return resetPassword(activity, list.current()); });
    co_await browse.run();
}

} // namespace varenso
