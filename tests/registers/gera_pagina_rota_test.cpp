/*
 * Checks the HTML page that shows a route from the agency to an address. Each test has the page
 * written to a fixed file, reads it back as raw bytes and looks for exact pieces of it, while a
 * recorder notes what the desktop is asked to open. Outside text, settings and a failed write are
 * covered as well.
 */
#include "core/tables/agency.h"
#include "registers/rules/gera_pagina_rota.h"
#include "support/data_test.h"
#include "support/outside.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace varenso {
namespace {

class PaginaRota : public DataTest {
protected:
    // District and city stay empty, and the page must keep their places: "Av. B, 1,,,RJ".
    PaginaRota() { store.insert(Usuario{.usuarioendereco = "Av. B, 1", .usuarioestado = "RJ"}); }

    std::string pageFor(const Endereco& destino) {
        GeraPaginaRota(store, destino);
        return readFile(path).toStdString();
    }

    const QString path = sandbox.path("program/mostrarota.html");
    OpenedByDesktop opened;
};

} // namespace

TEST_F(PaginaRota, LeadsFromTheAgencyToTheAddressInTheWindowsCodePage) {
    // The second call must replace this page, not add to it.
    pageFor({"Outra"});
    const std::string page = pageFor({"Rua A, 10", "Centro", "Niterói", "RJ"});
    EXPECT_THAT(page, HasSubstr("      displayRoute(\r\n"
                                "        \"Av. B, 1,,,RJ\",\r\n"
                                "        \"Rua A, 10,Centro,Niter\xF3i,RJ\",\r\n"));
    EXPECT_THAT(page, testing::StartsWith("<html>\r\n  <head>\r\n    <title>Melhor Rota</title>\r\n\r\n"));
    EXPECT_THAT(page, testing::EndsWith("    </script> \r\n  </body>\r\n</html> \r\n"));
    EXPECT_THAT(page, Not(HasSubstr("Outra")));
    EXPECT_THAT(opened.all(), ElementsAre(path, path));
}

TEST_F(PaginaRota, OutsideTextStaysInsideItsStringAndItsAttribute) {
    setSetting("Map", "Key", "a&b\"c");
    // Quotes, backslash, < and the line break must be escaped for the script, and %1 and %2 must
    // survive the filling of the template as plain text.
    const std::string page = pageFor({"\"</script>\\", "a\nb", "%1 %2"});
    EXPECT_THAT(page, HasSubstr(R"(        "\"\u003C/script>\\,a\u000Ab,%1 %2,",)"));
    EXPECT_THAT(page, HasSubstr("?key=a%26b%22c&callback=initMap&v=weekly\"\r\n"));
}

TEST_F(PaginaRota, TheCompatibilityScriptNeedsItsHash) {
    setSetting("Map", "CompatibilityScript", "https://example.com/old.js");
    EXPECT_THAT(pageFor({}), Not(HasSubstr("old.js")));
    setSetting("Map", "CompatibilityIntegrity", "sha384-abc");
    EXPECT_THAT(pageFor({}), HasSubstr(R"(old.js?features=default" integrity="sha384-abc")"));
}

TEST_F(PaginaRota, APageThatCannotBeWrittenIsNotOpened) {
    // A folder at the page's own path makes the write fail.
    QDir{}.mkpath(path);
    EXPECT_THROW(GeraPaginaRota(store, {}), Error);
    EXPECT_TRUE(opened.all().isEmpty());
}

} // namespace varenso
