#include "bank/agencia_test.h"
#include "bank/rules/processa_retorno_cnab.h"
#include "bank/windows/baixa_arquivo_retorno_cnab400.h"
#include "base/clock.h"
#include "base/code_page.h"
#include "billing/rules/fechamento_mes.h"
#include "billing/rules/pesquisa_baixas.h"

#include <QListView>

#include <set>

namespace varenso {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Fields = std::initializer_list<std::pair<int, QByteArray>>;

/// Texts, each at its first position, on a blank record.
QByteArray record(int width, Fields fields) {
    QByteArray bytes{width, ' '};
    for (const auto& [position, text] : fields)
        bytes.replace(position - 1, text.size(), text);
    return bytes;
}

QByteArray lines(const QByteArrayList& records) {
    return records.join("\r\n") + "\r\n";
}

QByteArray amount(Decimal value, int digits) {
    return QByteArray::number(value.cents()).rightJustified(digits, '0');
}

/// What the bank says of property 321's slip of 10/01/2027, which is 1.234,56.
struct Evento {
    QByteArray ocorrencia;
    QByteArray credito = "120127";
    Decimal pago = 1245.90_dec;
    Decimal multa = 7.34_dec;
    Decimal juros = 4.00_dec;
    Decimal desconto = 0;
    QByteArray imovel = "00321";
};

/// One bank's return file, field by field as its manual has it. The file is of 13/01/2027.
struct Banco {
    BancoRetorno banco;
    QByteArray liquidacao;
    QByteArray cartorio;
    std::function<QByteArray()> cabecalho;
    std::function<QByteArrayList(const Evento&)> detalhe;
    std::function<QByteArray()> trailer;
    /// How the manual's amount fields land on the slip total.
    std::function<Liquidacao(const Evento&)> esperado;

