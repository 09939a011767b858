/*
 * Closes the program and starts it again over an older table, then visits the agency record and
 * the operators' windows. The operator stop is one sequence: the operator added first is the one
 * whose rights, login and password change later.
 */
#include "app/start_up.h"

#include "core/older_layouts.h"
#include "core/tables/financial.h"
#include "frame/windows/ticker.h"
#include "tour/tour.h"

namespace varenso {
namespace {

/// A ticker begins with a single letter, which makes a poor picture.
void fillTicker(const Window& window) {
    // Plain labels fail the cast and are skipped. A ticker showing 1 letter advances 33 steps, to
    // 34.
    for (QLabel* label : window.widget().findChildren<QLabel*>())
        if (auto* ticker = dynamic_cast<Ticker*>(label))
            ticker->advance(34 - static_cast<int>(ticker->text().size()));
}

} // namespace

TEST_F(Tour, ClosingAndStartingAgain) {
    open("ProgramSetup").press("OK");
    open("Close");
    fillTicker(clerk.window());
    clerk.press("OK");

    // The payee table is rebuilt in an older layout with one row before StartUp runs, so that it
    // meets data in need of conversion. At least one older layout must exist, as front() takes the
    // first.
    const Table& oldLayout = olderLayouts(FAV::table).front();
    store.drop(FAV::table);
    store.create(oldLayout);
    Favorecido payee{.cod_favorec = 1, .nome_favore = "Companhia de Luz"};
    store.insert(oldLayout, payee);
    clerk.start(StartUp).press("Altera").press("Cancela").press("Seleciona");
    fillTicker(clerk.window());
    photograph();
    logIn();
}

TEST_F(Tour, AgencyRecord) {
    // The author's numbers, so that their tab shows them in their pictures.
    for (const auto& [key, value] : {std::pair{"Address", "Rua da Assembleia, 10, sala 1201"},
                                     {"District", "Centro"},
                                     {"City", "Rio de Janeiro"},
                                     {"State", "RJ"},
                                     {"CEP", "20011000"},
                                     {"CNPJ", "12345678000195"},
                                     {"MunicipalRegistration", "04567890"}})
        setSetting("Author", key, value);
    // The emptied field makes OK bring up the message, which is photographed before the answer
    // closes it; filling in 3 then lets the record be saved.
    open("Pesquisa_usuarios").press("F4 Altera").fill("Codigo Agência+1", "").tab("&1-Usuário").press("OK");
    photograph("Cadastra_usuarios.falta");
    clerk.answer("Campo obrigatório não preenchido").fill("Codigo Agência+1", "3").press("OK").press("Saída");
}

TEST_F(Tour, Operators) {
    open("OperatorBrowse")
        .press("F2 Inclui")
        .fill("Login", "ana")
        .fill("Nome", "Ana Beatriz Lima")
        .press("OK");
    clerk.press("Saída");
    // Started through the frame rather than with open, so the clerk has to settle before using the
    // window. The login typed as "ana" is listed in capitals.
    frame->start("EditRights");
    clerk.settle().click("ANA").tick("Exclui lançamentos", false).press("OK");
    open("CurrentlyLoggedIn").press("Saída");
    open("LockScreen");
    photograph();
    clerk.fill("Senha", "VYX").press("Desbloqueia");
    // The new operator signs in first, because the next window changes the password of whoever is
    // logged in.
    open("ChangeLogin").fill("Login", "ANA").fill("Senha", "ANA").press("Sim");
    open("Troca_senha")
        .fill("Senha Atual", "ANA")
        .fill("Nova Senha", "ipê 2026")
        .fill("Redigita", "ipê 2026");
    clerk.press("OK").answer("Você acaba de trocar a Senha");
}

} // namespace varenso
