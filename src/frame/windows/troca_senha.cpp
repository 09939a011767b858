/*
 * Lets the operator replace their own password by typing the current one once and the new one
 * twice. OK validates the entries, hands all three texts to changePassword, shows the explanation
 * of logins and closes the window; Help shows the same explanation without changing anything.
 */
#include "frame/windows/troca_senha.h"

#include "frame/windows/credential_entry.h"
#include "ui/kit/message_window.h"
#include "ui/kit/window.h"

namespace varenso {
namespace {

Task<> explainLogins(Activity& activity) {
    return tell(
        activity,
        "ATENÇÃO:|Você acaba de trocar a Senha de acesso ao sistema. Lembre-se que a troca da Senha não "
        "significa a troca do Login. Esse permanece o mesmo, ou seja, se antes para ter acesso ao sistema você "
        "digitava: |Login: VYX Senha: VYX|Agora digitará:|Login: VYX Senha: NOVA SENHA|Para trocar o Login é "
        "necessário incluir um Usuário. Ao incluir um novo Usuário inclui-se o Login que também passa a ser a "
        "Senha inicial. Isso quer dizer que se incluiu novo Usuário com o Login: XXX, então para entrar no "
        "sistema digita-se:|Login: XXX Senha: XXX|Aí sim, entra-se nesta tela para trocar a senha.");
}

} // namespace

Task<> Troca_senha(Activity& activity) {
    // The entries are bound to these three strings, which are declared before the window and so
    // are destroyed after it.
    QString current, chosen, retyped;
    Window window{activity, {.procedure = "Troca_senha", .title = "Troca de Senha", .closeBox = false}};
    credentialEntry(window, "Senha Atual:", current).password().named("?OldPassword");
    credentialEntry(window, "Nova Senha:", chosen).password().named("?NewPassword");
    credentialEntry(window, "Redigita:", retyped).password().named("?VerifyPassword");

    window.setDefault(window.command(faces::ok, [&]() -> Task<> {
        // When an entry is not accepted the handler ends here: nothing is changed and the window
        // stays open for another try.
        if (!co_await window.acceptAll())
            co_return;
        // The retyped text is not compared in this window; it goes along with the other two. An
        // exception thrown here skips both the explanation and finish(), so the user is never told
        // of a change that failed.
        changePassword(window.store(), activity.session().user.number, current, chosen, retyped);
        co_await explainLogins(activity);
        window.finish();
    }));
    window.closeCommand(faces::cancel);
    window.command(faces::help, [&] { return explainLogins(activity); }).unchecked();
    co_await window.run();
}

} // namespace varenso