    QByteArray arquivo(const std::vector<Evento>& eventos) const {
        QByteArrayList records{cabecalho()};
        for (const Evento& evento : eventos)
            records += detalhe(evento);
        records += trailer();
        return lines(records);
    }
    QByteArray arquivo(const QByteArray& ocorrencia) const { return arquivo({Evento{ocorrencia}}); }
};

Liquidacao paga(const Evento& e, Decimal multa, Decimal juros) {
    return {321, {10, 1, 2027}, {12, 1, 2027}, e.pago, multa, juros, e.desconto};
}

/// The common fields of the CNAB-400 detail of the banks that follow the standard closely.
QByteArray detalhe400(const Evento& e, Fields own) {
    QByteArray r = record(400, {{1, "1"},
                                {2, "02"},
                                {4, "12345678000199"},
                                {38, e.imovel + "0110"},
                                {109, e.ocorrencia},
                                {111, "120127"},
                                {117, "0000000321"},
                                {147, "100127"},
                                {153, amount(1234.56_dec, 13)},
                                {176, QByteArray(125, '0')},
                                {228, amount(0, 13)},
                                {241, amount(e.desconto, 13)},
                                {254, amount(e.pago, 13)},
                                {395, "000002"}});
    for (const auto& [position, text] : own)
        r.replace(position - 1, text.size(), text);
    return r;
}

const Banco itau{
    BancoRetorno::Itau,
    "06",
    "08",
    [] {
        return record(400, {{1, "02RETORNO01COBRANCA"},
                            {27, "123400567890"},
                            {47, "IMOBILIARIA EXEMPLO"},
                            {77, "341BANCO ITAU SA"},
                            {95, "13012701600BPI00001130127"},
                            {395, "000001"}});
    },
    [](const Evento& e) -> QByteArrayList {
        return {detalhe400(e, {{18, "123400567890"},
                               {63, "00001234"},
                               {83, "109000012345"},
                               {108, "I"},
                               {166, "3411234099"},
                               {267, amount(e.multa + e.juros, 13)},
                               {296, e.credito}})};
    },
    [] { return record(400, {{1, "9201341"}, {18, QByteArray(22, '0')}, {395, "000003"}}); },
    [](const Evento& e) { return paga(e, e.multa + e.juros, 0); },
};

const Banco bradesco{
    BancoRetorno::Bradesco,
    "06",
    "15",
    [] {
        return record(400, {{1, "02RETORNO01COBRANCA"},
                            {27, "00000000000004567890"},
                            {47, "IMOBILIARIA EXEMPLO"},
                            {77, "237BRADESCO"},
                            {95, "13012701600000"},
                            {109, "00001"},
                            {380, "130127"},
                            {395, "000001"}});
    },
    [](const Evento& e) -> QByteArrayList {
        return {detalhe400(e, {{18, "000"},
                               {21, "00090123400456789"},
                               {63, "00000000"},
                               {71, "000000012345"},
                               {105, "0009"},
                               {166, "23701234"},
                               {267, amount(e.multa + e.juros, 13)},
                               {296, e.credito}})};
    },
    [] { return record(400, {{1, "9201237"}, {18, QByteArray(22, '0')}, {395, "000003"}}); },
    [](const Evento& e) { return paga(e, 0, e.multa + e.juros); },
};

const Banco cef{
    BancoRetorno::Cef,
    "21",
    "22",
    [] {
        return record(400, {{1, "02RETORNO01COBRANCA"},
                            {27, "1234567890"},
                            {47, "IMOBILIARIA EXEMPLO"},
                            {77, "104C ECON FEDERAL"},
                            {95, "130127"},
                            {390, "00001000001"}});
    },
    [](const Evento& e) -> QByteArrayList {
        QByteArray r = detalhe400(e, {{18, "123456789011"},
                                      {57, "14000000000000321"},
                                      {107, "01"},
                                      {166, "10401234"},
                                      {189, "0031"},
                                      {267, amount(e.juros, 13)},
                                      {280, amount(e.multa, 13)},
                                      {293, "9"},
                                      {294, e.credito}});
        // Uso da empresa begins at 32 in this layout.
        r.replace(31, 25, QByteArray{e.imovel + "0110"}.leftJustified(25));
        return {r};
    },
    [] { return record(400, {{1, "9201104"}, {395, "000003"}}); },
    [](const Evento& e) { return paga(e, e.multa, e.juros); },
};

const Banco bancoDoBrasil{
    BancoRetorno::BancoDoBrasil,
    "06",
    "15",
    [] {
        return record(400, {{1, "02RETORNO01COBRANCA"},
                            {27, "1234X00056789X000000"},
                            {47, "IMOBILIARIA EXEMPLO"},
                            {77, "001BANCODOBRASIL"},
                            {95, "1301270000001"},
                            {150, "1234567"},
                            {395, "000001"}});
    },
    [](const Evento& e) -> QByteArrayList {
        QByteArray r = detalhe400(e, {{1, "7"},
                                      {2, "00"},
                                      {4, QByteArray(14, '0')},
                                      {18, "1234X00056789X1234567"},
                                      {64, "12345670000000321"},
                                      {81, "10000000   019000000000000"},
                                      {107, "17"},
                                      {166, "0011234X01"},
                                      {176, e.credito},
                                      {182, QByteArray(7, '0')},
                                      {267, amount(e.juros, 13)},
                                      {280, amount(e.multa, 13)}});
        r.replace(38, 25, QByteArray{e.imovel + "0110"}.leftJustified(25));
        return {r};
    },
    [] { return record(400, {{1, "9201001"}, {395, "000003"}}); },
    [](const Evento& e) { return paga(e, e.multa, e.juros); },
};

const Banco banrisul{
    BancoRetorno::Banrisul,
    "06",
    "15",
    [] {
        return record(400, {{1, "02RETORNO01COBRANCA"},
                            {27, "0100123456789"},
                            {47, "IMOBILIARIA EXEMPLO"},
                            {77, "041BANRISUL"},
                            {95, "130127"},
                            {395, "000001"}});
    },
    [](const Evento& e) -> QByteArrayList {
        return {detalhe400(e, {{18, "0100123456789"},
                               {31, "805076"},
                               {63, "0000012345"},
                               {108, "1"},
                               {166, "04101000"},
                               {254, amount(e.pago - e.juros, 13)},
                               {267, amount(e.juros, 13)},
                               {280, amount(e.multa, 13)},
                               {296, e.credito},
                               {343, "13"}})};
    },
    [] { return record(400, {{1, "9"}, {18, QByteArray(22, '0')}, {395, "000003"}}); },
    [](const Evento& e) { return paga(e, e.multa, e.juros); },
};

const Banco sicoob{
    BancoRetorno::Sicoob,
    "06",
    "15",
    [] {
        return record(400, {{1, "02RETORNO01COBRAN\xC7"
                                "A"},
                            {27, "43270001234560000123"},
                            {47, "IMOBILIARIA EXEMPLO"},
                            {77, "756 - BANCOOB S/A"},
                            {95, "1301270000001"},
                            {395, "000001"}});
    },
    [](const Evento& e) -> QByteArrayList {
        return {detalhe400(e, {{18, "4327000012345X000000"},
                               {63, "000000012345"},
                               {75, "01000000DM 000000000000"},
                               {96, "0000000000"},
                               {107, "01"},
                               {166, "75643270"},
                               {176, e.credito},
                               {182, "0000150"},
                               {267, amount(e.juros, 13)},
                               {280, amount(e.multa, 13)}})};
    },
    [] { return record(400, {{1, "902756"}, {156, "1301202700000001"}, {395, "000003"}}); },
    [](const Evento& e) { return paga(e, e.multa, e.juros); },
};

/// Both CNAB-240 banks send segment T, for the slip, then segment U, for its amounts.
Banco cnab240(BancoRetorno banco, const QByteArray& codigo, int usoDaEmpresa, int vencimento) {
    const auto cabecalho = [codigo] {
        return lines(
                   {record(240, {{1, codigo + "00000"},
                                 {18, "212345678000199"},
                                 {73, "IMOBILIARIA EXEMPLO"},
                                 {103, "BANCO"},
                                 {143, "2130120271010100000010400000"}}),
                    record(240, {{1, codigo + "00011T01  040 2012345678000199"}, {184, "0000000113012027"}})})
            .chopped(2);
    };
    const auto detalhe = [=](const Evento& e) -> QByteArrayList {
        QByteArray t = record(240, {{1, codigo + "0001300001T " + e.ocorrencia},
                                    {18, "12340000123456789"},
                                    {usoDaEmpresa, e.imovel + "0110"},
                                    {vencimento, "10012027"},
                                    {vencimento + 8, amount(1234.56_dec, 15)},
                                    {133, "1"}});
        const QByteArray credito =
            e.credito.isEmpty() ? e.credito : e.credito.left(4) + "20" + e.credito.mid(4);
        const QByteArray u = record(240, {{1, codigo + "0001300002U " + e.ocorrencia},
                                          {18, amount(e.multa + e.juros, 15)},
                                          {33, amount(e.desconto, 15)},
                                          {48, amount(0, 15)},
                                          {63, amount(0, 15)},
                                          {78, amount(e.pago, 15)},
                                          {93, amount(e.pago - 1.50_dec, 15)},
                                          {108, amount(0, 30)},
                                          {138, "12012027"},
                                          {146, credito.leftJustified(8, ' ')}});
        return {t, u};
    };
    const auto trailer = [codigo] {
        return lines({record(240, {{1, codigo + "00015"}, {18, "000004"}}),
                      record(240, {{1, codigo + "99999"}, {18, "000001000006"}})})
            .chopped(2);
    };
    return {banco,
            "06",
            "",
            cabecalho,
            detalhe,
            trailer,
            [](const Evento& e) { return paga(e, e.multa + e.juros, 0); }};
}

const Banco santander = cnab240(BancoRetorno::Santander, "033", 101, 70);
const Banco sicoob240 = cnab240(BancoRetorno::Sicoob, "756", 106, 74);

const Banco* const bancos[] = {&itau,          &bradesco, &santander, &cef,
                               &bancoDoBrasil, &banrisul, &sicoob,    &sicoob240};

const Date hoje{13, 1, 2027};

QString nomeDe(const Banco& b) {
    return bancosDeRetorno().at(static_cast<int>(b.banco) - 1) + (&b == &sicoob240 ? " 240" : "");
}

QString recusaDe(const QByteArray& arquivo, BancoRetorno banco) {
    try {
        leRetorno(arquivo, banco, hoje);
    } catch (const Error& error) {
        return error.text();
    }
    return {};
}

TEST(Retorno, FilesWrittenFromTheManualsAreReadWhole) {
    for (const Banco* b : bancos) {
        SCOPED_TRACE(qPrintable(nomeDe(*b)));
        for (const QByteArray& line : QByteArrayList{b->arquivo("02").split('\n')})
            if (!line.isEmpty())
                EXPECT_EQ(line.size(), b->banco == BancoRetorno::Santander || b == &sicoob240 ? 241 : 401);

        const Evento pagamento{b->liquidacao}, semDinheiro{b->liquidacao, "120127", 0, 0, 0};
        const Retorno lido =
            leRetorno(b->arquivo({pagamento, Evento{"02", "000000", 0}, semDinheiro}), b->banco, hoje);
        EXPECT_EQ(lido.detalhes, 3);
        EXPECT_THAT(lido.liquidacoes, ElementsAre(b->esperado(pagamento)));
        // A settlement that gives no credit date is paid on the day of the event in the bank.
        EXPECT_THAT(leRetorno(b->arquivo({Evento{b->liquidacao, ""}}), b->banco, hoje).liquidacoes,
                    ElementsAre(b->esperado(pagamento)));

        if (!b->cartorio.isEmpty()) {
            const Evento emCartorio{b->cartorio};
            EXPECT_THAT(leRetorno(b->arquivo({emCartorio}), b->banco, hoje).liquidacoes,
                        ElementsAre(b->esperado(emCartorio)));
        }
    }
}

TEST(Retorno, OnlyTheManualsSettlementsSettle) {
    const std::vector<std::pair<const Banco*, std::set<int>>> liquidacoes{{&itau, {6, 7, 8, 10}},
                                                                          {&bradesco, {6, 15, 17}},
                                                                          {&santander, {6, 17}},
                                                                          {&cef, {21, 22}},
                                                                          {&bancoDoBrasil, {5, 6, 7, 8, 15}},
                                                                          {&banrisul, {4, 6, 7, 8, 15}},
                                                                          {&sicoob, {5, 6, 15}},
                                                                          {&sicoob240, {6, 17}}};
    for (const auto& [b, codigos] : liquidacoes) {
        SCOPED_TRACE(qPrintable(nomeDe(*b)));
        for (int codigo = 0; codigo < 100; ++codigo) {
            const QByteArray ocorrencia = QByteArray::number(codigo).rightJustified(2, '0');
            EXPECT_EQ(leRetorno(b->arquivo(ocorrencia), b->banco, hoje).liquidacoes.size(),
                      codigos.count(codigo))
                << codigo;
        }
    }
}

TEST(Retorno, ADamagedOrForeignFileIsRefusedAndSaysWhere) {
    QByteArray binary;
    for (int i = 0; i < 2000; ++i)
        binary += static_cast<char>(i * i / 7);
    for (const Banco* b : bancos) {
        SCOPED_TRACE(qPrintable(nomeDe(*b)));
        const int width = b->arquivo("06").indexOf('\r');
        const QByteArray sound = b->arquivo({Evento{"02"}, Evento{"06"}});
        const QByteArrayList records = sound.split('\n');
        const int detail = static_cast<int>(records.size()) - (width == 240 ? 4 : 3);
        const QString linha = QString{"Linha %1: "}.arg(detail + 1);
        const auto changed = [&](const QByteArray& record) {
            QByteArrayList copy = records;
            copy[detail] = record;
            return copy.join('\n');
        };
        const QByteArray& last = records[detail];

        EXPECT_THAT(recusaDe(changed(last.left(width - 1) + "\r"), b->banco).toStdString(),
                    HasSubstr(QString{linha + "tem %1 caracteres"}.arg(width - 1).toStdString()));
        EXPECT_THAT(recusaDe(changed(last.left(width) + " \r"), b->banco).toStdString(),
                    HasSubstr(linha.toStdString()));
        EXPECT_THAT(
            recusaDe(sound.left(sound.lastIndexOf("\r\n", sound.size() - 3) + 2), b->banco).toStdString(),
            HasSubstr("falta o registro final"));
        EXPECT_THAT(recusaDe(b->arquivo({Evento{b->liquidacao, "311227"}}), b->banco).toStdString(),
                    HasSubstr("posterior à data do arquivo"));
        EXPECT_THAT(recusaDe(b->arquivo({Evento{b->liquidacao, "310227"}}), b->banco).toStdString(),
                    HasSubstr("não é uma data"));
        EXPECT_THAT(recusaDe(binary, b->banco).toStdString(), HasSubstr("não é de texto"));
        for (const QByteArray& empty : {QByteArray{}, QByteArray{"\r\n"}})
            EXPECT_THAT(recusaDe(empty, b->banco).toStdString(), HasSubstr("vazio"));
        EXPECT_THAT(recusaDe("\xFF\xFE" + sound, b->banco).toStdString(), HasSubstr("UTF-16"));

        const BancoRetorno outro = b == &itau ? BancoRetorno::Bradesco : BancoRetorno::Itau;
        EXPECT_THAT(recusaDe(sound, outro).toStdString(), HasSubstr("Linha 1: "));
    }
    QByteArray remessa = bradesco.arquivo("06");
    remessa[1] = '1';
    EXPECT_THAT(recusaDe(remessa, BancoRetorno::Bradesco).toStdString(), HasSubstr("não é o cabeçalho"));
}

TEST(Retorno, AFileEndsAndIsEncodedAsItsBankWritesIt) {
    for (const Banco* b : bancos) {
        SCOPED_TRACE(qPrintable(nomeDe(*b)));
        const QByteArray arquivo = b->arquivo(b->liquidacao);
        for (const QByteArray& sound : {arquivo + "\x1A", arquivo.chopped(2) + "\x1A", arquivo + "\r\n"})
            EXPECT_EQ(leRetorno(sound, b->banco, hoje).liquidacoes.size(), 1);

        const QString texto = cp1252::decode(arquivo);
        const QByteArray utf16{reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2};
        EXPECT_THAT(recusaDe(utf16, b->banco).toStdString(), HasSubstr("UTF-16"));
    }
    // Sicoob's header says "COBRANÇA", whose cedilla takes two bytes in UTF-8.
    const QByteArray utf8 = sicoob.arquivo(sicoob.liquidacao).replace("\xC7", "\xC3\x87");
    EXPECT_EQ(leRetorno(utf8, BancoRetorno::Sicoob, hoje).liquidacoes.size(), 1);
}

TEST(Retorno, TheCaixasHeaderAloneSaysThatThereWasNothing) {
    QByteArray vazio = cef.cabecalho();
    vazio.replace(100, 35, "Nao houve Retorno na Data Indicada ");
    EXPECT_EQ(leRetorno(vazio + "\r\n", BancoRetorno::Cef, hoje).detalhes, 0);
    EXPECT_THAT(recusaDe(cef.cabecalho() + "\r\n", BancoRetorno::Cef).toStdString(),
                HasSubstr("falta o registro"));
}

TEST(Retorno, CnabSegmentsMustComeInPairs) {
    const QByteArrayList records = santander.arquivo("06").split('\n');
    QByteArrayList semT = records;
    semT.removeAt(2);
    EXPECT_THAT(recusaDe(semT.join('\n'), BancoRetorno::Santander).toStdString(),
                HasSubstr("Linha 3: o segmento U"));
    QByteArrayList semU = records;
    semU.removeAt(3);
    EXPECT_THAT(recusaDe(semU.join('\n'), BancoRetorno::Santander).toStdString(),
                HasSubstr("falta o segmento U"));
}

class ProcessaRetornoTest : public AgenciaTest {
protected:
    ContaDoRetorno run(const Banco& banco, const QByteArray& file) {
        writeFile(path, file);
        return ProcessaRetornoCNAB(store, {path, banco.banco}, progress);
    }

