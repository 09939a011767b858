/*
 * Checks the collection letters from the choice of debtor to the printed page. A run over tenants
 * and slips fills a work table and the data of one letter; the merge then puts that data in place
 * of the placeholders in a model opened in the editor. Some tests call the run or the merge
 * directly, and others go through the windows. Much of the care goes into the models on disk: a
 * merged letter, or a model that could not be read, must not be saved over them.
 */
#include "base/progress.h"
#include "core/tables/agency.h"
#include "core/tables/ledger.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "listings/query/rules/offered_tables.h"
#include "reports/rtf/text_box.h"
#include "reports/rules/gera_trabalho_carta.h"
#include "reports/windows/cartas_de_cobranca.h"
#include "services/desktop.h"
#include "support/window_test.h"

#include <filesystem>

namespace varenso {
namespace {

// The run is given no date, so this must be the day the application takes as today. The expected
// dates follow from it: 30 days earlier is 26/11/2026, and 29 days earlier is 27/11/2026.
const Date hoje{26, 12, 2026};
const QString mescla = "Mescla os Dados do Locatário";
// Braces and backslashes are control characters in RTF, and \b switches on bold. Unless they are
// escaped on saving, the name does not come back as the same text.
const QString nome = "Conceição {Filha} \\b";
constexpr QByteArrayView unreadModel = R"({\rtf1 Prezado})";

void makeUnreadable(const QString& path) {
    // The bytes go in first, while the file can still be written.
    writeFile(path, unreadModel.toByteArray());
    ASSERT_TRUE(QFile::setPermissions(path, {}));
}

class Cartas : public WindowTest {
protected:
    Cartas() {
        store.insert(Usuario{.usuarioempresa = "Imobiliária Sol"});
        store.insert(Imovel{.codigoimov = 1, .enderecoim = "Rua das Flores, 10"});
        locatario(1, 5, nome);
        // The two slips lie on either side of a 30-day delay: at 30 the first counts as overdue
        // and the second does not.
        boleto(1, hoje - 30);
        boleto(1, hoje - 29);
    }

    void locatario(int imovel, int locador, const QString& name) {
        Locatario row;
        row.codigoimov = imovel;
        row.cliente = locador;
        row.nomelocata = name;
        store.insert(row);
    }

    // A slip without a payment date counts as unpaid.
    void boleto(int imovel, Date vencimento, Date pagamento = {}) {
        store.insert(
            Inadimplente{.codigo_adm = imovel, .data_vencim = vencimento, .data_pagamento = pagamento});
    }

    // Runs the generation into the scratch store and returns the letter's data, which starts blank
    // on each call and stays blank when nobody is late enough.
    Work2 devedor(int dias) {
        Work2 carta;
        Progress progress;
        GeraTrabalhoCarta(store, dias, work, carta, progress);
        return carta;
    }

    /// Name, first and second date.
    std::vector<QString> linhas(Store& from) {
        std::vector<QString> found;
        for (const Work2& linha : from.select<Work2>())
            found.push_back(QStringList{linha.nomelocata, linha.debito_1, linha.debito_2}.join(u'|'));
        return found;
    }

    Clerk& openEditor() { return clerk.start(AvisoDeDebito).choose("Dias De Atraso", "30").press("Sim"); }
    // Needs the editor to be open, with its text box as the first QTextEdit in the window.
    rtf::TextBox& box() {
        return static_cast<rtf::TextBox&>(*clerk.window().widget().findChild<QTextEdit*>());
    }

