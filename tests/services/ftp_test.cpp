/*
 * Fetches a text file from local FTP servers and checks that the target changes only on success
 * and that no login is sent before the connection is accepted. The fixture publishes one file and
 * puts "earlier" in the target, so any later content shows that a fetch wrote there. The servers
 * record the commands they receive, which shows how far a connection got.
 */
#include "support/sandbox.h"
#include "support/servers.h"

namespace varenso {
namespace {

using testing::Contains;
using testing::Not;

struct Ftp : testing::Test {
    Ftp() {
        server.publish("public_html/KVT/VERSOES.INI", "[09]\r\nver=035.0001.00\r\n");
        writeFile(target, "earlier");
    }

    Sandbox sandbox;
    FtpServer server;
    FtpSite site = server.site("public_html/KVT");
    QString target = sandbox.path("program/VERSOES.INI");
    Progress progress;
};

TEST_F(Ftp, FetchesAFile) {
    EXPECT_TRUE(fetchTextFile(site, "VERSOES.INI", target, progress));
    // Carriage returns are removed first, so the test accepts either kind of line ending.
    EXPECT_EQ(readFile(target).replace("\r", ""), "[09]\nver=035.0001.00\n");
}

TEST_F(Ftp, AFailureLeavesTheTargetAlone) {
    EXPECT_FALSE(fetchTextFile(site, "OUTRO.INI", target, progress));
    EXPECT_FALSE(fetchTextFile(site, "VERSOES.INI", sandbox.path("nowhere/VERSOES.INI"), progress));
    for (const auto& [field, wrong] : {std::pair{&FtpSite::host, ""},
                                       {&FtpSite::host, "127.0.0.1:1"},
                                       {&FtpSite::password, "errada"},
                                       {&FtpSite::folder, "outra"}}) {
        // Works on a copy, so each round has exactly one wrong field and the fixture's site stays
        // usable.
        FtpSite other = site;
        other.*field = wrong;
        EXPECT_FALSE(fetchTextFile(other, "VERSOES.INI", target, progress)) << wrong;
    }
    // A cancelled fetch throws, unlike the failures above, which return false.
    progress.cancel();
    EXPECT_THROW((void)fetchTextFile(site, "VERSOES.INI", target, progress), Cancelled);
    // Checked once at the end, as it covers all the attempts before it.
    EXPECT_EQ(readFile(target), "earlier");
}

TEST_F(Ftp, ThePasswordGoesOnlyOverTlsToAServerWhoseCertificateChecks) {
    // Neither the system's authorities nor a file with another server's certificate vouch for this one.
    const FtpServer other;
    for (const QString& trusted : {QString{}, other.site({}).trustedCertificate}) {
        FtpSite untrusted = site;
        untrusted.trustedCertificate = trusted;
        EXPECT_FALSE(fetchTextFile(untrusted, "VERSOES.INI", target, progress)) << trusted.toStdString();
    }

    const FtpServer plain{false};
    plain.publish("public_html/KVT/VERSOES.INI", "[09]\r\nver=1\r\n");
    EXPECT_FALSE(fetchTextFile(plain.site("public_html/KVT"), "VERSOES.INI", target, progress));
    EXPECT_EQ(readFile(target), "earlier");
    // A login written into the server's name goes nowhere either.
    FtpSite loginInName = plain.site("public_html/KVT");
    loginInName.host = "kvt:segredo@" + loginInName.host;
    // With the user cleared, the host's name is the only place a login could come from.
    loginInName.user.clear();
    EXPECT_FALSE(fetchTextFile(loginInName, "VERSOES.INI", target, progress));
    for (const char* login : {"USER", "PASS"}) {
        EXPECT_THAT(plain.commands(), Not(Contains(login)));
        EXPECT_THAT(server.commands(), Not(Contains(login))) << "before the certificate checks";
    }

    // Comes last because this server must see no login before. It also proves that commands() does
    // record PASS, without which its absence above would mean nothing.
    EXPECT_TRUE(fetchTextFile(site, "VERSOES.INI", target, progress));
    EXPECT_THAT(server.commands(), Contains("PASS"));
}

} // namespace
} // namespace varenso