    const QString path = sandbox.path("retorno.ret");
    const FixedClock clock{hoje};
};

TEST_F(ProcessaRetornoTest, APaymentSettlesTheChargeWithWhatWasPaid) {
    for (const Banco* b : bancos) {
        SCOPED_TRACE(qPrintable(nomeDe(*b)));
        Inadimplente aberta = cobranca(321, vencimento);
        aberta.data_pagamento = {};
        aberta.valor_pago = aberta.multa = aberta.correcao_monetaria = aberta.desconto = 0;
        store.update(aberta);

        const Evento pagamento{b->liquidacao};
        const ContaDoRetorno conta =
            run(*b, b->arquivo({Evento{"02"}, Evento{b->liquidacao, "120127", 0, 0, 0}, pagamento,
                                Evento{b->liquidacao, "110127", 1.00_dec, 0, 0, 0, "00999"}, pagamento}));
        EXPECT_EQ(conta.lidas, 5);
        EXPECT_EQ(conta.baixadas, 1);
        EXPECT_EQ(conta.jaBaixadas, 1);
        EXPECT_EQ(conta.passadas, 2);
        EXPECT_THAT(conta.naoEncontradas, ElementsAre(Recibo{999, vencimento}));

        const Liquidacao esperada = b->esperado(pagamento);
        const Inadimplente baixada = cobranca(321, vencimento);
        EXPECT_EQ(baixada.data_pagamento, Date(12, 1, 2027));
        EXPECT_EQ(baixada.valor_pago, esperada.pago);
        EXPECT_EQ(baixada.multa, esperada.multa);
        EXPECT_EQ(baixada.correcao_monetaria, esperada.juros);
        EXPECT_EQ(baixada.desconto, esperada.desconto);
        EXPECT_TRUE(isPagamentoAceito(baixada)) << "paid less fine and interest is not the slip";
        EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, Date(12, 1, 2027));
    }
}

