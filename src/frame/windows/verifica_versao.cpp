/*
 * Fetches a small INI file by FTP, reads the published version from it and tells the user whether
 * the running program has that version. The fetch runs behind a progress window, and its result
 * travels back as a string in which empty means "not known". VerificaVersao turns that string into
 * one of two messages, or ends silently when it is empty.
 */
#include "frame/windows/verifica_versao.h"

#include "base/folders.h"
#include "base/ini_file.h"
#include "base/settings.h"
#include "base/version.h"
#include "services/ftp.h"
#include "ui/kit/message_window.h"
#include "ui/kit/process.h"
#include "ui/kit/window.h"

namespace varenso {
namespace {

/// Empty when the file cannot be fetched, or names no version.
QString fetchPublishedVersion(const Progress& progress) {
    constexpr int longestVersion = 32;
    const QString name = "VERSOES.INI";
    const QString trusted = setting("Updates", "TrustedCertificate");
    // Without a configured certificate the field stays empty; passing the empty name through
    // programFile would turn it into a path.
    const FtpSite site{.host = setting("Updates", "Host"),
                       .user = setting("Updates", "User"),
                       .password = setting("Updates", "Password"),
                       .trustedCertificate = trusted.isEmpty() ? QString{} : programFile(trusted),
                       .folder = "public_html/KVT"};
    // A failed fetch returns before the file is read, so a copy left in the program folder by an
    // earlier run is not taken for today's answer.
    if (!fetchTextFile(site, name, programFile(name), progress))
        return {};
    // The cut to 32 characters comes before the trimming, so leading blanks count towards the
    // limit. A value of " 5.1 " gives "5.1", and one of blanks alone gives an empty string.
    return IniFile{programFile(name)}.text("09", "ver").left(longestVersion).trimmed();
}

Task<QString> publishedVersion(Activity& activity) {
    Window window{
        activity,
        {.procedure = "VerificaVersao", .title = "Aviso", .kind = WindowKind::Progress, .closeBox = false}};
    auto [picture, words] = window.columns(0, 1);
    picture.add(new QLabel).setPixmap(icon("download").pixmap(32));
    words.add(new QLabel{"Verificando atualizações. Aguarde ..."}, 1);

    QString published;
    // The handler writes its result to `published` by reference, and the variable is read after
    // run() has returned.
    window.onOpen([&]() -> Task<> {
        window.finish();
        co_await runUnseen(activity,
                           [&](Store&, Progress& progress) { published = fetchPublishedVersion(progress); });
    });
    co_await window.run();
    co_return published;
}

QString newVersionNotice(const QString& published) {
    const QString site = setting("Launcher", "Site");
    // All three values go into a single arg() call, which replaces the markers in one pass: a "%3"
    // inside the published text would be shown as it is, not filled in.
    return QString{
        "Sua versão atual é: %1|Nova versão.......: %2||Saia do programa e entre no site %3 e faça a "
        "atualização usando o link \"atualizações\"."}
        .arg(version::text(), published, site.isEmpty() ? "do fabricante" : u'"' + site + u'"');
}

} // namespace

Task<> VerificaVersao(Activity& activity) {
    const QString published = co_await publishedVersion(activity);
    if (published.isEmpty())
        co_return;
    // The two versions are compared as plain text, without any order of older and newer: "5.1" and
    // "5.10" are simply different.
    const bool isCurrent = published == version::text();
    const Message message{isCurrent ? "Sua versão já é a mais recente." : newVersionNotice(published),
                          "Aviso", Icon::Exclamation};
    const MessageStyle style{true, isCurrent ? 0x98FB98U : 0xFFFFFFU, Qt::AlignHCenter};
    co_await MessageWindow(activity, message, style);
}

} // namespace varenso
