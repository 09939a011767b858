#include "bank/agencia_test.h"
#include "bank/rules/processa_retorno_cnab.h"
#include "bank/windows/baixa_arquivo_retorno_cnab400.h"

namespace varenso {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Texts, each at its first position, on a blank line.
QByteArray line(int width, std::initializer_list<std::pair<int, QByteArray>> fields) {
    QByteArray bytes{width, ' '};
    for (const auto& [position, text] : fields)
        bytes.replace(position - 1, text.size(), text);
    return bytes + "\r\n";
}

struct Banco {
    BancoRetorno banco;
    int imovelAt, creditoAt;
    QByteArrayList pagamentos;

    /// What the bank says of property 321's slip of 10/01/2027. `credito` is DDMMYY.
    QByteArray evento(const QByteArray& ocorrencia, const QByteArray& credito) const {
        if (banco != BancoRetorno::Santander)
            return line(
                400,
                {{1, "1"}, {imovelAt, "00321"}, {109, ocorrencia}, {147, "100127"}, {creditoAt, credito}});
        return line(240, {{8, "3"}, {14, "T"}, {16, ocorrencia}, {70, "10012027"}, {imovelAt, "00321"}}) +
               line(240, {{8, "3"},
                          {14, "U"},
                          {16, ocorrencia},
                          {creditoAt, credito.left(4) + "20" + credito.mid(4)}});
    }
};

const Banco bradesco{BancoRetorno::Bradesco, 38, 296, {"06", "15", "17"}};
const Banco santander{BancoRetorno::Santander, 101, 146, {"06", "17"}};
const Banco bancos[] = {
    {BancoRetorno::Itau, 38, 296, {"06", "07", "08", "10"}},
    bradesco,
    santander,
    {BancoRetorno::Cef, 32, 294, {"21", "22"}},
    {BancoRetorno::BancoDoBrasil, 39, 176, {"05", "06", "07", "08", "15"}},
    {BancoRetorno::Banrisul, 38, 296, {"06", "08"}},
    {BancoRetorno::Sicoob, 38, 296, {"05", "06"}},
    {BancoRetorno::Sicoob, 38, 176, {"05", "06"}},
};

const Liquidacao paga{321, {10, 1, 2027}, {12, 1, 2027}};

TEST(Retorno, OnlyAPaymentWithARealCreditDateCounts) {
    for (const Banco& b : bancos) {
        SCOPED_TRACE(qPrintable(bancosDeRetorno().at(static_cast<int>(b.banco) - 1)));
        for (int codigo = 0; codigo < 100; ++codigo) {
            const QByteArray ocorrencia = QByteArray::number(codigo).rightJustified(2, '0');
            EXPECT_EQ(liquidacoesDe(b.evento(ocorrencia, "120127"), b.banco),
                      std::vector<Liquidacao>(b.pagamentos.count(ocorrencia), paga));
        }
        for (const char* credito : {"000000", "      ", "310227", "121327", "12012 ", "-10127"})
            EXPECT_THAT(liquidacoesDe(b.evento(b.pagamentos[0], credito), b.banco), IsEmpty());
    }
}

TEST(Retorno, ReadsDetailsWhateverTheirTypeAndLineEnd) {
    const auto tipo = [](const char* type) { return bradesco.evento("06", "120127").replace(0, 1, type); };
    const QByteArray file =
        QByteArray{tipo("0") + tipo("7") + tipo("9")}.replace("\r\n", "\n") + tipo("1").left(301);
    EXPECT_THAT(liquidacoesDe(file, bradesco.banco), ElementsAre(paga, paga));
    EXPECT_THAT(
        liquidacoesDe(QByteArray{tipo("0") + tipo("7") + tipo("1")}.replace("\r\n", "\r"), bradesco.banco),
        ElementsAre(paga, paga));

    const QByteArray segmentos = santander.evento("06", "120127"), segmentoU = segmentos.mid(242);
    EXPECT_THAT(liquidacoesDe(segmentoU + segmentos + segmentoU, santander.banco), ElementsAre(paga, paga));
}

TEST(Retorno, TruncatedBinaryAndWrongBankFilesReportNothing) {
    QByteArray binary;
    for (int i = 0; i < 20000; ++i)
        binary += static_cast<char>(i * i / 7);
    for (const Banco& b : bancos) {
        const QByteArray file = b.evento(b.pagamentos[0], "120127");
        for (int length = 0; length < file.trimmed().size(); ++length)
            EXPECT_THAT(liquidacoesDe(file.left(length), b.banco), IsEmpty());
        EXPECT_THAT(liquidacoesDe(binary, b.banco), IsEmpty());
        EXPECT_THAT(liquidacoesDe(file, b.banco == santander.banco ? bradesco.banco : santander.banco),
                    IsEmpty());
    }
}

class ProcessaRetornoTest : public AgenciaTest {
protected:
    void run(const Banco& banco, const QByteArray& file) {
        writeFile(path, file);
        ProcessaRetornoCNAB(store, {path, banco.banco}, progress);
    }

    const QString path = sandbox.path("retorno.ret");
};

TEST_F(ProcessaRetornoTest, APaymentDatesTheSlipAndItsRentLines) {
    incluiCobranca(322, vencimento);
    progress.cancel();
    Date credito{12, 1, 2027};
    for (const Banco& b : bancos) {
        const QByteArray dia = credito.toQDate().toString("ddMMyy").toLatin1();
        const QByteArray deOutroImovel = b.evento(b.pagamentos[0], "010227").replace("00321", "00999");
        run(b, deOutroImovel + b.evento(b.pagamentos[0], dia) + b.evento(b.pagamentos[0], "000000") +
                   b.evento("02", "010227"));
        EXPECT_EQ(cobranca(321, vencimento).data_pagamento, credito);
        EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, credito);
        credito = credito + 1;
    }
    EXPECT_EQ(cobranca(321, vencimento).valor_pago, 0);
    EXPECT_EQ(cobranca(322, vencimento).data_pagamento, Date{});
}

TEST_F(ProcessaRetornoTest, AFileThatCannotBeReadIsAWarningAndIsNotCreated) {
    for (const QString& name : {QString{}, path, sandbox.path("data")})
        EXPECT_EQ(errorOf([&] { ProcessaRetornoCNAB(store, {name}, progress); }).warning().number, 26);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ProcessaRetornoTest, AFailedSettlementStopsTheRunAndLeavesTheChargeOpen) {
    failWritesTo(BAL::table);
    EXPECT_EQ(errorOf([&] { run(bradesco, bradesco.evento("06", "120127")); }).text(),
              "Erro na transação - Disco cheio");
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date{});
}

using JanelaDoRetorno = AgenciaTest;

TEST_F(JanelaDoRetorno, ReadsTheChosenFileInTheChosenLayout) {
    clerk.start(BaixaArquivoRetornoCNAB400).press("OK").answer("Erro de Carga de Arquivo");

    const QString arquivo = sandbox.path("data/cb1201.ret");
    writeFile(arquivo, santander.evento("06", "120127"));
    clerk.start(BaixaArquivoRetornoCNAB400).pressBeside("Arquivo a importar").chooseFile(arquivo);
    clerk.choose("Selecione o banco", "SANTANDER").press("OK");
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, paga.credito);

    EXPECT_EQ(clerk.start(BaixaArquivoRetornoCNAB400).text("Arquivo a importar"), arquivo);
    EXPECT_EQ(clerk.text("Selecione o banco"), "ITAÚ");
}

} // namespace
} // namespace varenso