TEST_F(ProcessaRetornoTest, AChargeSettledAlreadyOrInAClosedMonthKeepsItsSettlement) {
    incluiCobranca(322, vencimento);
    Lancamento aluguel = store.find(BAL::chave_03, 322).value();
    store.set(aluguel, BAL::codigocliente, 7);
    Inadimplente porMao = cobranca(321, vencimento);
    porMao.data_pagamento = Date{11, 1, 2027};
    porMao.valor_pago = 1234.56_dec;
    GravaBaixaRecibos(store, porMao);
    Fecha fechado = novoFechamento();
    fechado.empresa = 7;
    fechado.periodo = "012027";
    gravaFechamento(store, fechado);

    QByteArray arquivo = bradesco.arquivo({Evento{"06"}, Evento{"06", "120127", 1.00_dec, 0, 0, 0, "00322"}});
    const ContaDoRetorno conta = run(bradesco, arquivo);
    EXPECT_EQ(conta.jaBaixadas, 1);
    EXPECT_EQ(conta.baixadas, 0);
    EXPECT_THAT(conta.emMesFechado, ElementsAre(Recibo{322, vencimento}));
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date(11, 1, 2027));
    EXPECT_EQ(cobranca(321, vencimento).valor_pago, 1234.56_dec);
    EXPECT_EQ(cobranca(322, vencimento).data_pagamento, Date{});
    EXPECT_THAT(conta.texto().join('\n').toStdString(),
                HasSubstr("Em mês fechado, nada alterado: 1\n    Imóvel 000322, vencimento 10/01/2027"));
}