    const QString modelo = sandbox.path("program/AvisoDeDebito.rtf");
    // Kept apart from the fixture's store, so that direct runs do not mix with the work table a
    // window's run leaves there.
    Store work{Database::scratch()};
};

TEST_F(Cartas, GoesToTheLastTenantWithAnOverdueSlip) {
    locatario(2, 9, "Em dia");
    boleto(2, hoje + 1);
    boleto(2, hoje - 90, hoje - 80);
    locatario(3, 1, "Antigo devedor");
    for (int slip = 0; slip < 25; ++slip)
        boleto(3, hoje - 100 + slip);

    // Tenants are taken by landlord: 1, then 5, then 9. The one under 9 has a slip not yet due and
    // a paid one, so the last debtor is the one under 5. By property it would have been number 3.
    EXPECT_EQ(devedor(0).nomelocata, nome);
    EXPECT_EQ(devedor(0).debito_2, "27/11/2026");
    EXPECT_EQ(devedor(0).debito_3, "");
    EXPECT_EQ(devedor(60).nomelocata, "Antigo devedor");
    // The slips start 100 days back, so the twentieth is 81 days old. The letter has room for 20
    // dates, and the five newest of the 25 are left out.
    EXPECT_EQ(devedor(60).debito_20, (hoje - 81).toString());
    EXPECT_EQ(devedor(120).nomelocata + devedor(120).administradora, "");
}

TEST_F(Cartas, TheWorkTableHoldsARowForEachUnpaidSlipUntilTheNextRun) {
    locatario(2, 9, "Em dia");
    boleto(2, hoje + 1);
    boleto(2, hoje - 90, hoje - 80);
    locatario(3, 9, "Sem boletos");
    // Two unpaid slips give the first tenant two rows, each with the one date that reaches 30
    // days. A slip not yet due gives a row without dates; a paid slip, or no slip, gives none.
    const std::vector<QString> esperadas{nome + "|26/11/2026|", nome + "|26/11/2026|", "Em dia||"};

    Progress cancelled;
    cancelled.cancelAfter(1);
    Work2 carta;
    EXPECT_THROW(GeraTrabalhoCarta(store, 30, work, carta, cancelled), Cancelled);
    // Rows written before the cancel stay, and so does the letter's data.
    EXPECT_EQ(linhas(work), std::vector(esperadas.begin(), esperadas.begin() + 2));
    EXPECT_EQ(carta.nomelocata, nome);
    devedor(0);
    // Three rows and not five, because a run clears what the last one left.
    EXPECT_EQ(linhas(work).size(), 3);

    // The letter's run leaves the table where the query tool finds it.
    openEditor().press("Saída");
    OpenTable table{store, WOR_2::table};
    EXPECT_EQ(linhas(table.store()), esperadas);
}

TEST_F(Cartas, TheEditorOpensAfterTheWorkTableFails) {
    // A directory takes the name of the work table's file, so the table cannot be created. The
    // error is shown, and the editor opens all the same.
    QDir{}.mkpath(sandbox.path("program/WORK_2_" + computerName() + ".DB"));
    clerk.start(CartaDeCobranca).choose("Dias De Atraso", "30").press("Sim");
    EXPECT_NE(clerk.message(), "");
    clerk.press("Ok");
    EXPECT_EQ(clerk.procedure(), "CartaDeCobranca_2");
}

TEST_F(Cartas, AModelThatCannotBeReadOpensEmptyAndIsNeverSavedOver) {
    QFile::remove(modelo);
    for (const auto make : {makeUnreadable, makePipe, linkToEndlessDevice}) {
        make(modelo);
        {
            // In force just while the editor opens the model; the rest of the round does without
            // it.
            const PermissionsBind bind;
            openEditor();
        }
        EXPECT_EQ(clerk.procedure(), "AvisoDeDebito_2");
        EXPECT_EQ(box().toPlainText(), "");
        // Nothing is saved over the device: that would be a real device of the machine's, were the name
        // chooser ever skipped.
        if (make == linkToEndlessDevice) {
            clerk.press("Saída");
        } else {
            // Gravar has to ask for a name here, whereas for a model that is merely absent it
            // writes in place.
            clerk.press(mescla)
                .press("Reforçado")
                .type("Caro")
                .press("Gravar")
                .chooseFile(sandbox.path("program/Outro.rtf"));
            EXPECT_TRUE(readFile(sandbox.path("program/Outro.rtf")).contains("Caro"));
            clerk.press("Saída");
            QFile::remove(sandbox.path("program/Outro.rtf"));
        }
        EXPECT_NE(clerk.procedure(), "AvisoDeDebito_2");
        // For the pipe and the device, a plain file at this path would mean that the editor had
        // put its own in their place.
        EXPECT_EQ(QFileInfo{modelo}.isFile(), make == makeUnreadable);
        if (make == makeUnreadable) {
            // A model saved over would have rights again. Given back the right to read, it shows its bytes to
            // any user who runs the test.
            EXPECT_EQ(std::filesystem::status(modelo.toStdString()).permissions(),
                      std::filesystem::perms::none);
            ASSERT_TRUE(QFile::setPermissions(modelo, QFile::ReadOwner));
            EXPECT_EQ(readFile(modelo), unreadModel);
        }
        QFile::remove(modelo);
    }
}

TEST_F(Cartas, MergeReplacesWholePlaceholdersInAnyCase) {
    QTextDocument carta{"WOR_2:DEBITO_11|wor_2:Debito_1|WOR_2:DEBITO_1x|WOR_2:DEBITO_2|WOR_2:DEBITO_1"};
    EXPECT_TRUE(mesclaCarta(carta, {.debito_1 = "um", .debito_11 = "onze"}));
    // DEBITO_11 is matched whole and not as DEBITO_1 followed by a 1, and DEBITO_1x is no
    // placeholder. DEBITO_2 has no value and leaves nothing behind.
    EXPECT_EQ(carta.toPlainText(), "onze|um|WOR_2:DEBITO_1x||um");
    // The result tells whether anything was replaced, and no placeholder is left by now.
    EXPECT_FALSE(mesclaCarta(carta, {}));

    // What the registers hold is never read as a field.
    QTextDocument dados{"WOR_2:NOMELOCATA, WOR_2:ENDERECOIM; WOR_2:DEBITO_21 WOR_2:DEBITO_0"};
    mesclaCarta(dados, {.nomelocata = "WOR_2:ENDERECOIM", .enderecoim = "Rua WOR_2:DEBITO_1"});
    // Text put in by the merge is not searched again. The fields run from DEBITO_1 to DEBITO_20,
    // so 21 and 0 stay as written.
    EXPECT_EQ(dados.toPlainText(), "WOR_2:ENDERECOIM, Rua WOR_2:DEBITO_1; WOR_2:DEBITO_21 WOR_2:DEBITO_0");
}

TEST_F(Cartas, AMergedLetterIsSavedApartFromItsModel) {
    const QByteArray model =
        R"({\rtf1 {\b wor_2:nomelocata}|WOR_2:ENDERECOIM|WOR_2:ADMINISTRADORA|WOR_2:DEBITO_1|WOR_2:DEBITO_2})";
    writeFile(modelo, model);
    openEditor().press(mescla);
    EXPECT_EQ(clerk.text("?ShowDirty"), "Alterado");
    // Nor by another spelling of the model's, or the other letter's, which the dialog shows as it is.
    const std::pair<QString, QString> models[] = {
        {modelo, modelo},
        {sandbox.path("program/cartadecobranca.RTF"), sandbox.path("program/CartaDeCobranca.rtf")}};
    for (const auto& [typed, shown] : models) {
        clerk.press("Gravar").chooseFile(typed);
        EXPECT_EQ(clerk.message(), "Não foi possível gravar o arquivo " + shown +
                                       " (É um modelo de carta ou de contrato do sistema)");
        clerk.press("Ok").press("Cancela");
    }
    // Saving on the way out leads to the name chooser too, because the text is now a letter and no
    // longer the model.
    clerk.press("Saída").answer("alterado", "Sim");
    clerk.chooseFile(sandbox.path("carta.rtf"));
    EXPECT_EQ(clerk.procedure(), "");
    EXPECT_EQ(readFile(modelo), model);

    // The delay chosen for the other letter is offered here again.
    EXPECT_EQ(clerk.start(CartaDeCobranca).text("Dias De Atraso"), "30");
    clerk.press("Sim").press("Abrir").chooseFile(sandbox.path("carta.rtf"));
    // The name survives saving and reopening, braces and backslash included. The last field is
    // empty because a 29-day-old slip does not reach the delay of 30.
    EXPECT_EQ(box().toPlainText(), nome + "|Rua das Flores, 10|Imobiliária Sol|26/11/2026|");
    // The merged name keeps the bold of its placeholder.
    EXPECT_EQ(box().fontWeight(), QFont::Bold);
    EXPECT_EQ(clerk.text("Arquivo"), "carta.rtf");
}

TEST_F(Cartas, TheShippedModelsPrintOnOnePageWithNoPlaceholderLeft) {
    for (const auto carta : {AvisoDeDebito, CartaDeCobranca}) {
        clerk.start(carta).press("Sim").press(mescla).press("Imprimir").press("OK");
        const QString text = printed().text().simplified();
        // No delay is chosen here, and the one offered lets in the 29-day-old slip as well.
        // Simplifying the white space keeps line breaks in the print from mattering.
        EXPECT_TRUE(text.contains(nome) && text.contains("26/11/2026 27/11/2026")) << text.toStdString();
        EXPECT_FALSE(text.contains("WOR_2"));
        EXPECT_EQ(printed().pageCount(), 1);
        clerk.press("Saída").answer("alterado", "Não");
    }
}

TEST_F(Cartas, TheToolsFormatAModelThatSaveWritesInPlace) {
    QFile::remove(modelo);
    // An empty text has nothing to merge, so it remains a model and Gravar writes it in place
    // without asking for a name.
    openEditor().press(mescla).press("Reforçado").type("um dois").key(QKeySequence::SelectAll);
    clerk.press("Itálico").press("Sublinhado").press("Direita");
    clerk.choose("?RTFToolFontName", "Courier New").choose("?RTFToolFontSize", "14");
    clerk.choose("?RTFToolFontColor", "Vermelho").choose("?RTFToolFontBkColor", "Amarelo");
    clerk.press("Marcas e numeração").choose("?RTFToolBulletStyle", "Letras Mai.");
    clerk.press("Tabulação").fill("Posição", "127").choose("Alinhamento", "Centro").press("OK");
    clerk.press("Margens do parágrafo").fill("Direita", "150").press("OK").answer("não cabem");
    clerk.fill("Direita", "10").press("OK").press("Gravar");

    const QByteArray saved = readFile(modelo);
    // RTF counts type in half points and distances in twips, 1440 to the inch. So 14 points give
    // fs28, a 10 mm margin gives 567, and a tab at 127 mm, or 5 inches, gives 7200.
    for (const char* words :
         {R"(\f1\fs28\b\i\ul\cf1\highlight2 um dois)", "Courier New;", R"(\levelnfc3\)",
          R"(;\red255\green0\blue0;\red255\green255\blue0;)", R"(\qr\ls1)", R"(\ri567)", R"(\tqc\tx7200)"})
        EXPECT_TRUE(saved.contains(words)) << words << " in " << saved.toStdString();

    clerk.choose("?RTFToolFontBkColor", "Automático").press("Marcas e numeração").press("Gravar");
    EXPECT_FALSE(readFile(modelo).contains("highlight2 um") || readFile(modelo).contains("\\ls1"));
}

TEST_F(Cartas, FindsReplacesAndUndoes) {
    openEditor().press("Novo").type("sol Sol solar\nsol");
    EXPECT_EQ(clerk.text("Linha") + ':' + clerk.text("Posicão"), "2:4");
    clerk.press("Localiza e Troca")
        .fill("Localizar", "sol")
        .fill("Trocar por", "sol!")
        .tick("Palavra inteira");
    // The first "sol" becomes "sol!" and is matched again by the replacement of all, which makes
    // it "sol!!". With "Sol" and the last line that is 3 replacements; "solar" is not a whole
    // word.
    clerk.press("Localiza").press("Troca").press("Troca Todas").answer("3").press("Saída");
    EXPECT_EQ(box().toPlainText(), "sol!! sol! solar\nsol!");
    // The replacement of all is undone as one step, the single one as another, and the redo brings
    // back the single one.
    clerk.press("Desfaz").press("Desfaz").press("Refaz");
    EXPECT_EQ(box().toPlainText(), "sol! Sol solar\nsol");

    clerk.press("Localizar").fill("Localizar", "lua").press("Localiza").answer("não encontrado");
    clerk.fill("Localizar", "solar").press("Localiza").press("Saída");
    // The word found is still selected after the dialog closes, so it is what gets cut and then
    // pasted twice.
    clerk.press("Corta").press("Cola").press("Cola");
    EXPECT_EQ(box().toPlainText(), "sol! Sol solarsolar\nsol");
}

} // namespace
} // namespace varenso
