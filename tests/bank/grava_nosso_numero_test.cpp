/*
 * Runs GravaNossoNumero over the charges of a test store and reads their slip numbers back. Each
 * test first changes the bank, the agreement or the typed numbers and then calls run(), so what a
 * charge holds afterwards shows whether it was numbered, kept its old number or was passed over.
 */
#include "bank/agencia_test.h"
#include "bank/rules/grava_nosso_numero.h"

namespace varenso {
namespace {

class GravaNossoNumeroTest : public AgenciaTest {
protected:
    void run(Range<int> imoveis = {1, 65535}) {
        GravaNossoNumero(store, FaixaDeBoletos{{vencimento, vencimento + 5}, imoveis}, progress);
    }
    void digita(int imovel, const QString& numero) {
        Inadimplente row = cobranca(imovel, vencimento);
        store.set(row, INA::nossonumero, numero);
    }
    QString numero(int imovel, int dias = 0) { return cobranca(imovel, vencimento + dias).nossonumero; }
};

TEST_F(GravaNossoNumeroTest, NumbersTheChargesInRangeThatHaveLedgerLines) {
    incluiCobranca(321, vencimento + 5);
    incluiCobranca(321, vencimento + 6);
    for (const int imovel : {320, 322, 323, 324})
        incluiCobranca(imovel, vencimento);
    store.select(BAL::chave_03, 322).remove();
    store.select(IMO::chave_01, 323).remove();
    digita(321, "OLD");
    digita(322, "TYPED");

    run({321, 323});

    // Five digits of property, the month, the year and a check digit: 321 in 01/2027 gives 00321
    // 01 2027-2. The day does not enter, so the slip due five days later has the same number.
    EXPECT_EQ(numero(321), "00321012027-2");
    EXPECT_EQ(numero(321, 5), "00321012027-2");
    EXPECT_EQ(numero(322), "TYPED");
    EXPECT_EQ(numero(323).left(11), "00000012027");
    EXPECT_EQ(numero(321, 6) + numero(320) + numero(324), "");
}

TEST_F(GravaNossoNumeroTest, KeepsTheStoredNumberWhenItHasNoBetterOne) {
    incluiCobranca(10000, vencimento);
    digita(321, "TYPED");
    digita(10000, "TYPED");

    usaBanco("748");
    run();
    EXPECT_EQ(numero(321), "TYPED");

    usaBanco("341");
    run();
    // Here the property has four digits: 0321 01 27 after the portfolio. 10000 does not fit them,
    // so its typed number stays.
    EXPECT_EQ(numero(321).left(12), "109/03210127");
    EXPECT_EQ(numero(10000), "TYPED");
}

TEST_F(GravaNossoNumeroTest, Bank104HasItsAccountDigitCorrected) {
    usaBanco("104");
    alteraAgencia([](Usuario& agencia) { agencia.codigocedente = "56789"; });
    run();
    EXPECT_EQ(agency(store).codigocedente_dv, "2");

    // A wrong digit gives the run an agency record to write, and so a write that fails.
    alteraAgencia([](Usuario& agencia) { agencia.codigocedente_dv = "9"; });
    failWritesTo(USU::table);
    EXPECT_EQ(errorOf([&] { run(); }).text(), "Erro no arquivo da ADMINISTRADORA: Disco cheio");
}

TEST_F(GravaNossoNumeroTest, StopsAtAFailedWriteOrAnIncompleteAgreement) {
    failWritesTo(INA::table);
    EXPECT_EQ(errorOf([&] { run(); }).warning().number, 31);

    alteraAgencia([](Usuario& agencia) { agencia.codigoagenciacedente = "  "; });
    EXPECT_EQ(errorOf([&] { run(); }).title(), "Interrupção");
    EXPECT_EQ(numero(321), "");
}

TEST_F(GravaNossoNumeroTest, ACancelKeepsTheNumbersAlreadyStored) {
    Transaction transaction{store};
    for (int imovel = 1000; imovel < 1600; ++imovel)
        incluiCobranca(imovel, vencimento);
    transaction.commit();

    progress.cancelAfter(1);
    EXPECT_THROW(run(), Cancelled);
    EXPECT_NE(numero(1000), "");
    // The last charge without a number shows that the cancel came midway.
    EXPECT_EQ(numero(1599), "");
}

} // namespace
} // namespace varenso