TEST_F(ProcessaRetornoTest, ATitleThatTheBankNeverRegisteredIsListedAsNotFound) {
    // Bradesco's payment of such a title fills only the fields that its manual marks: no property, no due
    // date.
    QByteArray arquivo =
        bradesco.arquivo({Evento{"17", "120127", 1234.56_dec, 0, 0, 0, "     "}, Evento{"06"}});
    arquivo.replace(402 + 146, 6, "000000");
    const ContaDoRetorno conta = run(bradesco, arquivo);
    EXPECT_EQ(conta.baixadas, 1);
    EXPECT_THAT(conta.naoEncontradas, ElementsAre(Recibo{0, {}}));
    EXPECT_THAT(conta.texto(), testing::Contains("    Imóvel 000000, sem vencimento"));
}

TEST_F(ProcessaRetornoTest, ARefusedFileWritesNothing) {
    QByteArray arquivo = bradesco.arquivo({Evento{"06"}, Evento{"06", "120127", 1.00_dec, 0, 0, 0, "00322"}});
    arquivo.chop(5);
    EXPECT_THAT(errorOf([&] { run(bradesco, arquivo); }).text().toStdString(), HasSubstr("Linha 4: tem 397"));
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date{});
}

TEST_F(ProcessaRetornoTest, TheAccountOfAFileWithoutPaymentsSaysSo) {
    EXPECT_THAT(run(bradesco, bradesco.arquivo(std::vector<Evento>{})).texto(),
                ElementsAre("O arquivo não traz nenhum título: não há pagamentos a baixar."));
    EXPECT_THAT(run(bradesco, bradesco.arquivo("02")).texto(),
                ElementsAre("Linhas de detalhe lidas: 1", "Baixadas agora: 0", "Já estavam baixadas: 0",
                            "Passadas por não serem pagamentos: 1", "O arquivo não traz nenhum pagamento."));
}

