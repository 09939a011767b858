/*
 * Logs operators in, both at the start and when another takes over. SplashLogin turns away a
 * second copy of the program and then runs one round in a LoginWindow; ChangeLogin runs the same
 * kind of round in a modal window, without trying what was left typed. An accepted login passes
 * through logIn, which puts the operator and a Presence into the session, and logOut takes both
 * out.
 */
#include "frame/windows/splash_login.h"

#include "frame/display_mode.h"
#include "frame/windows/artwork.h"
#include "frame/windows/credential_entry.h"
#include "frame/windows/gradient_background.h"
#include "frame/windows/ticker.h"
#include "services/desktop.h"
#include "services/presence.h"
#include "ui/kit/message_window.h"
#include "ui/kit/window.h"

using namespace std::chrono_literals;

namespace varenso {
namespace {

constexpr int attemptsInARound = 4;

/// The guard is taken at the first login and held until the program ends.
bool anotherCopyRuns(Session& session) {
    auto& guard = session.remembered<std::shared_ptr<InstanceGuard>>();
    if (!guard)
        guard = std::make_shared<InstanceGuard>();
    return guard->anotherCopyRuns();
}

// The former Presence is released before the new one is made; assignment alone would have both
// alive for a moment. The session must already hold its data, as Presence is built from it.
void logIn(Session& session, const Operator& who) {
    logOut(session);
    session.user = who;
    session.remembered<std::shared_ptr<Presence>>() =
        std::make_shared<Presence>(session.data.value(), who.number, computerName());
}

class LoginWindow : public Window {
public:
    LoginWindow(Activity& activity, WindowSpec spec) : Window{activity, std::move(spec)} {
        add(artwork("Login.svg", {440, 150}));
    }

    // The entries are added here and not in the constructor, so SplashLogin can add its ticker
    // before them. The outcome starts as Abandoned and is changed only by tryLogin, so closing the
    // window needs no handling.
    Task<LoginRound> round() {
        addEntries();
        setDefault(command(faces::yes, [this] { return tryLogin(); }));
        closeCommand(faces::cancel);
        helpCommand().tip("Digite o seu Login e a sua Senha. A Senha distingue maiúsculas de minúsculas.");
        co_await run();
        co_return outcome_;
    }

    /// Closed without a login, the window leaves what was typed to its caller: a login and a password that
    /// are both there are tried once more, as a round of their own.
    LoginRound tryWhatWasLeft() {
        // Trimming serves only this test: a password of blanks alone counts as nothing typed,
        // while authenticate gets both texts with their spaces.
        if (login_.trimmed().isEmpty() || password_.trimmed().isEmpty())
            return LoginRound::Abandoned;
        if (const auto who = authenticate(store(), login_, password_)) {
            logIn(activity().session(), *who);
            return LoginRound::Accepted;
        }
        return LoginRound::Denied;
    }

private:
    void addEntries() {
        loginEntry_ = &credentialEntry(*this, "Login:", login_).remembered();
        loginEntry_->named("?GLO:Login").tip("O seu nome de usuário no sistema");
        credentialEntry(sameLine(), "Senha:", password_)
            .password()
            .named("?GLO:Password")
            .tip("A Senha distingue maiúsculas de minúsculas");

        // Returning to the login from another field of this window starts afresh. When the focus
        // comes from another program, from is null and the typed text stays. Posting delays the
        // clearing until the focus change has been delivered.
        QObject::connect(qApp, &QApplication::focusChanged, &context(), [this](QWidget* from, QWidget* to) {
            const bool cameBack = loginEntry_->contains(to) && from && widget().isAncestorOf(from);
            if (cameBack)
                post([this] { clear(); });
        });
    }

    void clear() {
        login_ = password_ = {};
        discardEntries();
    }

    Task<> tryLogin() {
        // Entries that are not accepted leave the window open and do not count as an attempt.
        if (!co_await acceptAll())
            co_return;
        if (const auto who = authenticate(store(), login_, password_)) {
            logIn(activity().session(), *who);
            outcome_ = LoginRound::Accepted;
            finish();
            co_return;
        }
        // The count is raised before it is compared: refusals 1 to 3 say "Login Inválido", and the
        // 4th says "Acesso Negado" and ends the round as Denied. It belongs to the window, so a
        // new window starts from zero.
        const bool last = ++refusals_ == attemptsInARound;
        const QString verdict = last ? "Acesso Negado" : "Login Inválido";
        co_await tell(activity(), verdict + "|Clique no botão Ajuda para obter mais informações", "Aviso",
                      Icon::Stop);
        clear();
        loginEntry_->focus();
        if (last) {
            outcome_ = LoginRound::Denied;
            finish();
        }
    }

    QString login_, password_;
    Entry* loginEntry_ = nullptr;
    int refusals_ = 0;
    LoginRound outcome_ = LoginRound::Abandoned;
};

/// Names the first login, never a password: whoever sits at the window reads it.
QString loginHint(Store& store) {
    const QString login = firstLogin(store);
    if (login.isEmpty())
        return "Digite o seu Login e a sua Senha";
    // "ANA" equals its upper-case form and gets the addition, "Ana" does not. A login of digits
    // alone gets it too.
    return "Login: " + login + (login == login.toUpper() ? ", em maiúsculas" : "");
}

} // namespace

Task<LoginRound> SplashLogin(Activity& activity) {
    // Tested before the store is used, so a second copy leaves the tables alone.
    if (anotherCopyRuns(activity.session())) {
        QApplication::beep();
        co_await tell(
            activity,
            "Este programa já está ativo, provavelmente está minimizado. Portanto, não é necessário "
            "processá-lo outra vez.|Verifique.",
            "Aviso", Icon::Stop);
        co_return LoginRound::Abandoned;
    }
    co_await MudaResolucaoVideo(activity);
    // Has to come before loginHint, which looks up the first login for the ticker.
    ensureFirstOperator(activity.store());

    // Declared ahead of the window, so it is destroyed after it and lasts as long as the window
    // does.
    const GradientBackgroundClass background;
    LoginWindow window{activity, {"SplashLogin", "VARENSO"}};
    window.add(new Ticker{loginHint(activity.store()), 200ms});
    // What is typed when the clerk gives up is kept, even in the field that was not left.
    window.onCloseRequest([&window] { window.storeEntries(); });
    const LoginRound outcome = co_await window.round();
    // Only an abandoned round gets the further try; a denied one has used its four attempts and
    // had its fields cleared.
    co_return outcome == LoginRound::Abandoned ? window.tryWhatWasLeft() : outcome;
}

Task<bool> ChangeLogin(Activity& activity) {
    LoginWindow window{activity, {.procedure = "ChangeLogin", .title = "Troca Login", .modal = true}};
    // Denied and Abandoned both give false. The former operator stays because logOut is reached
    // here only through logIn, after a successful authentication.
    co_return co_await window.round() == LoginRound::Accepted;
}

// Also runs at the first login, when nobody is logged in: resetting an empty pointer does nothing.
void logOut(Session& session) {
    session.remembered<std::shared_ptr<Presence>>().reset();
    session.user = {};
}

} // namespace varenso
