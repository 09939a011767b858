/*
 * Drives the form for the agency's own record through a simulated clerk and compares what the
 * store holds afterwards. Most tests begin with fillNewRecord, which leaves a new record filled in
 * but unsaved, then change a field or the store itself and press OK. They cover the single-record
 * limit, bank check digits, the PIX key, required fields on hidden tabs and changes by another
 * workstation. The last test steps the scrolling ticker by hand.
 */
#include "core/lookups.h"
#include "frame/windows/pesquisa_usuarios.h"
#include "frame/windows/ticker.h"
#include "support/window_test.h"

using testing::HasSubstr;
using testing::Not;

namespace varenso {
namespace {

class Agency : public WindowTest {
protected:
    // Leaves the form open on a record that would pass the required fields, with bank 104 chosen.
    // It returns the clerk so that a test can go on in the same chain.
    Clerk& fillNewRecord() {
        clerk.start(Pesquisa_usuarios).press("F2 Inclui").fill("Empresa", "Ipê Ltda").press("OK");
        // OK on an incomplete form does not close it but moves the focus to the next field that
        // must be filled.
        EXPECT_EQ(clerk.focused(), "Abreviatura:");
        clerk.fill("Abreviatura", "Ipê").fill("Código Município", "6001");
        clerk.fill("CPF do Responsável", "52998224725").choose("Código do Banco", "104");
        // The suffix +1 reaches the field after the labelled one, here the check digit beside each
        // number.
        clerk.fill("Código do Banco+1", "0").fill("Codigo Agência+1", "1").fill("Conta/Cedente+1", "2");
        return clerk.fill("Carteira nº", "RG");
    }
};

} // namespace

TEST_F(Agency, TheOneRecordIsEnteredWithItsBankAndMailAccount) {
    fillNewRecord().fill("Banco Do Cedente", "Outro nome").choose("Enter = Tab", "Sim");
    clerk.fill("Ícone do Banco", "/" + QString(40, u'a')).fill("Ícone do Banco", "./caixa.bmp").press("OK");
    const Usuario stored = agency(store);
    // The name comes from the chosen bank 104 and not from the text typed above, and it is cut to
    // 20 characters.
    EXPECT_EQ(stored.bancocedente, "CAIXA ECONÔMICA FEDE");
    EXPECT_EQ(stored.senha_usuario, "mavrikt.837261#");
    EXPECT_EQ(stored.imagemdir, "caixa.bmp");
    EXPECT_EQ(stored.autorempresa, "Varenso");
    EXPECT_TRUE(session.enterAsTab);

    clerk.press("F2 Inclui").answer("Só pode existir um registro de usuário");
    clerk.press("F4 Altera").fill("Senha", "segredo").fill("Endereço SMTP", "meu.example").press("OK");
    EXPECT_EQ(agency(store).senha_usuario, "segredo");
    // The form keeps a history of entries in this file, and a typed password must not end up in
    // it.
    EXPECT_THAT(readFile(sandbox.path("program/EntryHistory.tbl")).toStdString(), Not(HasSubstr("segredo")));

    // Written straight to the store, past the form's limit, to reach the case of two records. F2
    // then opens a warning window instead of the form.
    store.insert(Usuario{});
    clerk.press("F2 Inclui");
    EXPECT_EQ(clerk.procedure(), "AvisaLimitaRegistros");
    EXPECT_EQ(clerk.press("Sim").procedure(), "Pesquisa_usuarios");
}

TEST_F(Agency, APixKeyThatNoBankWouldFindIsToldWhenTyped) {
    // The last two digits of a CPF are computed from the first nine, and 00 does not fit these, so
    // the message comes on leaving the field.
    fillNewRecord().fill("Chave PIX", "123.456.789-00").answer("não é um CPF, um CNPJ");
    clerk.fill("Chave PIX", "529.982.247-25");
    EXPECT_EQ(clerk.message(), "");
    clerk.press("OK");
    // Stored with its dots and dash, just as typed.
    EXPECT_EQ(agency(store).chave_pix, "529.982.247-25");
}

TEST_F(Agency, ANewRecordPutsTheDueDateInTheBarCodeAndSaysWhatGoesWithoutIt) {
    fillNewRecord();
    EXPECT_THAT(clerk.text("?NotaConvenio").toStdString(),
                HasSubstr("Código do Beneficiário vai em Conta/Cedente"));
    // The note follows the bank at once, without saving, and is empty for a bank that has nothing
    // to explain.
    clerk.choose("Código do Banco", "756");
    EXPECT_THAT(clerk.text("?NotaConvenio").toStdString(),
                HasSubstr("cliente em Conta/Cedente; conta em Convênio: 12345-6"));
    clerk.choose("Código do Banco", "237");
    EXPECT_EQ(clerk.text("?NotaConvenio"), "");

    clerk.choose("Fator de Vencimento", "Não").answer("os boletos saem sem as linhas de multa e juros");
    clerk.choose("Fator de Vencimento", "Sim");
    EXPECT_EQ(clerk.message(), "");
    clerk.press("OK");
    EXPECT_EQ(agency(store).fator_vencimento, 1);
}

TEST_F(Agency, TheBanksCheckDigitFollowsItsCodeAndNoOtherIsTaken) {
    fillNewRecord();
    const std::pair<const char*, const char*> banks[] = {
        {"001", "9"}, {"033", "7"}, {"041", "8"}, {"104", "0"}, {"237", "2"},
        {"341", "7"}, {"356", "5"}, {"399", "9"}, {"409", "0"}, {"756", "0"},
    };
    for (const auto& [code, digit] : banks) {
        clerk.choose("Código do Banco", code);
        // Choosing the bank is enough to fill its digit, including when the digit of the bank
        // before it was different.
        EXPECT_EQ(clerk.text("Código do Banco+1"), digit) << code;
    }
    clerk.choose("Código do Banco", "033");
    clerk.fill("Código do Banco+1", "0").answer("O dígito verificador do banco 033 é 7.");
    // The digit's field has "-" as its prompt, so this means that the focus went back to it.
    EXPECT_EQ(clerk.focused(), "-");
    clerk.fill("Código do Banco+1", "7").press("OK");
    EXPECT_EQ(agency(store).codigobancocedente_dv, "7");

    // A record moved from Caixa before the form filled the digit in is mended when it is saved.
    Usuario moved = agency(store);
    // Bank 033 with digit 0 is a pair the form refuses, so it has to be written directly. Opening
    // and saving without any edit then puts the 7 back.
    store.set(moved, USU::codigobancocedente_dv, "0");
    clerk.press("F4 Altera").press("OK");
    EXPECT_EQ(agency(store).codigobancocedente_dv, "7");
}

TEST_F(Agency, ARequiredFieldOnATabBehindIsNamedBeforeItsTabComesForward) {
    fillNewRecord().choose("Código do Banco", "341").fill("Codigo Agência", "1234");
    // The digit is emptied on the fifth tab and OK pressed from the first, so the clerk could not
    // see which field is meant without the message.
    clerk.fill("Codigo Agência+1", "").tab("&1-Usuário").press("OK");
    clerk.answer("Campo obrigatório não preenchido: \"Codigo Agência:\" (Dígito verificador), na aba "
                 "\"5-Convênio\".");
    EXPECT_EQ(clerk.focused(), "-");
    EXPECT_EQ(store.select<Usuario>().count(), 0);

    // On the tab in front, the focus alone shows it.
    clerk.fill("Carteira nº", "").press("OK");
    // The digit and the Carteira are now both empty. The earlier field gets the focus, and no
    // message is needed because its tab is showing.
    EXPECT_EQ(clerk.message(), "");
    EXPECT_EQ(clerk.focused(), "-");
    // With the digit filled, the next empty field on the hidden tab is named.
    clerk.fill("Codigo Agência+1", "5").tab("&1-Usuário").press("OK");
    clerk.answer("Campo obrigatório não preenchido: \"Carteira nº:\", na aba \"5-Convênio\".");
    clerk.fill("Carteira nº", "109").press("OK");
    EXPECT_EQ(agency(store).codigoagenciacedente_dv, "5");
}

TEST_F(Agency, TheAuthorsNumbersShowInTheirPictures) {
    setSetting("Author", "CNPJ", "12ABC34501DE35");
    setSetting("Author", "MunicipalRegistration", "12345678");
    fillNewRecord().tab("&2-Autor");
    EXPECT_EQ(clerk.text("CNPJ#2"), "12.ABC.345/01DE-35");
    EXPECT_EQ(clerk.text("Inscrição Municipal"), "12.345.678");
}

TEST_F(Agency, TheSecondOfTwoWorkstationsYields) {
    fillNewRecord();
    // Stands for another workstation that saves its record while this form is still open. The
    // refused form stays open, so the second OK succeeds once that record is gone.
    Usuario theirs = store.insert(Usuario{});
    clerk.press("OK").answer("Só pode existir um registro");
    store.remove(theirs);

    clerk.press("OK").press("F4 Altera").fill("Cidade", "Niterói");
    // Read again, because the variable still holds the record that was removed.
    theirs = agency(store);
    store.set(theirs, USU::usuariocidade, "Petrópolis");
    clerk.press("OK").answer("alterado por outra estação");
    // The other station's value replaces the typed "Niterói" in the form as well, so a further OK
    // would not overwrite it unseen.
    EXPECT_EQ(clerk.text("Cidade"), "Petrópolis");
    EXPECT_EQ(agency(store).usuariocidade, "Petrópolis");
}

TEST(Ticker, GrowsScrollsAndStartsAgain) {
    // With an hour between ticks the timer does not fire during the test, and only the calls to
    // advance move the text.
    Ticker ticker{"Login: VYX e Senha: VYX, ambos em maiúsculas", std::chrono::hours{1}};
    // The text has 44 characters. After 34 steps characters 2 to 35 show, a width of 34; 42 steps
    // later the left edge is at character 44, the final "s", and one more step begins again with
    // "L".
    ticker.advance(34);
    EXPECT_EQ(ticker.text(), "ogin: VYX e Senha: VYX, ambos em m");
    ticker.advance(42);
    EXPECT_EQ(ticker.text(), "s");
    ticker.advance();
    EXPECT_EQ(ticker.text(), "L");
}

} // namespace varenso