TEST_F(ProcessaRetornoTest, AFileThatCannotBeReadIsAWarningAndIsNotCreated) {
    for (const QString& name : {QString{}, path, sandbox.path("data")})
        EXPECT_EQ(errorOf([&] { ProcessaRetornoCNAB(store, {name}, progress); }).warning().number, 26);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ProcessaRetornoTest, AFailedSettlementUndoesTheWholeRun) {
    // A month's file of a large agency, whose last settlement fails.
    std::vector<Evento> pagamentos{Evento{"06"}};
    {
        Transaction transaction{store};
        for (int imovel = 1000; imovel < 1600; ++imovel) {
            incluiCobranca(imovel, vencimento);
            pagamentos.push_back(
                {"06", "120127", 1234.56_dec, 0, 0, 0, QByteArray::number(imovel).rightJustified(5, '0')});
        }
        transaction.commit();
    }
    database.observe(BAL::table, [writes = std::ssize(pagamentos)](Store&, const Change&) mutable {
        if (--writes == 0)
            throw Error{Fault::System, "Disco cheio"};
    });
    EXPECT_EQ(errorOf([&] { run(bradesco, bradesco.arquivo(pagamentos)); }).text(),
              "Erro na transação - Disco cheio");
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date{});
    EXPECT_EQ(cobranca(321, vencimento).valor_pago, 0);
    EXPECT_EQ(cobranca(1000, vencimento).data_pagamento, Date{});
}

class JanelaDoRetorno : public AgenciaTest {
protected:
    QStringList conta() const {
        const auto* model = clerk.window().widget().findChild<QListView*>()->model();
        QStringList lines;
        for (int row = 0; row < model->rowCount(); ++row)
            lines << model->index(row, 0).data().toString();
        return lines;
    }

    const FixedClock clock{hoje};
};

TEST_F(JanelaDoRetorno, ReadsTheChosenFileAndGivesAnAccount) {
    clerk.start(BaixaArquivoRetornoCNAB400).press("OK").answer("Erro de Carga de Arquivo");

    const QString arquivo = sandbox.path("data/cb1201.ret");
    writeFile(arquivo, santander.arquivo({Evento{"06"}, Evento{"06", "120127", 1.00_dec, 0, 0, 0, "00999"}}));
    clerk.start(BaixaArquivoRetornoCNAB400).pressBeside("Arquivo a importar").chooseFile(arquivo);
    clerk.choose("Selecione o banco", "SANTANDER").press("OK");
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date(12, 1, 2027));
    EXPECT_THAT(conta(), testing::Contains("    Imóvel 000999, vencimento 10/01/2027"));
    clerk.press("Saída");

    writeFile(arquivo, santander.arquivo("06").replace("0330000", "2370000"));
    clerk.start(BaixaArquivoRetornoCNAB400).choose("Selecione o banco", "SANTANDER").press("OK");
    clerk.answer("Linha 1: não é o cabeçalho de um arquivo retorno do banco SANTANDER (033).");

    EXPECT_EQ(clerk.start(BaixaArquivoRetornoCNAB400).text("Arquivo a importar"), arquivo);
    EXPECT_EQ(clerk.text("Selecione o banco"), "ITAÚ");
}

} // namespace
} // namespace varenso
