#include "bank/agencia_test.h"
#include "bank/rules/processa_retorno_cnab.h"
#include "bank/windows/baixa_arquivo_retorno_cnab400.h"
#include "base/clock.h"
#include "base/code_page.h"
#include "billing/rules/fechamento_mes.h"
#include "billing/rules/pesquisa_baixas.h"
#include "billing/rules/recibos.h"

#include <QListView>

#include <set>

namespace varenso {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Fields = std::initializer_list<std::pair<int, QByteArray>>;

} // namespace

void PrintTo(const Liquidacao& l, std::ostream* os) {
    *os << "{" << (l.movimento == Movimento::Estorno ? "estorno" : "pagamento") << " " << l.imovel << " "
        << l.vencimento.toString().toStdString() << " crédito " << l.credito.toString().toStdString()
        << " pago " << l.pago.toString().toStdString() << " multa " << l.multa.toString().toStdString()
        << " juros " << l.juros.toString().toStdString() << " desconto "
        << l.desconto.toString().toStdString() << " creditado " << l.creditado.toString().toStdString()
        << " tarifa " << l.tarifa.toString().toStdString() << (l.tarifaEmAberto ? " em aberto" : "")
        << " lido " << l.lido.toString().toStdString() << " menor " << l.menor.toString().toStdString()
        << " leitura \"" << l.leitura.toStdString() << "\"}";
}

namespace {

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
    QByteArray vencimento = "100127";
    /// The day of the event in the bank: of a payment, the day that it was made.
    QByteArray dia = "120127";
    /// The bank's fee, which it keeps out of the credit.
    Decimal tarifa = 0;
};

/// DDMMYY as DDMMYYYY, as CNAB-240 writes its dates.
QByteArray ddmmaaaa(const QByteArray& ddmmaa) {
    return ddmmaa.isEmpty() ? ddmmaa : ddmmaa.left(4) + "20" + ddmmaa.mid(4);
}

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
    /// The occurrences that undo a payment.
    QByteArrayList estornos = {};
    /// Where a payment without a credit date is credited: on the day of the event in the bank.
    Date semCredito{12, 1, 2027};

    QByteArray arquivo(const std::vector<Evento>& eventos) const {
        QByteArrayList records{cabecalho()};
        for (const Evento& evento : eventos)
            records += detalhe(evento);
        records += trailer();
        return lines(records);
    }
    QByteArray arquivo(const QByteArray& ocorrencia) const { return arquivo({Evento{ocorrencia}}); }
};

/// What a payment reads as: the payer's amount, as far as the line gives it, and the bank's paid field as it
/// stands.
Liquidacao paga(const Evento& e, Decimal multa, Decimal juros, Decimal pago, Decimal lido) {
    Liquidacao l{Movimento::Pagamento, 321, {10, 1, 2027}, {12, 1, 2027}, pago, multa, juros, e.desconto};
    l.creditado = e.pago - e.tarifa;
    l.tarifa = e.tarifa;
    l.lido = lido;
    return l;
}

/// A payment whose paid field is what the payer paid, and whose credit the manual gives apart.
Liquidacao paga(const Evento& e, Decimal multa, Decimal juros) {
    return paga(e, multa, juros, e.pago, e.pago);
}

/// The common fields of the CNAB-400 detail of the banks that follow the standard closely.
QByteArray detalhe400(const Evento& e, Fields own) {
    QByteArray r = record(400, {{1, "1"},
                                {2, "02"},
                                {4, "12345678000199"},
                                {38, e.imovel + "0110"},
                                {109, e.ocorrencia},
                                {111, e.dia},
                                {117, "0000000321"},
                                {147, e.vencimento},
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
                            {27, "123400678901"},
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
                               {176, amount(e.tarifa, 13)},
                               {254, amount(e.pago - e.tarifa, 13)},
                               {267, amount(e.multa + e.juros, 13)},
                               {296, e.credito}})};
    },
    [] { return record(400, {{1, "9201341"}, {18, QByteArray(22, '0')}, {395, "000003"}}); },
    // What it posted to the account, which may be net of the fee.
    [](const Evento& e) {
        Liquidacao l = paga(e, e.multa + e.juros, 0, e.pago - e.tarifa, e.pago - e.tarifa);
        l.tarifaEmAberto = true;
        return l;
    },
    {"69"},
    {13, 1, 2027},
};

const Banco bradesco{
    BancoRetorno::Bradesco,
    "06",
    "15",
    [] {
        return record(400, {{1, "02RETORNO01COBRANCA"},
                            {27, "00000000000000765432"},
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
    [](const Evento& e) {
        Liquidacao l = paga(e, 0, e.multa + e.juros);
        l.creditado = e.pago;
        l.tarifa = 0;
        return l;
    },
    {"22", "40"},
};

const Banco cef{
    BancoRetorno::Cef,
    "21",
    "22",
    [] {
        return record(400, {{1, "02RETORNO01COBRANCA"},
                            {27, "1234765432"},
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
                                      {176, amount(e.tarifa, 13)},
                                      {189, "0031"},
                                      {254, amount(e.pago - e.juros - e.multa, 13)},
                                      {267, amount(e.juros, 13)},
                                      {280, amount(e.multa, 13)},
                                      {293, "9"},
                                      {294, e.credito}});
        // Uso da empresa begins at 32 in this layout.
        r.replace(31, 25, QByteArray{e.imovel + "0110"}.leftJustified(25));
        return {r};
    },
    [] { return record(400, {{1, "9201104"}, {395, "000003"}}); },
    // The principal alone, with interest and fine beside it; the fee is debited on a day of its own.
    [](const Evento& e) {
        Liquidacao l = paga(e, e.multa, e.juros, e.pago, e.pago - e.juros - e.multa);
        l.creditado = e.pago;
        return l;
    },
    {"33"},
};

const Banco bancoDoBrasil{
    BancoRetorno::BancoDoBrasil,
    "06",
    "15",
    [] {
        return record(400, {{1, "02RETORNO01COBRANCA"},
                            {27, "1234X00067890X000000"},
                            {47, "IMOBILIARIA EXEMPLO"},
                            {77, "001BANCODOBRASIL"},
                            {95, "1301270000001"},
                            {150, "0765432"},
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
                                      {182, amount(e.tarifa, 7)},
                                      {267, amount(e.juros, 13)},
                                      {280, amount(e.multa, 13)},
                                      {306, amount(e.pago - e.tarifa, 13)}});
        r.replace(38, 25, QByteArray{e.imovel + "0110"}.leftJustified(25));
        return {r};
    },
    [] { return record(400, {{1, "9201001"}, {395, "000003"}}); },
    [](const Evento& e) { return paga(e, e.multa, e.juros); },
    {"44"},
};

const Banco banrisul{
    BancoRetorno::Banrisul,
    "06",
    "15",
    [] {
        return record(400, {{1, "02RETORNO01COBRANCA"},
                            {27, "1234000067890"},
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
                               {176, amount(e.tarifa, 13)},
                               {254, amount(e.pago - e.tarifa, 13)},
                               {267, amount(e.juros, 13)},
                               {280, amount(e.multa, 13)},
                               {296, e.credito},
                               {343, "13"}})};
    },
    [] { return record(400, {{1, "9"}, {18, QByteArray(22, '0')}, {395, "000003"}}); },
    // The file is of type 5, the default of shared and distributed collection: with the interest, net of
    // the fee. Where that accounts for the title to the cent and the standard type 1 does not, the line is
    // read as type 5; else as type 1, with the interest apart and the fee, as far as the slip asks, open.
    [](const Evento& e) {
        const Decimal lido = e.pago - e.tarifa, tipo1 = lido + e.juros;
        const auto fecha = [&](Decimal pago) { return pago - e.multa - e.juros + e.desconto == 1234.56_dec; };
        if (tipo1 != e.pago && fecha(e.pago) && !fecha(tipo1)) {
            Liquidacao l = paga(e, e.multa, e.juros, e.pago, lido);
            l.leitura = "valor pago lido como do tipo 5: com os juros, sem a tarifa";
            return l;
        }
        Liquidacao l = paga(e, e.multa, e.juros, tipo1, lido);
        l.creditado = tipo1;
        l.tarifaEmAberto = !fecha(tipo1);
        if (tipo1 != e.pago && (fecha(tipo1) || e.juros != 0))
            l.leitura = "valor pago lido como do tipo 1: juros à parte";
        return l;
    },
};

const Banco sicoob{
    BancoRetorno::Sicoob,
    "06",
    "15",
    [] {
        return record(400, {{1, "02RETORNO01COBRAN\xC7"
                                "A"},
                            {27, "12340000678900000123"},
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
                               {182, amount(e.tarifa, 7)},
                               {267, amount(e.juros, 13)},
                               {280, amount(e.multa, 13)},
                               {306, amount(e.pago - e.tarifa, 13)}})};
    },
    [] { return record(400, {{1, "902756"}, {156, "1301202700000001"}, {395, "000003"}}); },
    [](const Evento& e) { return paga(e, e.multa, e.juros); },
};

/// Both CNAB-240 banks send segment T, for the slip, then segment U, for its amounts.
/// Each header names the beneficiary in its own fields.
Banco cnab240(BancoRetorno banco, const QByteArray& codigo, int usoDaEmpresa, int vencimento, int tarifa,
              const std::vector<std::pair<int, QByteArray>>& beneficiario, const QByteArrayList& estornos,
              const std::vector<std::pair<int, QByteArray>>& lote,
              const std::vector<std::pair<int, QByteArray>>& fim) {
    const auto cabecalho = [=] {
        QByteArray header = record(240, {{1, codigo + "00000"},
                                         {18, "212345678000199"},
                                         {73, "IMOBILIARIA EXEMPLO"},
                                         {103, "BANCO"},
                                         {143, "2130120271010100000010400000"}});
        for (const auto& [position, text] : beneficiario)
            header.replace(position - 1, text.size(), text);
        return lines({header,
                      [&] {
                          QByteArray header = record(240, {{1, codigo + "00011T01  040 2012345678000199"},
                                                           {184, "0000000113012027"}});
                          for (const auto& [position, text] : lote)
                              header.replace(position - 1, text.size(), text);
                          return header;
                      }()})
            .chopped(2);
    };
    const auto detalhe = [=](const Evento& e) -> QByteArrayList {
        QByteArray t =
            record(240, {{1, codigo + "0001300001T " + e.ocorrencia},
                         {18, "12340000123456789"},
                         {usoDaEmpresa, e.imovel + "0110"},
                         {vencimento, e.vencimento.size() == 6 ? ddmmaaaa(e.vencimento) : e.vencimento},
                         {vencimento + 8, amount(1234.56_dec, 15)},
                         {133, "1"},
                         {194, QByteArray(25, '0')}});
        t.replace(tarifa - 1, 15, amount(e.tarifa, 15));
        const QByteArray u = record(240, {{1, codigo + "0001300002U " + e.ocorrencia},
                                          {18, amount(e.multa + e.juros, 15)},
                                          {33, amount(e.desconto, 15)},
                                          {48, amount(0, 15)},
                                          {63, amount(0, 15)},
                                          {78, amount(e.pago, 15)},
                                          {93, amount(e.pago - e.tarifa, 15)},
                                          {108, amount(0, 30)},
                                          {138, ddmmaaaa(e.dia)},
                                          {146, ddmmaaaa(e.credito).leftJustified(8, ' ')},
                                          {154, QByteArray(27, '0')},
                                          // Sicoob names itself as the correspondent bank; Santander
                                          // fills the field only in files between banks.
                                          {211, banco == BancoRetorno::Sicoob ? codigo : QByteArray{}}});
        return {t, u};
    };
    const auto trailer = [codigo, fim] {
        QByteArray final = record(240, {{1, codigo + "99999"}, {18, "000001000006"}});
        for (const auto& [position, text] : fim)
            final.replace(position - 1, text.size(), text);
        return lines({record(240, {{1, codigo + "00015"}, {18, "000004"}, {24, QByteArray(92, '0')}}), final})
            .chopped(2);
    };
    return {banco,
            "06",
            "",
            cabecalho,
            detalhe,
            trailer,
            [](const Evento& e) { return paga(e, e.multa + e.juros, 0); },
            estornos};
}

const Banco santander = cnab240(BancoRetorno::Santander, "033", 101, 70, 194,
                                {{33, "12345000067890"}, {53, "000765432"}}, {}, {}, {});
const Banco sicoob240 = cnab240(BancoRetorno::Sicoob, "756", 106, 74, 199,
                                {{53, "012340"}, {59, "0000000678901"}, {167, "00000"}}, {"44"},
                                {{200, "13012027"}}, {{30, "000000"}});

/// Sicoob's manual, which its layout workbook contradicts: the header names the company by its cooperative
/// and code, and the credit date is at 296-301.
const Banco sicoobManual{
    BancoRetorno::Sicoob,
    "06",
    "15",
    [] {
        return record(400, {{1, "02RETORNO01COBRANCA"},
                            {27, "00000000012340067890"},
                            {47, "IMOBILIARIA EXEMPLO"},
                            {77, "756BANCOOB"},
                            {95, "130127"},
                            {395, "000001"}});
    },
    [](const Evento& e) -> QByteArrayList {
        return {detalhe400(e, {{18, "000"},
                               {21, "0000001234"},
                               {31, "0067890"},
                               {63, "00000000"},
                               {71, "000000012345"},
                               {108, "9"},
                               {166, "756"},
                               {176, QByteArray(13, '0')},
                               {267, amount(e.juros, 13)},
                               {280, amount(e.multa, 13)},
                               {296, e.credito}})};
    },
    [] { return record(400, {{1, "9"}, {395, "000003"}}); },
    [](const Evento& e) {
        Liquidacao l = paga(e, e.multa, e.juros);
        l.creditado = e.pago;
        l.tarifa = 0;
        return l;
    },
    {"22"},
};

const Banco* const bancos[] = {&itau,     &bradesco, &santander, &cef,         &bancoDoBrasil,
                               &banrisul, &sicoob,   &sicoob240, &sicoobManual};

const Date hoje{13, 1, 2027};

QString nomeDe(const Banco& b) {
    return bancosDeRetorno().at(static_cast<int>(b.banco) - 1) + (&b == &sicoob240      ? " 240"
                                                                  : &b == &sicoobManual ? " do manual"
                                                                                        : "");
}

const QString codigos[] = {"341", "237", "033", "104", "001", "041", "756"};

/// The agency of the test fixture, at the bank of the file.
Beneficiario beneficiario(BancoRetorno banco) {
    // Sicoob's client code is typed as the account.
    return {codigos[static_cast<int>(banco) - 1], "1234", "67890",
            banco == BancoRetorno::Sicoob ? "67890" : "765432"};
}

/// What the file says, without the lines and the codes that say it.
std::vector<Liquidacao> le(const QByteArray& arquivo, BancoRetorno banco,
                           const Beneficiario& quem = {"", "", "", ""}) {
    auto liquidacoes =
        leRetorno(arquivo, banco, quem.banco.isEmpty() ? beneficiario(banco) : quem).liquidacoes;
    for (Liquidacao& l : liquidacoes) {
        l.linha = l.ocorrencia = 0;
        l.antigo = {};
        l.nossoNumero = {};
    }
    return liquidacoes;
}

/// Banrisul's manual gives its return trailer no bank code, nor does Sicoob's manual.
bool trailerSemCodigo(const Banco& b) {
    return &b == &banrisul || &b == &sicoobManual;
}

QString recusaDe(const QByteArray& arquivo, BancoRetorno banco, const Beneficiario& quem = {"", "", "", ""}) {
    try {
        le(arquivo, banco, quem);
    } catch (const Error& error) {
        return error.text();
    }
    return {};
}

/// Itaú's file of a reversal with the optional record of the returned cheque after its detail, with zeros
/// where the due date goes.
QByteArray comCheque(const QByteArray& arquivo) {
    QByteArrayList records = arquivo.split('\n');
    records.insert(2, record(400, {{1, "102"},
                                   {38, "003210110"},
                                   {109, "69" + records[1].mid(110, 6)},
                                   {147, QByteArray(6, '0')},
                                   {153, amount(1234.56_dec, 13)},
                                   {176, QByteArray(78, '0')},
                                   {254, amount(1245.90_dec, 13)},
                                   {378, "11"},
                                   {395, "000003"}}) +
                          "\r");
    return records.join('\n');
}

TEST(Retorno, FilesWrittenFromTheManualsAreReadWhole) {
    for (const Banco* b : bancos) {
        SCOPED_TRACE(qPrintable(nomeDe(*b)));
        for (const QByteArray& line : QByteArrayList{b->arquivo("02").split('\n')})
            if (!line.isEmpty())
                EXPECT_EQ(line.size(), b->banco == BancoRetorno::Santander || b == &sicoob240 ? 241 : 401);

        const Evento pagamento{b->liquidacao}, semDinheiro{b->liquidacao, "120127", 0, 0, 0};
        const Retorno lido = leRetorno(b->arquivo({pagamento, Evento{"02", "000000", 0}, semDinheiro}),
                                       b->banco, beneficiario(b->banco));
        EXPECT_EQ(lido.detalhes, 3);
        ASSERT_EQ(lido.liquidacoes.size(), 1);
        EXPECT_EQ(lido.liquidacoes[0].linha, b == &santander || b == &sicoob240 ? 4 : 2);
        EXPECT_THAT(le(b->arquivo({pagamento, Evento{"02", "000000", 0}, semDinheiro}), b->banco),
                    ElementsAre(b->esperado(pagamento)));
        // A settlement that gives no credit date is paid on the day of the event in the bank, or where the
        // header gives one, on that.
        Liquidacao semCredito = b->esperado(pagamento);
        semCredito.credito = b->semCredito;
        EXPECT_THAT(le(b->arquivo({Evento{b->liquidacao, ""}}), b->banco), ElementsAre(semCredito));

        if (!b->cartorio.isEmpty()) {
            const Evento emCartorio{b->cartorio};
            EXPECT_THAT(le(b->arquivo({emCartorio}), b->banco), ElementsAre(b->esperado(emCartorio)));
        }

        // What the bank credited and its fee, where its manual gives them.
        Evento comTarifa{b->liquidacao};
        comTarifa.tarifa = 3.90_dec;
        EXPECT_THAT(le(b->arquivo({comTarifa}), b->banco), ElementsAre(b->esperado(comTarifa)));
    }
}

TEST(Retorno, AFileWhoseTitlesAreOfALayoutNotReadIsRefusedNotReadAsEmpty) {
    // The records of the titles, in CNAB-240 their segments, changed into another type.
    const auto comTipo = [](const Banco& b, char de, char para) {
        QByteArrayList records =
            b.arquivo(std::vector<Evento>{Evento{b.liquidacao}, Evento{"02"}}).split('\n');
        for (QByteArray& r : records) {
            const int posicao = r.size() >= 400 ? 0 : 13;
            if (r.size() > posicao && r[posicao] == de && (posicao == 0 || r[7] == '3'))
                r[posicao] = para;
        }
        return records.join('\n');
    };
    // Banco do Brasil's agreements of six digits send their titles in records of type 1.
    const QByteArray seisPosicoes = comTipo(bancoDoBrasil, '7', '1');
    EXPECT_EQ(recusaDe(seisPosicoes, BancoRetorno::BancoDoBrasil),
              "O arquivo retorno foi recusado, e nada foi baixado.|Linha 2: arquivo do Banco do Brasil de "
              "convênio de 6 posições (registro 1), leiaute não lido.");
    // One such record among those of seven digits refuses the file too.
    QByteArrayList misto = bancoDoBrasil.arquivo(std::vector<Evento>{Evento{"06"}, Evento{"02"}}).split('\n');
    misto[2][0] = '1';
    EXPECT_THAT(recusaDe(misto.join('\n'), BancoRetorno::BancoDoBrasil).toStdString(),
                HasSubstr("Linha 3: arquivo do Banco do Brasil de convênio de 6 posições"));

    // Any bank's titles in records that its layout does not read.
    EXPECT_THAT(recusaDe(comTipo(bradesco, '1', '4'), BancoRetorno::Bradesco).toStdString(),
                HasSubstr("Linha 2: o registro de tipo \"4\" é de um leiaute não lido, e o arquivo não tem "
                          "nenhum título no leiaute do banco BRADESCO (237), em registro de tipo 1"));
    QByteArray semTU = comTipo(santander, 'T', 'Y');
    semTU.replace("U 0", "Y 0");
    EXPECT_THAT(recusaDe(semTU, BancoRetorno::Santander).toStdString(),
                HasSubstr("Linha 3: o segmento \"Y\" é de um leiaute não lido, e o arquivo não tem nenhum "
                          "título no leiaute do banco SANTANDER (033), em segmentos T e U"));
    // A file of header and trailer alone has nothing to tell, and says so.
    EXPECT_EQ(le(bancoDoBrasil.arquivo(std::vector<Evento>{}), BancoRetorno::BancoDoBrasil).size(), 0);
}

TEST(Retorno, OnlyTheManualsSettlementsSettleAndItsReversalsReverse) {
    const std::vector<std::tuple<const Banco*, std::set<int>, std::set<int>>> codigos{
        {&itau, {6, 7, 8, 10}, {69}},
        {&bradesco, {6, 15, 17}, {22, 40}},
        {&santander, {6, 17}, {}},
        {&cef, {21, 22}, {33}},
        {&bancoDoBrasil, {5, 6, 7, 8, 15}, {44}},
        {&banrisul, {4, 6, 7, 8, 15}, {}},
        {&sicoob, {5, 6, 15}, {}},
        {&sicoob240, {6, 17}, {44}},
        {&sicoobManual, {6, 15, 17}, {22}}};
    for (const auto& [b, liquidacoes, estornos] : codigos) {
        SCOPED_TRACE(qPrintable(nomeDe(*b)));
        for (int codigo = 0; codigo < 100; ++codigo) {
            const QByteArray ocorrencia = QByteArray::number(codigo).rightJustified(2, '0');
            const auto lidas = le(b->arquivo(ocorrencia), b->banco);
            EXPECT_EQ(lidas.size(), liquidacoes.count(codigo) + estornos.count(codigo)) << codigo;
            for (const Liquidacao& lida : lidas)
                EXPECT_EQ(lida.movimento, estornos.count(codigo) ? Movimento::Estorno : Movimento::Pagamento)
                    << codigo;
        }
    }
    // A reversal may come without money; it is read all the same.
    EXPECT_EQ(le(itau.arquivo({Evento{"69", "000000", 0, 0, 0}}), BancoRetorno::Itau).size(), 1);

    // Itaú's optional record of the returned cheque beside the detail of the same reversal undoes nothing
    // more.
    const Retorno comOpcional = leRetorno(comCheque(itau.arquivo({Evento{"69", "000000"}})),
                                          BancoRetorno::Itau, beneficiario(BancoRetorno::Itau));
    EXPECT_EQ(comOpcional.detalhes, 2);
    EXPECT_THAT(comOpcional.liquidacoes, ElementsAre(testing::Field(&Liquidacao::linha, 2)));
}

TEST(Retorno, ACreditComesDaysAfterTheFileButNotYearsAfterNorBeforeThePayment) {
    struct Caso {
        QByteArray credito;
        const char* recusa;
    };
    // The file is of 13/01/2027, the payment of 12/01/2027; the Caixa's float may reach 99 days.
    const Caso casos[] = {{"140127", nullptr},
                          {"160127", nullptr},
                          {"220427", nullptr},
                          {"230427", "mais de 99 dias depois da data do arquivo (13/01/2027)"},
                          {"021051", "o crédito de 02/10/2051 está mais de 99 dias"},
                          {"110127", "o crédito de 11/01/2027 é anterior ao pagamento, de 12/01/2027"},
                          {"310227", "não é uma data"}};
    for (const Banco* b : bancos)
        for (const auto& [credito, recusa] : casos) {
            SCOPED_TRACE(qPrintable(nomeDe(*b) + " " + credito));
            const QByteArray arquivo = b->arquivo({Evento{b->liquidacao, credito}});
            if (recusa) {
                EXPECT_THAT(recusaDe(arquivo, b->banco).toStdString(), HasSubstr(recusa));
                continue;
            }
            const auto lidas = le(arquivo, b->banco);
            ASSERT_EQ(lidas.size(), 1);
            EXPECT_EQ(lidas[0].credito.toString().toLatin1(),
                      credito.left(2) + "/" + credito.mid(2, 2) + "/20" + credito.mid(4));
        }
}

TEST(Retorno, APaymentWithoutADueDateIsRead) {
    const std::vector<std::pair<const Banco*, QByteArray>> casos{
        {&cef, "888888"}, {&cef, "999999"}, {&banrisul, "SEMREG"}, {&bradesco, "000000"}, {&santander, ""}};
    for (const auto& [b, vencimento] : casos) {
        SCOPED_TRACE(qPrintable(nomeDe(*b) + " " + vencimento));
        Evento semVencimento{b->liquidacao};
        semVencimento.vencimento = vencimento;
        Liquidacao esperada = b->esperado(semVencimento);
        esperada.vencimento = {};
        EXPECT_THAT(le(b->arquivo({semVencimento}), b->banco), ElementsAre(esperada));
    }
    Evento danificado{"21"};
    danificado.vencimento = "1001X7";
    EXPECT_THAT(recusaDe(cef.arquivo({danificado}), BancoRetorno::Cef).toStdString(),
                HasSubstr("Linha 2: a data de vencimento \"1001X7\" não é uma data"));
}

TEST(Retorno, ItauPostsOnlyTheSecondOfAPaymentReportedTwice) {
    QByteArrayList records = itau.arquivo(std::vector<Evento>{Evento{"06"}, Evento{"06"}}).split('\n');
    records[1][106] = 'I';
    records[2][106] = 'C';
    EXPECT_THAT(
        leRetorno(records.join('\n'), BancoRetorno::Itau, beneficiario(BancoRetorno::Itau)).liquidacoes,
        ElementsAre(testing::Field(&Liquidacao::linha, 3)));
}

TEST(Retorno, ItauMaySendEachAccountWithItsOwnHeaderAndTrailer) {
    const QByteArray conta = itau.arquivo({Evento{"06"}});
    EXPECT_EQ(le(conta + conta, BancoRetorno::Itau).size(), 2);

    QByteArray outraConta = conta;
    outraConta.replace(32, 5, "11111");
    EXPECT_THAT(recusaDe(conta + outraConta, BancoRetorno::Itau).toStdString(),
                HasSubstr("Linha 4: o arquivo é de outro beneficiário: conta 11111, e não 67890"));
    // No other bank's manual lets it send a second header.
    const QByteArray bradescoDuplo = bradesco.arquivo({Evento{"06"}});
    EXPECT_THAT(recusaDe(bradescoDuplo + bradescoDuplo, BancoRetorno::Bradesco).toStdString(),
                HasSubstr("Linha 3: há linhas depois do registro final"));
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

        // A line cut where it holds data; CNAB-240 lines may lose their trailing blanks only.
        EXPECT_THAT(recusaDe(changed(last.left(150) + "\r"), b->banco).toStdString(),
                    HasSubstr(QString{linha + "tem 150 caracteres"}.toStdString()));
        EXPECT_THAT(recusaDe(changed(last.left(width) + " \r"), b->banco).toStdString(),
                    HasSubstr(linha.toStdString()));
        EXPECT_THAT(
            recusaDe(sound.left(sound.lastIndexOf("\r\n", sound.size() - 3) + 2), b->banco).toStdString(),
            HasSubstr("falta o registro final"));
        EXPECT_THAT(recusaDe(binary, b->banco).toStdString(), HasSubstr("não é de texto"));
        for (const QByteArray& empty : {QByteArray{}, QByteArray{"\r\n"}})
            EXPECT_THAT(recusaDe(empty, b->banco).toStdString(), HasSubstr("vazio"));
        EXPECT_THAT(recusaDe("\xFF\xFE" + sound, b->banco).toStdString(), HasSubstr("UTF-16"));

        const BancoRetorno outro = b == &itau ? BancoRetorno::Bradesco : BancoRetorno::Itau;
        EXPECT_THAT(recusaDe(sound, outro).toStdString(), HasSubstr("Linha 1: "));

        // What passed for sound before: another bank's trailer, where the manual gives the trailer a bank
        // code, a second header, an amount that no field of the program holds.
        QByteArrayList trailerDeOutro = records;
        QByteArray& trailer = trailerDeOutro[trailerDeOutro.size() - 2];
        trailer = width == 240 ? QByteArray{b == &santander ? "756" : "033"} + trailer.mid(3)
                               : (b == &itau ? bradesco : itau).trailer() + "\r";
        if (!trailerSemCodigo(*b))
            EXPECT_THAT(recusaDe(trailerDeOutro.join('\n'), b->banco).toStdString(),
                        HasSubstr("o registro final (trailer) não é de um arquivo retorno do banco"));
        // In CNAB-240, before the segment T of its pair.
        QByteArrayList comCabecalho = records;
        const int antes = width == 240 ? detail - 1 : detail;
        comCabecalho.insert(antes, records[0]);
        EXPECT_THAT(
            recusaDe(comCabecalho.join('\n'), b->banco).toStdString(),
            HasSubstr(
                QString{"Linha %1: um segundo cabeçalho no meio do arquivo"}.arg(antes + 1).toStdString()));
        const Evento enorme{b->liquidacao, "120127", Decimal::fromCents(99'999'999'999'99)};
        EXPECT_THAT(
            recusaDe(b->arquivo({enorme}), b->banco).toStdString(),
            testing::MatchesRegex(
                ".*Linha [24]: o valor 99\\.999\\.999\\.9[0-9]{2},[0-9]{2} é maior do que um valor do "
                "programa pode ser.*"));
        // Without interest, which Banrisul's standard paid amount leaves out and the payer paid too.
        EXPECT_EQ(
            le(b->arquivo({Evento{b->liquidacao, "120127", 999'999'999.99_dec, 0, 0}}), b->banco).size(), 1);
    }
    // The same for the sums that the reader makes: the Caixa's principal and interest, and any bank's
    // discount and abatement.
    QByteArray abatimento =
        bradesco.arquivo({Evento{"06", "120127", 1245.90_dec, 7.34_dec, 4.00_dec, 5.00_dec}});
    abatimento.replace(402 + 227, 13, amount(999'999'999.99_dec, 13));
    for (const auto& [arquivo, banco] :
         {std::pair{cef.arquivo({Evento{cef.liquidacao, "120127", 1'000'000'004.99_dec, 0, 5.00_dec}}),
                    BancoRetorno::Cef},
          {abatimento, BancoRetorno::Bradesco}})
        EXPECT_THAT(
            recusaDe(arquivo, banco).toStdString(),
            HasSubstr("Linha 2: o valor 1.000.000.004,99 é maior do que um valor do programa pode ser"));
    QByteArray remessa = bradesco.arquivo("06");
    remessa[1] = '1';
    EXPECT_THAT(recusaDe(remessa, BancoRetorno::Bradesco).toStdString(), HasSubstr("não é o cabeçalho"));
}

TEST(Retorno, ATrailerIsJudgedOnlyByTheFieldsThatItsManualGivesIt) {
    const auto comTrailer = [](const Banco& b, const QByteArray& trailer) {
        const QByteArray arquivo = b.arquivo(b.liquidacao);
        return arquivo.left(arquivo.lastIndexOf("\r\n", arquivo.size() - 3) + 2) + trailer + "\r\n";
    };
    // Banrisul's: the type, blanks at 2-17, its counts and sums, and no bank code.
    const QByteArray banrisulDoManual = record(400, {{1, "9"},
                                                     {18, "00000001" + amount(1234.56_dec, 14)},
                                                     {40, "00000017"},
                                                     {49, "0000001" + amount(1234.56_dec, 15)},
                                                     {71, "0000001" + amount(1234.56_dec, 15)},
                                                     {362, amount(0, 18) + amount(0, 15)},
                                                     {395, "000003"}});
    // Its blanks may hold anything: here another bank's code, a letter and a text.
    QByteArray banrisulComDados = banrisulDoManual;
    banrisulComDados.replace(1, 16, "201237 COBRANCA ")
        .replace(47, 1, "X")
        .replace(92, 19, "RESUMO DO DIA 13/01");
    // Sicoob's manual gives its trailer the type alone, and blanks up to the sequence.
    const QByteArray sicoobDoManual = record(400, {{1, "9"}, {395, "000003"}});
    const QByteArray sicoobComDados =
        record(400, {{1, "9201756"}, {18, QByteArray(22, '0')}, {395, "000003"}});

    for (const auto& [b, trailer] : {std::pair{&banrisul, banrisulDoManual},
                                     {&banrisul, banrisulComDados},
                                     {&sicoobManual, sicoobDoManual},
                                     {&sicoobManual, sicoobComDados}}) {
        SCOPED_TRACE(trailer.left(20).toStdString());
        EXPECT_THAT(le(comTrailer(*b, trailer), b->banco), ElementsAre(b->esperado(Evento{b->liquidacao})));
    }
}

TEST(Retorno, AFileOfAnotherLayoutOrATrailerWithoutItsConstantsSaysWhatItIs) {
    // Santander's CNAB-400 return, and Banco do Brasil's and the Caixa's CNAB-240: the header alone shows it.
    const QByteArray de400 = lines(
        {record(400, {{1, "02RETORNO01COBRANCA"}, {77, "033SANTANDER"}}), record(400, {{1, "9201033"}})});
    EXPECT_THAT(recusaDe(de400, BancoRetorno::Santander).toStdString(),
                HasSubstr("Linha 1: é de um arquivo CNAB-400 (linhas de 400 caracteres), e o programa lê o "
                          "retorno do banco SANTANDER (033) no leiaute CNAB-240"));
    for (const auto& [banco, nome] : {std::pair{BancoRetorno::BancoDoBrasil, "BANCO DO BRASIL (001)"},
                                      {BancoRetorno::Cef, "CEF (104)"}}) {
        const QByteArray de240 = lines({record(240, {{1, "00100000"}}), record(240, {{1, "00199999"}})});
        EXPECT_THAT(recusaDe(de240, banco).toStdString(),
                    HasSubstr(QString{"Linha 1: é de um arquivo CNAB-240 (linhas de 240 caracteres), e o "
                                      "programa lê o retorno do banco %1 no leiaute CNAB-400"}
                                  .arg(nome)
                                  .toStdString()));
    }
    // A trailer that names the bank but not the service of the manual says which field differs.
    QByteArray arquivo = bancoDoBrasil.arquivo(bancoDoBrasil.liquidacao);
    arquivo.replace(arquivo.lastIndexOf("9201001"), 7, "9202001");
    EXPECT_THAT(recusaDe(arquivo, BancoRetorno::BancoDoBrasil).toStdString(),
                HasSubstr("o registro final (trailer) não é de um arquivo retorno do banco BANCO DO BRASIL "
                          "(001): tipo de serviço (003 a 004) \"02\", e não \"01\""));
}

TEST(Retorno, AFileOfAnotherBeneficiaryIsRefusedNamingWhatDiffers) {
    const std::vector<std::pair<const Banco*, const char*>> casos{
        {&itau, "agência 1234, e não 4321; conta 67890, e não 76890"},
        {&bradesco, "código da empresa 765432, e não 567432"},
        {&santander,
         "agência 1234, e não 4321; conta 67890, e não 76890; código do beneficiário 765432, e não "
         "567432"},
        {&cef, "agência 1234, e não 4321; código do beneficiário 765432, e não 567432"},
        {&bancoDoBrasil, "agência 1234, e não 4321; conta 67890, e não 76890; convênio 765432, e não 567432"},
        {&banrisul, "agência 1234, e não 4321; código de cedente 67890, e não 76890"},
        {&sicoob, "cooperativa 1234, e não 4321; código do cliente 67890, e não 567432"},
        {&sicoob240, "cooperativa 1234, e não 4321; conta 67890, e não 76890"},
        {&sicoobManual, "cooperativa 1234, e não 4321; código do cedente 67890, e não 567432"}};
    for (const auto& [b, diferem] : casos) {
        SCOPED_TRACE(qPrintable(nomeDe(*b)));
        Beneficiario outro = beneficiario(b->banco);
        outro.agencia = "04321";
        outro.conta = "76890";
        outro.codigo = "567432";
        EXPECT_THAT(recusaDe(b->arquivo("06"), b->banco, outro).toStdString(),
                    HasSubstr(QString{"Linha 1: o arquivo é de outro beneficiário: %1, como no cadastro"}
                                  .arg(diferem)
                                  .toStdString()));
        // Digits are compared, without leading zeros or marks; a field left blank in the record is not.
        const Beneficiario digitado{outro.banco, "01234", "6789-0",
                                    b->banco == BancoRetorno::Sicoob ? "006.789-0" : "0765.432"};
        const QByteArray arquivo = b->arquivo(b->liquidacao);
        EXPECT_EQ(le(arquivo, b->banco, digitado).size(), 1);
        EXPECT_EQ(le(arquivo, b->banco, {outro.banco, "", "", ""}).size(), 1);
        // The record holds one bank's agreement: a file of another bank is not held against it.
        EXPECT_EQ(le(arquivo, b->banco, {"399", "4321", "76890", "567432"}).size(), 1);
    }
}

TEST(Retorno, ACnab240LineWhoseTrailingBlanksWereCutIsReadWhole) {
    for (const Banco* b : {&santander, &sicoob240}) {
        SCOPED_TRACE(qPrintable(nomeDe(*b)));
        const QByteArray arquivo = b->arquivo({Evento{"06"}, Evento{"02"}, Evento{"17", "140127"}});
        QByteArrayList cortadas;
        for (const QByteArray& line : arquivo.split('\n'))
            cortadas << line.chopped(line.endsWith('\r') ? 1 : 0).trimmed() + "\r";
        EXPECT_EQ(le(cortadas.join('\n'), b->banco), le(arquivo, b->banco));
    }
}

TEST(Retorno, SicoobsTwoTextsAreToldApartByTheHeader) {
    // The manual puts the credit date at 296, where the workbook's file has none.
    const QByteArray manual = sicoobManual.arquivo({Evento{"06", "140127"}});
    ASSERT_EQ(le(manual, BancoRetorno::Sicoob).size(), 1);
    EXPECT_EQ(le(manual, BancoRetorno::Sicoob)[0].credito, Date(14, 1, 2027));
    EXPECT_EQ(le(sicoob.arquivo({Evento{"06", "140127"}}), BancoRetorno::Sicoob)[0].credito,
              Date(14, 1, 2027));
}

TEST(Retorno, AFileEndsAndIsEncodedAsItsBankWritesIt) {
    for (const Banco* b : bancos) {
        SCOPED_TRACE(qPrintable(nomeDe(*b)));
        const QByteArray arquivo = b->arquivo(b->liquidacao);
        for (const QByteArray& sound : {arquivo + "\x1A", arquivo.chopped(2) + "\x1A", arquivo + "\r\n"})
            EXPECT_EQ(le(sound, b->banco).size(), 1);

        const QString texto = cp1252::decode(arquivo);
        const QByteArray utf16{reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2};
        EXPECT_THAT(recusaDe(utf16, b->banco).toStdString(), HasSubstr("UTF-16"));
    }
    // Sicoob's header says "COBRANÇA", whose cedilla takes two bytes in UTF-8.
    const QByteArray utf8 = sicoob.arquivo(sicoob.liquidacao).replace("\xC7", "\xC3\x87");
    EXPECT_EQ(le(utf8, BancoRetorno::Sicoob).size(), 1);
}

TEST(Retorno, TheCaixasHeaderAloneSaysThatThereWasNothing) {
    QByteArray vazio = cef.cabecalho();
    vazio.replace(100, 35, "Nao houve Retorno na Data Indicada ");
    EXPECT_EQ(leRetorno(vazio + "\r\n", BancoRetorno::Cef, beneficiario(BancoRetorno::Cef)).detalhes, 0);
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

    /// The agency of the fixture, with its agreement at the bank of the file.
    void usaConvenioDe(const Banco& banco) {
        alteraAgencia([&](Usuario& agencia) {
            const QString codigo = codigos[static_cast<int>(banco.banco) - 1];
            agencia.codigobancocedente = codigo;
            agencia.codigoagenciacedente = "1234";
            // Caixa's beneficiary code and Sicoob's client code are typed as "Conta/Cedente", and Sicoob's
            // checking account as the agreement.
            agencia.codigocedente = codigo == "104" ? "765432" : "67890";
            agencia.codigoconvenio = codigo == "756" ? "67890-1" : "765432";
        });
    }

    /// Whether the settlement browse takes a date for the total as it stands.
    bool isBaixaAceita(const Inadimplente& total) {
        return isPagamentoAceito(total, valorPedido(store, total));
    }

    void abre(int imovel) {
        Inadimplente aberta = cobranca(imovel, vencimento);
        aberta.data_pagamento = {};
        aberta.valor_pago = aberta.multa = aberta.correcao_monetaria = aberta.desconto = 0;
        GravaBaixaRecibos(store, aberta);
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
        // Each bank's file is new to the charge: Sicoob's two texts would otherwise send one line twice.
        for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
            store.remove(lida);

        const Evento pagamento{b->liquidacao};
        const ContaDoRetorno conta =
            run(*b, b->arquivo({Evento{"02"}, Evento{b->liquidacao, "120127", 0, 0, 0}, pagamento,
                                Evento{b->liquidacao, "140127", 1.00_dec, 0, 0, 0, "00999"}, pagamento}));
        EXPECT_EQ(conta.lidas, 5);
        EXPECT_EQ(conta.baixadas.size(), 1);
        EXPECT_EQ(conta.jaBaixadas.size(), 0);
        EXPECT_EQ(conta.passadas.size(), 2);
        EXPECT_THAT(conta.naoEncontradas, ElementsAre(Recibo{999, vencimento}));

        // The same payment twice in one file is two: the second pays the settled slip again, all of it over,
        // and its money is on the slip with the first, which dates it.
        const Liquidacao esperada = b->esperado(pagamento);
        EXPECT_THAT(conta.pagasAMais,
                    ElementsAre(PagaAMais{
                        {321, vencimento}, esperada.pago, esperada.pago, {}, {}, esperada.leitura}));
        const Inadimplente baixada = cobranca(321, vencimento);
        EXPECT_EQ(baixada.data_pagamento, Date(12, 1, 2027));
        EXPECT_EQ(baixada.valor_pago, esperada.pago + esperada.pago);
        EXPECT_EQ(baixada.multa, esperada.multa + esperada.multa);
        EXPECT_EQ(baixada.correcao_monetaria, esperada.juros + esperada.juros);
        EXPECT_EQ(baixada.desconto, esperada.desconto + esperada.desconto);
        EXPECT_EQ(pagoDoValor(baixada), 2469.12_dec) << "paid less fine and interest is not the slip twice";
        EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, Date(12, 1, 2027));
        const QString leitura = esperada.leitura.isEmpty() ? "" : "; " + esperada.leitura;
        EXPECT_THAT(
            conta.texto().join('\n').toStdString(),
            HasSubstr(("Cobranças baixadas agora:\n    Imóvel 000321, vencimento 10/01/2027, pago 1.245,90" +
                       leitura + "\n")
                          .toStdString()));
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

    QByteArray arquivo =
        bradesco.arquivo({Evento{"06"}, Evento{"06", "120127", 1234.56_dec, 0, 0, 0, "00322"}});
    const ContaDoRetorno conta = run(bradesco, arquivo);
    // The bank's payment of the slip settled by hand is a second payment, which leaves the settlement's date
    // alone and adds its money to the clerk's.
    EXPECT_EQ(conta.jaBaixadas.size(), 0);
    EXPECT_THAT(conta.pagasAMais, ElementsAre(PagaAMais{{321, vencimento}, 1245.90_dec, 1245.90_dec}));
    EXPECT_EQ(conta.baixadas.size(), 0);
    EXPECT_THAT(conta.emMesFechado, ElementsAre(Recibo{322, vencimento}));
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date(11, 1, 2027));
    EXPECT_EQ(cobranca(321, vencimento).valor_pago, 2480.46_dec);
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
    EXPECT_EQ(conta.baixadas.size(), 1);
    EXPECT_THAT(conta.naoEncontradas, ElementsAre(Recibo{0, {}}));
    EXPECT_THAT(conta.texto(), testing::Contains("    Imóvel 000000, sem vencimento"));

    // Caixa's slips payable on sight or on presentation, and Banrisul's title without registration.
    for (const auto& [b, vencimento] : {std::pair{&cef, "888888"}, {&cef, "999999"}, {&banrisul, "SEMREG"}}) {
        Evento semVencimento{b->liquidacao};
        semVencimento.vencimento = vencimento;
        EXPECT_THAT(run(*b, b->arquivo({semVencimento})).naoEncontradas, ElementsAre(Recibo{321, {}}));
    }
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date(12, 1, 2027));
}

TEST_F(ProcessaRetornoTest, ARefusedFileWritesNothing) {
    QByteArray arquivo = bradesco.arquivo({Evento{"06"}, Evento{"06", "120127", 1.00_dec, 0, 0, 0, "00322"}});
    arquivo.chop(5);
    EXPECT_THAT(errorOf([&] { run(bradesco, arquivo); }).text().toStdString(), HasSubstr("Linha 4: tem 397"));
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date{});

    // A payment of a Banco do Brasil agreement of six digits, told in its own layout.
    usaConvenioDe(bancoDoBrasil);
    QByteArray seisPosicoes = bancoDoBrasil.arquivo({Evento{"06"}});
    seisPosicoes[402] = '1';
    EXPECT_THAT(errorOf([&] { run(bancoDoBrasil, seisPosicoes); }).text().toStdString(),
                HasSubstr("convênio de 6 posições (registro 1), leiaute não lido"));
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date{});
    EXPECT_EQ(cobranca(321, vencimento).valor_pago, 0);
    EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, Date{});
    EXPECT_FALSE(store.find(BXR::chave_01, 321));
}

TEST_F(ProcessaRetornoTest, TheAccountOfAFileWithoutPaymentsSaysSo) {
    EXPECT_THAT(run(bradesco, bradesco.arquivo(std::vector<Evento>{})).texto(),
                ElementsAre("O arquivo não traz nenhum título: não há pagamentos a baixar."));
    EXPECT_THAT(run(bradesco, bradesco.arquivo("02")).texto(),
                ElementsAre("Linhas de detalhe lidas: 1", "Baixadas agora: 0", "Já estavam baixadas: 0",
                            "Passadas por não serem pagamentos: 1", "O arquivo não traz nenhum pagamento.",
                            "Cobranças das linhas passadas por não serem pagamentos:",
                            "    Imóvel 000321, vencimento 10/01/2027"));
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

TEST_F(ProcessaRetornoTest, AReversalReopensWhatItReverses) {
    for (const Banco* b : bancos)
        for (const QByteArray& codigo : b->estornos) {
            SCOPED_TRACE(qPrintable(nomeDe(*b) + " " + codigo));
            usaConvenioDe(*b);
            abre(321);
            for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
                store.remove(lida);
            ASSERT_EQ(run(*b, b->arquivo({Evento{b->liquidacao}})).baixadas.size(), 1);

            const ContaDoRetorno conta = run(
                *b,
                b->arquivo({Evento{codigo, "000000"}, Evento{codigo, "000000", 1.00_dec, 0, 0, 0, "00999"}}));
            EXPECT_THAT(conta.reabertas, ElementsAre(Lancada{{321, vencimento}, 1245.90_dec}));
            const Inadimplente reaberta = cobranca(321, vencimento);
            EXPECT_EQ(reaberta.data_pagamento, Date{});
            EXPECT_EQ(reaberta.valor_pago, 0);
            EXPECT_EQ(reaberta.multa + reaberta.correcao_monetaria + reaberta.desconto, 0);
            EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, Date{});
            EXPECT_THAT(conta.naoEncontradas, ElementsAre(Recibo{999, vencimento}));
            EXPECT_THAT(conta.texto().join('\n').toStdString(), HasSubstr("Reabertas por estorno: 1\n"));
            EXPECT_THAT(
                conta.texto().join('\n').toStdString(),
                HasSubstr("Cobranças reabertas por estorno:\n    Imóvel 000321, vencimento 10/01/2027, "
                          "estornado 1.245,90"));

            // Reversed again, it has nothing to undo; the payment's file read again pays nothing, since the
            // cheque came back; paid anew, it is settled again, and the reversal's file read once more leaves
            // that payment alone.
            EXPECT_THAT(run(*b, b->arquivo({Evento{codigo, "000000"}})).estornosSemBaixa,
                        ElementsAre(Recibo{321, vencimento}));
            EXPECT_EQ(run(*b, b->arquivo({Evento{b->liquidacao}})).baixadas.size(), 0);
            EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date{});
            EXPECT_EQ(run(*b, b->arquivo({Evento{b->liquidacao, "130127"}})).baixadas.size(), 1);
            EXPECT_THAT(run(*b, b->arquivo({Evento{codigo, "000000"}})).estornosSemBaixa,
                        ElementsAre(Recibo{321, vencimento}));
            EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date(13, 1, 2027));

            // A reversal of the whole that was paid, or of the slip's value that it paid, takes the fine and
            // the interest with it, though its line does not give them again.
            for (const Decimal devolvido : {1245.90_dec, 1234.56_dec}) {
                SCOPED_TRACE(qPrintable(devolvido.toString()));
                abre(321);
                for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
                    store.remove(lida);
                ASSERT_EQ(run(*b, b->arquivo({Evento{b->liquidacao}})).baixadas.size(), 1);
                EXPECT_THAT(run(*b, b->arquivo({Evento{codigo, "000000", devolvido, 0, 0}})).reabertas,
                            ElementsAre(Lancada{{321, vencimento}, 1245.90_dec}));
                const Inadimplente semEncargos = cobranca(321, vencimento);
                EXPECT_EQ(semEncargos.valor_pago + semEncargos.multa + semEncargos.correcao_monetaria +
                              semEncargos.desconto,
                          0);
                EXPECT_TRUE(isBaixaAceita(semEncargos));
            }
        }
}

TEST_F(ProcessaRetornoTest, AReversalReopensAPaymentWhoseCreditIsStillToCome) {
    // Paid on 12/01 and told in the file of 13/01, with its credit on 15/01; reversed on 14/01.
    const Evento pagamentoNoDia{"", "150127"};
    Evento estornoNoDia{"", "000000"};
    estornoNoDia.dia = "140127";
    std::vector<std::tuple<const Banco*, QByteArray, bool>> casos;
    for (const Banco* b : bancos)
        for (const QByteArray& codigo : b->estornos)
            casos.emplace_back(b, codigo, false);
    casos.emplace_back(&itau, "69", true);

    for (const auto& [b, codigo, cheque] : casos) {
        SCOPED_TRACE(qPrintable(nomeDe(*b) + " " + codigo + (cheque ? " com cheque" : "")));
        usaConvenioDe(*b);
        Evento pagamento = pagamentoNoDia, estorno = estornoNoDia;
        pagamento.ocorrencia = b->liquidacao;
        estorno.ocorrencia = codigo;
        const auto novo = [&] {
            abre(321);
            for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
                store.remove(lida);
        };
        const auto expectPaga = [&](bool isPaga) {
            const Inadimplente total = cobranca(321, vencimento);
            EXPECT_EQ(total.data_pagamento, isPaga ? Date(15, 1, 2027) : Date{});
            EXPECT_EQ(total.valor_pago, isPaga ? 1245.90_dec : Decimal{});
            EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, total.data_pagamento);
        };

        novo();
        const QByteArray pago = b->arquivo({pagamento});
        const QByteArray estornado = cheque ? comCheque(b->arquivo({estorno})) : b->arquivo({estorno});
        ASSERT_EQ(run(*b, pago).baixadas.size(), 1);
        expectPaga(true);
        EXPECT_THAT(run(*b, estornado).reabertas, ElementsAre(Lancada{{321, vencimento}, 1245.90_dec}));
        expectPaga(false);
        // Either file read again changes nothing.
        EXPECT_EQ(run(*b, pago).lidasAntes.size(), 1);
        EXPECT_EQ(run(*b, estornado).estornosSemBaixa.size(), 1);
        expectPaga(false);

        // In one file a reversal undoes the payment of an earlier line, and not that of a later one, however
        // often the file is read.
        for (const auto& [linhas, ficaPaga] : {std::pair{std::vector{pagamento, estorno}, false},
                                               std::pair{std::vector{estorno, pagamento}, true}}) {
            novo();
            const QByteArray arquivo = b->arquivo(linhas);
            for (int leitura = 0; leitura < 2; ++leitura) {
                const ContaDoRetorno conta = run(*b, arquivo);
                EXPECT_EQ(conta.reabertas.size(), !ficaPaga && leitura == 0 ? 1 : 0);
                expectPaga(ficaPaga);
            }
        }

        // The clerk reopened the slip that the bank had paid, and settled it by hand on the 20th, or took a
        // part of it: the reversal, told later, leaves what the clerk did alone.
        for (const auto& [dia, porMao] :
             {std::pair{Date{20, 1, 2027}, 1234.56_dec}, std::pair{Date{20, 1, 2027}, 1245.90_dec},
              std::pair{Date{}, 500.00_dec}}) {
            novo();
            ASSERT_EQ(run(*b, pago).baixadas.size(), 1);
            abre(321);
            Inadimplente baixa = cobranca(321, vencimento);
            baixa.data_pagamento = dia;
            baixa.valor_pago = porMao;
            GravaBaixaRecibos(store, baixa);
            EXPECT_THAT(run(*b, estornado).estornosSemBaixa, ElementsAre(Recibo{321, vencimento}));
            EXPECT_EQ(cobranca(321, vencimento).data_pagamento, dia);
            EXPECT_EQ(cobranca(321, vencimento).valor_pago, porMao);
            EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, dia);
        }
    }
}

TEST_F(ProcessaRetornoTest, AReversalDatedBeforeTheChargesPaymentHasNothingToUndo) {
    const QByteArray estorno = bradesco.arquivo({Evento{"22", "000000"}});
    // Paid, reopened, and paid again on the 20th; then the file of the reversal, of the 12th, read again.
    run(bradesco, bradesco.arquivo("06"));
    ASSERT_EQ(run(bradesco, estorno).reabertas.size(), 1);
    run(bradesco, bradesco.arquivo({Evento{"06", "200127"}}));
    EXPECT_THAT(run(bradesco, estorno).estornosSemBaixa, ElementsAre(Recibo{321, vencimento}));
    // The same when the payment of the 20th was taken at the counter.
    incluiCobranca(322, vencimento);
    Inadimplente porMao = cobranca(322, vencimento);
    porMao.data_pagamento = Date{20, 1, 2027};
    porMao.valor_pago = 1234.56_dec;
    GravaBaixaRecibos(store, porMao);
    EXPECT_THAT(run(bradesco, bradesco.arquivo({Evento{"22", "000000", 1.00_dec, 0, 0, 0, "00322"}}))
                    .estornosSemBaixa,
                ElementsAre(Recibo{322, vencimento}));
    for (const int imovel : {321, 322}) {
        EXPECT_EQ(cobranca(imovel, vencimento).data_pagamento, Date(20, 1, 2027));
        EXPECT_GT(cobranca(imovel, vencimento).valor_pago, 1234.00_dec);
    }
}

TEST_F(ProcessaRetornoTest, AReversalOfASlipThatNoLineOfItsBankPaidChangesNothing) {
    // Settled by hand on 11/01, or by a file read before the lines were recorded: the clerk, who sees the
    // reversal listed, decides whether to reopen it.
    for (const auto& [dia, valor] :
         {std::pair{"110127", Decimal{}}, std::pair{"140127", Decimal{}}, std::pair{"140127", 1234.56_dec}}) {
        SCOPED_TRACE(dia);
        Inadimplente porMao = cobranca(321, vencimento);
        porMao.data_pagamento = Date{11, 1, 2027};
        porMao.valor_pago = 1234.56_dec;
        GravaBaixaRecibos(store, porMao);
        Evento estorno{"22", "000000", valor, 0, 0};
        estorno.dia = dia;

        const ContaDoRetorno conta = run(bradesco, bradesco.arquivo({estorno}));
        EXPECT_TRUE(conta.reabertas.empty());
        EXPECT_THAT(conta.texto().join('\n').toStdString(),
                    HasSubstr("Estornos sem baixa a desfazer, nada alterado: 1\n    Imóvel 000321, "
                              "vencimento 10/01/2027"));
        EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date(11, 1, 2027));
        EXPECT_EQ(cobranca(321, vencimento).valor_pago, 1234.56_dec);
        EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, Date(11, 1, 2027));
        EXPECT_TRUE(store.select(BXR::chave_01, 321).all().empty());
    }
}

TEST_F(ProcessaRetornoTest, ABouncedPartComesOffTheSlipThatTheClerkSettledForTheRest) {
    // The bank paid 300,00 of the slip, credited on 12/01; the clerk took the rest and settled the slip by
    // hand on 20/01; the 300,00 cheque bounced on 22/01, told with its amount or without one.
    usaConvenioDe(bancoDoBrasil);
    incluiCobranca(322, vencimento);
    Lancamento aluguel = store.find(BAL::chave_03, 322).value();
    store.set(aluguel, BAL::codigocliente, 7);
    const auto paga = [&](int imovel) {
        const QByteArray codigo = QByteArray::number(imovel).rightJustified(5, '0');
        abre(imovel);
        for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, imovel).all())
            store.remove(lida);
        ASSERT_EQ(
            run(bancoDoBrasil, bancoDoBrasil.arquivo({Evento{"07", "120127", 300.00_dec, 0, 0, 0, codigo}}))
                .pagasEmParte.size(),
            1);
        Inadimplente porMao = cobranca(imovel, vencimento);
        porMao.valor_pago = 1234.56_dec;
        GravaBaixaRecibos(store, porMao);
        porMao = cobranca(imovel, vencimento);
        porMao.data_pagamento = Date{20, 1, 2027};
        GravaBaixaRecibos(store, porMao);
    };
    const auto estorno = [](Decimal valor, const QByteArray& codigo = "00321") {
        Evento cheque{"44", "000000", valor, 0, 0, 0, codigo};
        cheque.dia = "220127";
        return bancoDoBrasil.arquivo({cheque});
    };

    for (const Decimal valor : {300.00_dec, Decimal{}}) {
        SCOPED_TRACE(qPrintable(valor.toString()));
        paga(321);
        const QByteArray arquivo = estorno(valor);
        EXPECT_THAT(run(bancoDoBrasil, arquivo).reabertas,
                    ElementsAre(Lancada{{321, vencimento}, 300.00_dec}));
        const Inadimplente reaberta = cobranca(321, vencimento);
        EXPECT_EQ(reaberta.valor_pago, 934.56_dec);
        EXPECT_EQ(reaberta.data_pagamento, Date{});
        EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, Date{});
        EXPECT_FALSE(isBaixaAceita(reaberta));
        // Read again, it takes nothing more.
        EXPECT_THAT(run(bancoDoBrasil, arquivo).estornosSemBaixa, ElementsAre(Recibo{321, vencimento}));
        EXPECT_EQ(cobranca(321, vencimento).valor_pago, 934.56_dec);
    }

    // The statements of a closed month hold the clerk's settlement, which stays.
    paga(322);
    Fecha fechado = novoFechamento();
    fechado.empresa = 7;
    fechado.periodo = "012027";
    gravaFechamento(store, fechado);
    EXPECT_THAT(run(bancoDoBrasil, estorno(300.00_dec, "00322")).emMesFechado,
                ElementsAre(Recibo{322, vencimento}));
    EXPECT_EQ(cobranca(322, vencimento).valor_pago, 1234.56_dec);
    EXPECT_EQ(cobranca(322, vencimento).data_pagamento, Date(20, 1, 2027));
    EXPECT_EQ(store.find(BAL::chave_03, 322)->datapagamento, Date(20, 1, 2027));
}

TEST_F(ProcessaRetornoTest, AReversalOfAPaymentInAClosedMonthChangesNothing) {
    incluiCobranca(322, vencimento);
    Lancamento aluguel = store.find(BAL::chave_03, 322).value();
    store.set(aluguel, BAL::codigocliente, 7);
    run(bradesco, bradesco.arquivo({Evento{"06", "120127", 1234.56_dec, 0, 0, 0, "00322"}}));
    Fecha fechado = novoFechamento();
    fechado.empresa = 7;
    fechado.periodo = "012027";
    gravaFechamento(store, fechado);

    const ContaDoRetorno conta =
        run(bradesco, bradesco.arquivo({Evento{"22", "000000", 1234.56_dec, 0, 0, 0, "00322"}}));
    EXPECT_THAT(conta.emMesFechado, ElementsAre(Recibo{322, vencimento}));
    EXPECT_TRUE(conta.reabertas.empty());
    EXPECT_EQ(cobranca(322, vencimento).data_pagamento, Date(12, 1, 2027));
    EXPECT_EQ(cobranca(322, vencimento).valor_pago, 1234.56_dec);
    EXPECT_EQ(store.find(BAL::chave_03, 322)->datapagamento, Date(12, 1, 2027));
}

TEST_F(ProcessaRetornoTest, APartPaymentLeavesTheRentUnpaidUntilThePartsMakeTheWhole) {
    // Each bank's occurrence of a part and of the rest: a partial settlement and the balance where the
    // manual has them, else the bank's settlement of less than the slip.
    const std::tuple<const Banco*, QByteArray, QByteArray> bancosComParte[] = {
        {&itau, "07", "06"},   {&bradesco, "06", "06"},      {&santander, "06", "06"},
        {&cef, "21", "21"},    {&bancoDoBrasil, "07", "08"}, {&banrisul, "07", "08"},
        {&sicoob, "06", "06"}, {&sicoob240, "06", "06"},     {&sicoobManual, "06", "06"}};
    for (const auto& [b, parte, resto] : bancosComParte) {
        SCOPED_TRACE(qPrintable(nomeDe(*b)));
        usaConvenioDe(*b);
        abre(321);
        for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
            store.remove(lida);

        const QByteArray primeira = b->arquivo({Evento{parte, "120127", 300.00_dec, 0, 0}});
        for (int leitura = 0; leitura < 2; ++leitura) {
            const ContaDoRetorno conta = run(*b, primeira);
            EXPECT_TRUE(conta.baixadas.empty());
            EXPECT_EQ(conta.jaBaixadas.size(), 0);
            EXPECT_EQ(conta.lidasAntes.size(), leitura);
            EXPECT_EQ(cobranca(321, vencimento).valor_pago, 300.00_dec);
            EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date{});
            EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, Date{});
            if (leitura == 0) {
                EXPECT_THAT(conta.pagasEmParte,
                            ElementsAre(PagaEmParte{{321, vencimento}, 300.00_dec, 934.56_dec}));
                EXPECT_THAT(
                    conta.texto().join('\n').toStdString(),
                    HasSubstr("Pagas em parte, ainda em aberto: 1\nCobranças pagas em parte, ainda em "
                              "aberto:\n    Imóvel 000321, vencimento 10/01/2027, pago 300,00, falta "
                              "934,56"));
            } else
                EXPECT_THAT(conta.texto(),
                            testing::AllOf(testing::Contains("Já estavam baixadas: 0"),
                                           testing::Contains("Já lidas antes, nada alterado: 1")));
        }

        const ContaDoRetorno conta = run(*b, b->arquivo({Evento{resto, "140127", 934.56_dec, 0, 0}}));
        EXPECT_THAT(conta.baixadas, ElementsAre(Lancada{{321, vencimento}, 934.56_dec}));
        EXPECT_TRUE(conta.pagasEmParte.empty());
        EXPECT_EQ(cobranca(321, vencimento).valor_pago, 1234.56_dec);
        EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date(14, 1, 2027));
        EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, Date(14, 1, 2027));
        EXPECT_TRUE(isBaixaAceita(cobranca(321, vencimento)));
    }
}

TEST_F(ProcessaRetornoTest, TheSlipIsPaidWhenItsPartsReachWhatItAsks) {
    for (const Banco* b : {&bancoDoBrasil, &banrisul}) {
        SCOPED_TRACE(qPrintable(nomeDe(*b)));
        usaConvenioDe(*b);
        abre(321);

        const auto parte = [&](const char* credito, Decimal valor, int vezes = 1) {
            return b->arquivo(std::vector<Evento>(vezes, Evento{"07", credito, valor, 0, 0}));
        };
        // Each file read again, even after a later one, pays nothing more; two equal payments of one file
        // are two payments.
        const struct {
            QByteArray arquivo;
            std::size_t emParte;
            int lidasAntes;
            Decimal pago;
        } leituras[] = {
            {parte("120127", 600.00_dec), 1, 0, 600.00_dec},
            {parte("120127", 600.00_dec), 0, 1, 600.00_dec},
            {parte("140127", 300.00_dec), 1, 0, 900.00_dec},
            {parte("140127", 300.00_dec), 0, 1, 900.00_dec},
            {parte("120127", 600.00_dec), 0, 1, 900.00_dec},
            {parte("140127", 150.00_dec, 2), 2, 0, 1200.00_dec},
            {parte("140127", 150.00_dec, 2), 0, 2, 1200.00_dec},
        };
        for (const auto& [arquivo, emParte, lidasAntes, pago] : leituras) {
            const ContaDoRetorno conta = run(*b, arquivo);
            EXPECT_EQ(conta.pagasEmParte.size(), emParte);
            EXPECT_EQ(conta.lidasAntes.size(), lidasAntes);
            EXPECT_EQ(conta.jaBaixadas.size(), 0);
            EXPECT_EQ(cobranca(321, vencimento).valor_pago, pago);
            EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date{});
        }

        // The rest less the discount that the bank gave pays the slip too. Banco do Brasil's 08 gives at
        // 241-253 the difference between the title and what was received, which is still due.
        const ContaDoRetorno resto =
            run(*b, b->arquivo({Evento{"08", "150127", 24.56_dec, 0, 0, 10.00_dec}}));
        if (b == &bancoDoBrasil) {
            EXPECT_THAT(resto.pagasEmParte,
                        ElementsAre(PagaEmParte{{321, vencimento}, 24.56_dec, 10.00_dec}));
            EXPECT_EQ(cobranca(321, vencimento).desconto, 0);
            EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date{});
            continue;
        }
        EXPECT_THAT(resto.baixadas, ElementsAre(Lancada{{321, vencimento}, 24.56_dec}));
        EXPECT_EQ(cobranca(321, vencimento).valor_pago, 1224.56_dec);
        EXPECT_EQ(cobranca(321, vencimento).desconto, 10.00_dec);
        EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date(15, 1, 2027));
        EXPECT_TRUE(isBaixaAceita(cobranca(321, vencimento)));
        EXPECT_THAT(run(*b, b->arquivo({Evento{"08", "160127", 1.00_dec, 0, 0}})).pagasAMais,
                    ElementsAre(PagaAMais{{321, vencimento}, 1.00_dec, 1.00_dec}));
        EXPECT_EQ(cobranca(321, vencimento).valor_pago, 1225.56_dec);
    }

    // The statements of a closed month do not hold a part, which dates nothing; the rest that would date the
    // payment in that month leaves the slip as it was, and one credited after it pays.
    incluiCobranca(322, vencimento);
    Lancamento aluguel = store.find(BAL::chave_03, 322).value();
    store.set(aluguel, BAL::codigocliente, 7);
    const auto pagamento = [](Decimal valor, const char* credito) {
        return bancoDoBrasil.arquivo({Evento{"07", credito, valor, 0, 0, 0, "00322"}});
    };
    run(bancoDoBrasil, pagamento(600.00_dec, "120127"));
    Fecha fechado = novoFechamento();
    fechado.empresa = 7;
    fechado.periodo = "012027";
    gravaFechamento(store, fechado);
    EXPECT_EQ(run(bancoDoBrasil, pagamento(34.56_dec, "130127")).pagasEmParte.size(), 1);
    EXPECT_THAT(run(bancoDoBrasil, pagamento(600.00_dec, "140127")).emMesFechado,
                ElementsAre(Recibo{322, vencimento}));
    EXPECT_EQ(cobranca(322, vencimento).valor_pago, 634.56_dec);
    EXPECT_EQ(cobranca(322, vencimento).data_pagamento, Date{});
    EXPECT_EQ(run(bancoDoBrasil, pagamento(600.00_dec, "010227")).baixadas.size(), 1);
    EXPECT_EQ(store.find(BAL::chave_03, 322)->datapagamento, Date(1, 2, 2027));
}

TEST_F(ProcessaRetornoTest, APaymentIsJudgedByWhatTheSlipAsksWhateverTheStoredTotalSays) {
    // Both slips ask their rent, 1.234,56: 321's total counts a transferred line of 500,00 too, which no slip
    // shows, and 322's was inserted by hand, as 0.
    Lancamento transferida = incluiLinha({1, 2}, 500, vencimento);
    store.set(transferida, BAL::tipolancamento, Tipo::transferido);
    Retotal(store, {321, vencimento});
    ASSERT_EQ(cobranca(321, vencimento).valor_recibo, 1734.56_dec);
    incluiCobranca(322, vencimento);
    Inadimplente semTotal = cobranca(322, vencimento);
    store.set(semTotal, INA::valor_recibo, Decimal{});

    const ContaDoRetorno conta =
        run(bradesco, bradesco.arquivo({Evento{"06", "120127", 1234.56_dec, 0, 0},
                                        Evento{"06", "120127", 300.00_dec, 0, 0, 0, "00322"}}));
    EXPECT_THAT(conta.baixadas, ElementsAre(Lancada{{321, vencimento}, 1234.56_dec}));
    EXPECT_THAT(conta.pagasEmParte, ElementsAre(PagaEmParte{{322, vencimento}, 300.00_dec, 934.56_dec}));
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date(12, 1, 2027));
    EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, Date(12, 1, 2027));
    EXPECT_EQ(cobranca(322, vencimento).data_pagamento, Date{});
    EXPECT_EQ(store.find(BAL::chave_03, 322)->datapagamento, Date{});

    // The clerk settles the rest of the part by hand.
    Inadimplente parte = cobranca(322, vencimento);
    EXPECT_FALSE(isBaixaAceita(parte));
    parte.valor_pago = 1234.56_dec;
    EXPECT_TRUE(isBaixaAceita(parte));
}

TEST_F(ProcessaRetornoTest, APartThatAnOlderRunDatedWaitsForTheRestWithoutItsDate) {
    // Paid 600,00 on 12/01 and stamped paid, before the lines read were recorded.
    usaConvenioDe(bancoDoBrasil);
    Inadimplente antiga = cobranca(321, vencimento);
    antiga.data_pagamento = Date{12, 1, 2027};
    antiga.valor_pago = 600.00_dec;
    GravaBaixaRecibos(store, antiga);
    const auto parte = [](const char* credito, Decimal valor) {
        return bancoDoBrasil.arquivo({Evento{"07", credito, valor, 0, 0}});
    };

    EXPECT_EQ(run(bancoDoBrasil, parte("120127", 600.00_dec)).lidasAntes.size(), 1);
    EXPECT_THAT(run(bancoDoBrasil, parte("140127", 300.00_dec)).pagasEmParte,
                ElementsAre(PagaEmParte{{321, vencimento}, 300.00_dec, 334.56_dec}));
    EXPECT_EQ(cobranca(321, vencimento).valor_pago, 900.00_dec);
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date{});
    EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, Date{});
    EXPECT_EQ(run(bancoDoBrasil, parte("150127", 334.56_dec)).baixadas.size(), 1);
    EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, Date(15, 1, 2027));
}

TEST_F(ProcessaRetornoTest, TheFirstPartOfASlipPaidInPartMayComeBackAfterTheSecond) {
    usaConvenioDe(bancoDoBrasil);
    abre(321);
    run(bancoDoBrasil, bancoDoBrasil.arquivo({Evento{"07", "120127", 600.00_dec, 0, 0}}));
    run(bancoDoBrasil, bancoDoBrasil.arquivo({Evento{"07", "140127", 300.00_dec, 0, 0}}));

    // The cheque of the 12th bounced: the slip is open again with the 300,00 of the 14th.
    const QByteArray cheque = bancoDoBrasil.arquivo({Evento{"44", "120127", 600.00_dec, 0, 0}});
    EXPECT_THAT(run(bancoDoBrasil, cheque).reabertas, ElementsAre(Lancada{{321, vencimento}, 600.00_dec}));
    EXPECT_EQ(cobranca(321, vencimento).valor_pago, 300.00_dec);
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date{});

    // Paid anew, the rest settles it; the bounced cheque's file read again undoes nothing.
    run(bancoDoBrasil, bancoDoBrasil.arquivo({Evento{"08", "200127", 934.56_dec, 0, 0}}));
    EXPECT_EQ(cobranca(321, vencimento).valor_pago, 1234.56_dec);
    EXPECT_THAT(run(bancoDoBrasil, cheque).estornosSemBaixa, ElementsAre(Recibo{321, vencimento}));
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date(20, 1, 2027));
}

TEST_F(ProcessaRetornoTest, APaymentIsJudgedByWhatThePayerPaidNotByWhatTheBankCredited) {
    // Each bank's fee of 3,90 on a whole payment and on a part, kept out of the credit where the manual says
    // so; each bank's occurrence of a part, as in the test of the parts above. Bradesco's and Sicoob's
    // manual give no fee with a settlement, and the Caixa debits its fee on a day of its own.
    const std::tuple<const Banco*, QByteArray, Decimal, Decimal> casos[] = {
        {&itau, "07", 3.90_dec, 3.90_dec},
        {&bradesco, "06", 0, 0},
        {&santander, "06", 3.90_dec, 3.90_dec},
        {&cef, "21", 3.90_dec, 0},
        {&bancoDoBrasil, "07", 3.90_dec, 3.90_dec},
        {&banrisul, "07", 3.90_dec, 3.90_dec},
        {&sicoob, "06", 3.90_dec, 3.90_dec},
        {&sicoob240, "06", 3.90_dec, 3.90_dec},
        {&sicoobManual, "06", 0, 0}};
    for (const auto& [b, parte, tarifa, foraDoCredito] : casos) {
        SCOPED_TRACE(qPrintable(nomeDe(*b)));
        usaConvenioDe(*b);
        for (const auto& [pago, emParte] : {std::pair{1234.56_dec, false}, {300.00_dec, true}}) {
            SCOPED_TRACE(qPrintable(pago.toString()));
            abre(321);
            for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
                store.remove(lida);
            Evento evento{emParte ? parte : b->liquidacao, "120127", pago, 0, 0};
            evento.tarifa = 3.90_dec;

            const ContaDoRetorno conta = run(*b, b->arquivo({evento}));
            const Inadimplente total = cobranca(321, vencimento);
            EXPECT_EQ(total.valor_pago, pago);
            EXPECT_EQ(total.data_pagamento, emParte ? Date{} : Date(12, 1, 2027));
            EXPECT_EQ(conta.pagasEmParte.size(), emParte ? 1 : 0);
            EXPECT_EQ(conta.baixadas.size(), emParte ? 0 : 1);
            EXPECT_TRUE(conta.pagasAMais.empty());
            const auto lidas = store.select(BXR::chave_01, 321).all();
            ASSERT_EQ(lidas.size(), 1);
            EXPECT_EQ(lidas[0].valor_pago, pago);
            EXPECT_EQ(lidas[0].valor_creditado, pago - foraDoCredito);
            EXPECT_EQ(lidas[0].tarifa, tarifa);
            if (!emParte && foraDoCredito > 0)
                EXPECT_THAT(
                    conta.texto(),
                    testing::Contains(QString{"    Imóvel 000321, vencimento 10/01/2027, pago 1.234,56 "
                                              "(creditado 1.230,66, tarifa 3,90)"} +
                                      (b == &banrisul ? "; valor pago lido como do tipo 5: com os "
                                                        "juros, sem a tarifa"
                                                      : "")));
        }
    }

    // A part and then the rest, or the whole, on the banks that may net their fee, each line given by its
    // credit at 254-266 and its fee at 176-188: the slip is judged by what its lines credited, with their
    // fees as far as the credits leave it short, and only credits beyond what it asks pay it over. Banrisul's
    // standard paid amount is not net of the fee, its type 5 is, and so is Itaú's credit beside a fee.
    const struct {
        const Banco* banco;
        QByteArray resto;
        Decimal parte, tarifaDaParte, credito, tarifa;
        Decimal pagoDaParte, pago, aMais;
        const char* conta;
    } partes[] = {
        {&banrisul, "08", 300.00_dec, 3.90_dec, 934.56_dec, 3.90_dec, 303.90_dec, 1234.56_dec, 0,
         "pago 934,56"},
        {&banrisul, "08", 296.10_dec, 3.90_dec, 930.66_dec, 3.90_dec, 300.00_dec, 1234.56_dec, 0,
         "pago 934,56 (creditado 930,66, tarifa 3,90)"},
        {&itau, "06", 296.10_dec, 3.90_dec, 930.66_dec, 3.90_dec, 300.00_dec, 1234.56_dec, 0,
         "pago 934,56 (creditado 930,66, tarifa 3,90)"},
        {&itau, "06", 296.10_dec, 3.90_dec, 1230.66_dec, 3.90_dec, 300.00_dec, 1534.56_dec, 300.00_dec,
         "pago 1.234,56 (creditado 1.230,66, tarifa 3,90)"},
        {&itau, "06", 300.00_dec, 0, 1234.56_dec, 0, 300.00_dec, 1534.56_dec, 300.00_dec, "pago 1.234,56"},
    };
    for (const auto& [b, resto, parte, tarifaDaParte, credito, tarifa, pagoDaParte, pago, aMais, texto] :
         partes) {
        SCOPED_TRACE(qPrintable(nomeDe(*b) + " " + credito.toString() + " " + texto));
        usaConvenioDe(*b);
        abre(321);
        for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
            store.remove(lida);
        Evento primeira{"07", "120127", parte + tarifaDaParte, 0, 0};
        primeira.tarifa = tarifaDaParte;
        EXPECT_THAT(run(*b, b->arquivo({primeira})).pagasEmParte,
                    ElementsAre(testing::Field(&PagaEmParte::falta, 1234.56_dec - pagoDaParte)));
        EXPECT_EQ(cobranca(321, vencimento).valor_pago, pagoDaParte);

        Evento segunda{resto, "140127", credito + tarifa, 0, 0};
        segunda.tarifa = tarifa;
        const QByteArray arquivo = b->arquivo({segunda});
        const ContaDoRetorno conta = run(*b, arquivo);
        const QString linha = QString{"    Imóvel 000321, vencimento 10/01/2027, "} + texto;
        EXPECT_THAT(conta.texto(), testing::Contains(linha));
        EXPECT_EQ(cobranca(321, vencimento).valor_pago, pago);
        EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date(14, 1, 2027));
        EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, Date(14, 1, 2027));
        if (aMais == 0) {
            EXPECT_TRUE(conta.pagasAMais.empty());
            EXPECT_TRUE(isBaixaAceita(cobranca(321, vencimento)));
        } else
            EXPECT_THAT(conta.texto(), testing::Contains(linha + ", a mais " + pictures::money.show(aMais)));
        EXPECT_EQ(run(*b, arquivo).jaBaixadas.size(), 1);
        EXPECT_EQ(cobranca(321, vencimento).valor_pago, pago);
    }

    // Itaú's 12,00 slip, credited 8,10 with its fee of 3,90; the same slip credited whole, with the fee
    // debited apart and left out of the line, or given beside the credit, which makes no overpayment.
    usaConvenioDe(itau);
    const struct {
        Decimal credito;
        Decimal tarifa;
        const char* conta;
    } doItau[] = {{8.10_dec, 3.90_dec, "pago 12,00 (creditado 8,10, tarifa 3,90)"},
                  {12.00_dec, 0, "pago 12,00"},
                  {12.00_dec, 3.90_dec, "pago 12,00"}};
    for (const auto& [credito, tarifa, texto] : doItau) {
        SCOPED_TRACE(texto);
        abre(321);
        for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
            store.remove(lida);
        Lancamento aluguel = store.find(BAL::chave_03, 321).value();
        aluguel.valor = 12.00_dec;
        store.update(aluguel);
        Evento evento{"06", "120127", credito + tarifa, 0, 0};
        evento.tarifa = tarifa;
        const ContaDoRetorno conta = run(itau, itau.arquivo({evento}));
        EXPECT_THAT(conta.baixadas,
                    ElementsAre(testing::Field(&Lancada::valor, std::min(credito + tarifa, 12.00_dec))));
        EXPECT_TRUE(conta.pagasAMais.empty());
        EXPECT_TRUE(isBaixaAceita(cobranca(321, vencimento)));
        EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, Date(12, 1, 2027));
        EXPECT_THAT(conta.texto(),
                    testing::Contains(QString{"    Imóvel 000321, vencimento 10/01/2027, "} + texto));

        // The cheque bounces, and the bank takes back what it credited: the payment, with its fee.
        Evento cheque{"69", "000000", credito + tarifa, 0, 0};
        cheque.tarifa = tarifa;
        EXPECT_THAT(run(itau, itau.arquivo({cheque})).reabertas,
                    ElementsAre(Lancada{{321, vencimento}, std::min(credito + tarifa, 12.00_dec)}));
        EXPECT_EQ(cobranca(321, vencimento).valor_pago, 0);
        EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date{});
    }

    // Banrisul's default paid amount holds the interest and is net of the fee: the slip paid late with 6,17
    // of interest and 3,90 of fee gives 1.236,83, and the payer paid 1.240,73, nothing over.
    usaConvenioDe(banrisul);
    abre(321);
    for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
        store.remove(lida);
    Lancamento aluguel = store.find(BAL::chave_03, 321).value();
    aluguel.valor = 1234.56_dec;
    store.update(aluguel);
    Evento atrasado{"06", "120127", 1240.73_dec, 0, 6.17_dec};
    atrasado.tarifa = 3.90_dec;
    const ContaDoRetorno conta = run(banrisul, banrisul.arquivo({atrasado}));
    EXPECT_THAT(conta.baixadas, ElementsAre(testing::Field(&Lancada::valor, 1240.73_dec)));
    EXPECT_TRUE(conta.pagasAMais.empty());
    EXPECT_THAT(conta.texto(), testing::Contains("    Imóvel 000321, vencimento 10/01/2027, pago 1.240,73 "
                                                 "(creditado 1.236,83, tarifa 3,90); valor pago lido como do "
                                                 "tipo 5: com os juros, sem a tarifa"));
    const Inadimplente total = cobranca(321, vencimento);
    EXPECT_EQ(std::tuple(total.valor_pago, total.correcao_monetaria, total.data_pagamento),
              std::tuple(1240.73_dec, 6.17_dec, Date(12, 1, 2027)));
    EXPECT_TRUE(isBaixaAceita(total));
}

TEST_F(ProcessaRetornoTest, APayerWhoPaidTwiceIsListedWithWhatHePaidOver) {
    usaConvenioDe(bancoDoBrasil);
    abre(321);
    run(bancoDoBrasil, bancoDoBrasil.arquivo({Evento{"07", "120127", 300.00_dec, 0, 0}}));
    const ContaDoRetorno conta =
        run(bancoDoBrasil, bancoDoBrasil.arquivo({Evento{"06", "140127", 1234.56_dec, 0, 0}}));
    EXPECT_THAT(conta.baixadas, ElementsAre(Lancada{{321, vencimento}, 1234.56_dec}));
    EXPECT_THAT(conta.pagasAMais, ElementsAre(PagaAMais{{321, vencimento}, 1234.56_dec, 300.00_dec}));
    EXPECT_EQ(cobranca(321, vencimento).valor_pago, 1534.56_dec);
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date(14, 1, 2027));
    EXPECT_THAT(conta.texto().join('\n').toStdString(), HasSubstr("Pagas a mais do que pedem: 1\n"));
    EXPECT_THAT(conta.texto().join('\n').toStdString(),
                HasSubstr("Cobranças pagas a mais (pagas duas vezes, ou além do boleto):\n    Imóvel 000321, "
                          "vencimento 10/01/2027, pago 1.234,56, a mais 300,00"));

    // A slip settled whole, by the bank's line or by hand, that a new line pays again: the second payment is
    // recorded and listed, all of it over, and the slip keeps its settlement; its file read again lists it no
    // more. A slip that a file read before lines were recorded settled on the line's credit was settled by
    // that very line.
    const struct {
        const char* como;
        bool peloBanco;
        Date dia;
        bool deNovo;
    } baixas[] = {{"pelo banco", true, {12, 1, 2027}, true},
                  {"à mão", false, {11, 1, 2027}, true},
                  {"por um arquivo lido antes", false, {14, 1, 2027}, false}};
    for (const auto& [como, peloBanco, dia, deNovo] : baixas) {
        SCOPED_TRACE(como);
        abre(321);
        for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
            store.remove(lida);
        if (peloBanco)
            ASSERT_EQ(run(bancoDoBrasil, bancoDoBrasil.arquivo({Evento{"06", "120127", 1234.56_dec, 0, 0}}))
                          .baixadas.size(),
                      1);
        else {
            Inadimplente baixa = cobranca(321, vencimento);
            baixa.data_pagamento = dia;
            baixa.valor_pago = 1234.56_dec;
            GravaBaixaRecibos(store, baixa);
        }
        const std::size_t antes = store.select(BXR::chave_01, 321).all().size();

        const QByteArray outra = bancoDoBrasil.arquivo({Evento{"06", "140127", 1234.56_dec, 0, 0}});
        for (int leitura = 0; leitura < 2; ++leitura) {
            const bool paga = deNovo && leitura == 0;
            const ContaDoRetorno duas = run(bancoDoBrasil, outra);
            EXPECT_TRUE(duas.baixadas.empty());
            EXPECT_EQ(duas.jaBaixadas.size(), paga ? 0 : 1);
            EXPECT_EQ(duas.pagasAMais.size(), paga ? 1 : 0);
            if (paga)
                EXPECT_THAT(
                    duas.texto(),
                    testing::Contains("    Imóvel 000321, vencimento 10/01/2027, pago 1.234,56, a mais "
                                      "1.234,56"));
            EXPECT_EQ(store.select(BXR::chave_01, 321).all().size(), antes + (deNovo ? 1 : 0));
            EXPECT_EQ(cobranca(321, vencimento).data_pagamento, dia);
            EXPECT_EQ(cobranca(321, vencimento).valor_pago, deNovo ? 2469.12_dec : 1234.56_dec);
            EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, dia);
        }
        // A cheque bounces: the slip paid twice stays settled by the other payment, the bank's of 14/01 or
        // the clerk's, and the one that no recorded line settled is left to the clerk.
        Evento cheque{"44", "000000", 1234.56_dec, 0, 0};
        cheque.dia = "150127";
        const ContaDoRetorno estorno = run(bancoDoBrasil, bancoDoBrasil.arquivo({cheque}));
        EXPECT_EQ(estorno.estornadasAindaPagas.size(), deNovo ? 1 : 0);
        EXPECT_EQ(estorno.estornosSemBaixa.size(), deNovo ? 0 : 1);
        EXPECT_EQ(cobranca(321, vencimento).data_pagamento, peloBanco ? Date(14, 1, 2027) : dia);
        EXPECT_EQ(cobranca(321, vencimento).valor_pago, 1234.56_dec);
    }
}

TEST_F(ProcessaRetornoTest, ABouncedPaymentOfASlipPaidTwiceLeavesItSettledWhenWhatStandsPaysIt) {
    // The payer paid a part of 300,00, credited on 12/01, and then the whole, credited on 14/01: by the
    // files, by the lines of an older reader, or the whole at the counter on 20/01. Or he paid the whole
    // twice. Then a cheque bounces: what still stands is judged as a payment is, fee included, and where it
    // pays the slip whole the slip stays settled, on the credit of the payment that completed it.
    enum class Pagou { parteETudo, linhasAntigas, parteEBalcao, duasVezes };
    const Date dia12{12, 1, 2027}, dia14{14, 1, 2027}, dia20{20, 1, 2027}, aberta;
    const struct {
        const char* caso;
        const Banco* banco;
        Pagou pagou;
        Decimal tarifa;
        Decimal estornado;
        Decimal pago;
        Date dia;
        const char* conta;
    } casos[] = {
        {"Itaú, a parte volta", &itau, Pagou::parteETudo, 3.90_dec, 300.00_dec, 1234.56_dec, dia14,
         "Cobranças estornadas em parte, ainda pagas pelo que resta:\n    Imóvel 000321, vencimento "
         "10/01/2027, estornado 300,00"},
        {"Itaú, o todo volta", &itau, Pagou::parteETudo, 3.90_dec, 1234.56_dec, 300.00_dec, aberta,
         "Cobranças reabertas por estorno:\n    Imóvel 000321, vencimento 10/01/2027, estornado 1.234,56"},
        {"BB, a parte volta", &bancoDoBrasil, Pagou::parteETudo, 0, 300.00_dec, 1234.56_dec, dia14,
         "Estornadas em parte, ainda pagas: 1\n"},
        {"BB, o todo volta", &bancoDoBrasil, Pagou::parteETudo, 0, 1234.56_dec, 300.00_dec, aberta,
         "Reabertas por estorno: 1\n"},
        {"BB, volta um valor que nenhum pagamento fez", &bancoDoBrasil, Pagou::parteETudo, 0, 250.00_dec,
         1284.56_dec, dia14,
         "pagas pelo que resta:\n    Imóvel 000321, vencimento 10/01/2027, estornado 250,00"},
        {"BB, linhas de antes, a parte volta", &bancoDoBrasil, Pagou::linhasAntigas, 0, 300.00_dec,
         1234.56_dec, dia14, "Estornadas em parte, ainda pagas: 1\n"},
        {"BB, parte e balcão, a parte volta", &bancoDoBrasil, Pagou::parteEBalcao, 0, 300.00_dec, 1234.56_dec,
         dia20, "Estornadas em parte, ainda pagas: 1\n"},
        {"BB, parte e balcão, volta sem valor", &bancoDoBrasil, Pagou::parteEBalcao, 0, 0, 1234.56_dec, dia20,
         "vencimento 10/01/2027, estornado 300,00"},
        {"BB, o todo duas vezes", &bancoDoBrasil, Pagou::duasVezes, 0, 1234.56_dec, 1234.56_dec, dia14,
         "Cobranças estornadas em parte, ainda pagas pelo que resta:\n    Imóvel 000321, vencimento "
         "10/01/2027, estornado 1.234,56"},
    };
    for (const auto& [caso, b, pagou, tarifa, estornado, pago, dia, texto] : casos) {
        SCOPED_TRACE(caso);
        usaConvenioDe(*b);
        abre(321);
        for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
            store.remove(lida);
        const bool duasVezes = pagou == Pagou::duasVezes;
        Evento parte{duasVezes ? "06" : "07", "120127", duasVezes ? 1234.56_dec : 300.00_dec, 0, 0};
        Evento tudo{"06", "140127", 1234.56_dec, 0, 0};
        parte.tarifa = tudo.tarifa = tarifa;
        if (pagou == Pagou::linhasAntigas) {
            Inadimplente antiga = cobranca(321, vencimento);
            antiga.valor_pago = 1534.56_dec;
            antiga.data_pagamento = dia14;
            GravaBaixaRecibos(store, antiga);
            for (const auto& [ocorrencia, credito, valor] :
                 {std::tuple{7, dia12, 300.00_dec}, std::tuple{6, dia14, 1234.56_dec}}) {
                BaixaDoRetorno lida;
                lida.codigo_adm = 321;
                lida.data_vencim = vencimento;
                lida.banco = "001";
                lida.ocorrencia = ocorrencia;
                lida.data_credito = credito;
                lida.valor = valor;
                lida.vez = 1;
                store.insert(lida);
            }
        } else {
            run(*b, b->arquivo({parte}));
            if (pagou == Pagou::parteEBalcao) {
                Inadimplente balcao = cobranca(321, vencimento);
                balcao.valor_pago = 1534.56_dec;
                balcao.data_pagamento = dia20;
                GravaBaixaRecibos(store, balcao);
            } else
                ASSERT_EQ(run(*b, b->arquivo({tudo})).pagasAMais.size(), 1);
        }

        Evento cheque{b->estornos.front(), "000000", estornado, 0, 0};
        cheque.tarifa = estornado == 0 ? Decimal{} : tarifa;
        cheque.dia = "220127";
        const QByteArray arquivo = b->arquivo({cheque});
        const ContaDoRetorno conta = run(*b, arquivo);
        EXPECT_THAT(conta.texto().join('\n').toStdString(), HasSubstr(texto));
        EXPECT_EQ(conta.reabertas.size(), dia ? 0 : 1);
        EXPECT_EQ(conta.estornadasAindaPagas.size(), dia ? 1 : 0);
        // Read again, the reversal takes nothing more.
        EXPECT_THAT(run(*b, arquivo).estornosSemBaixa, ElementsAre(Recibo{321, vencimento}));
        const Inadimplente depois = cobranca(321, vencimento);
        EXPECT_EQ(depois.valor_pago, pago);
        EXPECT_EQ(depois.data_pagamento, dia);
        EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, dia);
        if (!duasVezes)
            continue;
        // The other payment bounces too: nothing stands, and the slip is open again.
        cheque.dia = "230127";
        EXPECT_THAT(run(*b, b->arquivo({cheque})).reabertas,
                    ElementsAre(Lancada{{321, vencimento}, 1234.56_dec}));
        EXPECT_EQ(cobranca(321, vencimento).valor_pago, 0);
        EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date{});
        EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, Date{});
    }
}

TEST_F(ProcessaRetornoTest, LinesRecordedBeforeThePayersAmountsWereKeptAreNeitherPaidAgainNorReversedWrong) {
    // Two parts that an older run kept, of 302,00 with 2,00 of interest and of 200,00, each line recorded
    // with its paid field as that run took it (Banrisul's with the interest added) and nothing beside it.
    // Read again, the file pays nothing; the first part's cheque bounces, told with its amount and interest,
    // and takes back that part with them. Banrisul's manual has no reversal.
    const std::pair<const Banco*, QByteArray> casos[] = {
        {&banrisul, ""}, {&bancoDoBrasil, "44"}, {&itau, "69"}};
    for (const auto& [b, estorno] : casos) {
        SCOPED_TRACE(qPrintable(nomeDe(*b)));
        usaConvenioDe(*b);
        abre(321);
        for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
            store.remove(lida);
        const Evento comJuros{"07", "120127", 302.00_dec, 0, 2.00_dec};
        const Evento semJuros{"07", "140127", 200.00_dec, 0, 0};
        const Liquidacao encargos = b->esperado(comJuros);
        Inadimplente antiga = cobranca(321, vencimento);
        antiga.valor_pago = 502.00_dec;
        antiga.multa = encargos.multa;
        antiga.correcao_monetaria = encargos.juros;
        GravaBaixaRecibos(store, antiga);
        for (const auto& [credito, valor] :
             {std::pair{Date{12, 1, 2027}, 302.00_dec}, std::pair{Date{14, 1, 2027}, 200.00_dec}}) {
            BaixaDoRetorno lida;
            lida.codigo_adm = 321;
            lida.data_vencim = vencimento;
            lida.banco = codigos[static_cast<int>(b->banco) - 1];
            lida.ocorrencia = 7;
            lida.data_credito = credito;
            lida.valor = valor;
            lida.vez = 1;
            store.insert(lida);
        }

        EXPECT_EQ(run(*b, b->arquivo({comJuros, semJuros})).lidasAntes.size(), 2);
        EXPECT_EQ(cobranca(321, vencimento).valor_pago, 502.00_dec);
        EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date{});
        if (estorno.isEmpty())
            continue;

        EXPECT_THAT(run(*b, b->arquivo({Evento{estorno, "120127", 302.00_dec, 0, 2.00_dec}})).reabertas,
                    ElementsAre(Lancada{{321, vencimento}, 302.00_dec}));
        const Inadimplente reaberta = cobranca(321, vencimento);
        EXPECT_EQ(reaberta.valor_pago, 200.00_dec);
        EXPECT_EQ(reaberta.multa + reaberta.correcao_monetaria + reaberta.desconto, 0);
        EXPECT_EQ(reaberta.data_pagamento, Date{});
    }
}

TEST_F(ProcessaRetornoTest, AReversalOfAPartTakesBackWhatThatPartBrought) {
    // A part of 600,00 with 2,00 of interest, and one of 300,00 with 1,00 of fine; the cheque of the first
    // bounces, and the bank tells its amount alone. The 10,00 at 241-253 of a part is the difference between
    // the title and what was received, no discount.
    usaConvenioDe(bancoDoBrasil);
    abre(321);
    run(bancoDoBrasil, bancoDoBrasil.arquivo({Evento{"07", "120127", 600.00_dec, 0, 2.00_dec, 10.00_dec}}));
    run(bancoDoBrasil, bancoDoBrasil.arquivo({Evento{"07", "140127", 300.00_dec, 1.00_dec, 0}}));
    const auto lidas = store.select(BXR::chave_01, 321).all();
    ASSERT_EQ(lidas.size(), 2);
    EXPECT_EQ(std::tuple(lidas[0].juros, lidas[0].desconto, lidas[0].multa),
              std::tuple(2.00_dec, Decimal{}, Decimal{}));
    EXPECT_EQ(std::tuple(lidas[1].juros, lidas[1].desconto, lidas[1].multa),
              std::tuple(Decimal{}, Decimal{}, 1.00_dec));

    EXPECT_THAT(
        run(bancoDoBrasil, bancoDoBrasil.arquivo({Evento{"44", "120127", 600.00_dec, 0, 0}})).reabertas,
        ElementsAre(Lancada{{321, vencimento}, 600.00_dec}));
    const Inadimplente reaberta = cobranca(321, vencimento);
    EXPECT_EQ(reaberta.valor_pago, 300.00_dec);
    EXPECT_EQ(reaberta.multa, 1.00_dec);
    EXPECT_EQ(reaberta.correcao_monetaria, 0);
    EXPECT_EQ(reaberta.desconto, 0);
    EXPECT_EQ(reaberta.data_pagamento, Date{});

    // The clerk takes the rest by hand; the second part's cheque, told without an amount, takes back that
    // part with its fine, and leaves the clerk's money alone.
    Inadimplente porMao = cobranca(321, vencimento);
    porMao.valor_pago = 1235.56_dec;
    porMao.data_pagamento = Date{20, 1, 2027};
    GravaBaixaRecibos(store, porMao);
    Evento semValor{"44", "000000", 0, 0, 0};
    semValor.dia = "210127";
    EXPECT_THAT(run(bancoDoBrasil, bancoDoBrasil.arquivo({semValor})).reabertas,
                ElementsAre(Lancada{{321, vencimento}, 300.00_dec}));
    const Inadimplente semAParte = cobranca(321, vencimento);
    EXPECT_EQ(semAParte.valor_pago, 935.56_dec);
    EXPECT_EQ(semAParte.multa + semAParte.correcao_monetaria + semAParte.desconto, 0);
    EXPECT_EQ(semAParte.data_pagamento, Date{});
}

/// What Banrisul's detail of property 321's slip of 10/01/2027 (1.234,56) gives, in the fields of its
/// manual's "Transação tipo 1".
struct TituloBanrisul {
    QByteArray ocorrencia = "06";
    Decimal pago;
    Decimal juros;
    Decimal tarifa;
    /// 189-201, and 228-240: in a shared or distributed title, the partners' interest and their part of it.
    Decimal outrasDespesas = 0;
    Decimal abatimento = 0;
    /// A partner's record names the partner's beneficiary code at 320-332.
    QByteArray parceiro = {};
};

QByteArray detalheBanrisul(const TituloBanrisul& t) {
    QByteArray r = record(400, {{1, "1"},
                                {2, "02"},
                                {4, "12345678000199"},
                                {18, "0100123456789"},
                                {31, "805076"},
                                {38, "003210000012345"},
                                {63, "0000012345"},
                                {108, "1"},
                                {109, t.ocorrencia},
                                {111, "120127"},
                                {117, "0000000321"},
                                {147, "100127"},
                                {153, amount(1234.56_dec, 13)},
                                {166, "041010000"},
                                {174, "08"},
                                {176, amount(t.tarifa, 13)},
                                {189, amount(t.outrasDespesas, 13)},
                                {202, QByteArray(26, '0')},
                                {228, amount(t.abatimento, 13)},
                                {241, amount(0, 13)},
                                {254, amount(t.pago, 13)},
                                {267, amount(t.juros, 13)},
                                {280, amount(0, 13)},
                                {296, "130127"},
                                {343, "13"},
                                {395, "000002"}});
    if (!t.parceiro.isEmpty())
        r.replace(301, 31, " 0000012345 CC CP " + t.parceiro);
    return r;
}

QByteArray arquivoBanrisul(const QByteArrayList& detalhes) {
    return lines(QByteArrayList{banrisul.cabecalho()} + detalhes + QByteArrayList{banrisul.trailer()});
}

TEST_F(ProcessaRetornoTest, BanrisulsPaidAmountIsReadAsTheTypeThatAccountsForTheTitle) {
    // 3,90 of collection fee. Type 1 gives the title at 254-266 with the interest apart; type 5 the title
    // with the interest and without the fee. A part accounts for the title under neither, and stays a part.
    const struct {
        const char* caso;
        TituloBanrisul titulo;
        Decimal pago;
        Decimal falta;
        const char* leitura;
    } casos[] = {
        {"late, type 1", {"06", 1234.56_dec, 6.17_dec, 3.90_dec}, 1240.73_dec, 0, "tipo 1: juros à parte"},
        {"late, type 5", {"06", 1236.83_dec, 6.17_dec, 3.90_dec}, 1240.73_dec, 0, "tipo 5: com os juros"},
        {"on time, type 1", {"06", 1234.56_dec, 0, 3.90_dec}, 1234.56_dec, 0, "tipo 1: juros à parte"},
        {"on time, type 5", {"06", 1230.66_dec, 0, 3.90_dec}, 1234.56_dec, 0, "tipo 5: com os juros"},
        // A part that may be net of the fee counts the fee as far as the slip asks, as for any bank that
        // may net it.
        {"part, type 1", {"07", 300.00_dec, 0, 3.90_dec}, 303.90_dec, 930.66_dec, ""},
        {"part, type 5", {"07", 296.10_dec, 0, 3.90_dec}, 300.00_dec, 934.56_dec, ""},
    };
    usaConvenioDe(banrisul);
    for (const auto& [caso, titulo, pago, falta, leitura] : casos) {
        SCOPED_TRACE(caso);
        abre(321);
        for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
            store.remove(lida);
        const ContaDoRetorno conta = run(banrisul, arquivoBanrisul({detalheBanrisul(titulo)}));
        const Inadimplente total = cobranca(321, vencimento);
        EXPECT_EQ(total.valor_pago, pago);
        EXPECT_EQ(total.correcao_monetaria, titulo.juros);
        EXPECT_EQ(total.data_pagamento, falta > 0 ? Date{} : Date(13, 1, 2027));
        EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, total.data_pagamento) << "the rent line";
        EXPECT_EQ(conta.baixadas.size(), falta > 0 ? 0 : 1);
        EXPECT_EQ(conta.pagasEmParte.size(), falta > 0 ? 1 : 0);
        EXPECT_TRUE(conta.pagasAMais.empty()) << "the readings' difference is never paid over";
        if (falta > 0)
            EXPECT_EQ(conta.pagasEmParte.at(0).falta, falta);
        else
            EXPECT_TRUE(isBaixaAceita(total));
        const std::string texto = conta.texto().join('\n').toStdString();
        if (*leitura)
            EXPECT_THAT(texto, HasSubstr(std::string{"valor pago lido como do "} + leitura));
        else
            EXPECT_THAT(texto, testing::Not(HasSubstr("lido como")));
    }
}

TEST_F(ProcessaRetornoTest, WhatLiesBetweenBanrisulsTwoReadingsIsNeverPaidOver) {
    // Late, by type 5: a part of 600,00 with 6,17 of interest, then the balance of 634,56 with 3,00 of it,
    // each less 3,90 of fee. Neither accounts for the title, so each is read as type 1, which counts more
    // than its payer paid: the slip is paid, and only what the lower reading of each line pays beyond it is
    // over, here 600,00 and 683,66 against 1.234,56.
    const TituloBanrisul parte{"07", 602.27_dec, 6.17_dec, 3.90_dec};
    const struct {
        const char* caso;
        TituloBanrisul saldo;
        bool umArquivo;
        Decimal aMais;
    } casos[] = {
        {"the balance", {"08", 633.66_dec, 3.00_dec, 3.90_dec}, false, 0},
        {"the balance, in the part's file", {"08", 633.66_dec, 3.00_dec, 3.90_dec}, true, 0},
        {"50,00 beyond the slip", {"08", 683.66_dec, 3.00_dec, 3.90_dec}, false, 49.10_dec},
    };
    usaConvenioDe(banrisul);
    for (const auto& [caso, saldo, umArquivo, aMais] : casos) {
        SCOPED_TRACE(caso);
        abre(321);
        for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
            store.remove(lida);
        QByteArrayList detalhes{detalheBanrisul(saldo)};
        if (umArquivo)
            detalhes.prepend(detalheBanrisul(parte));
        else
            EXPECT_EQ(run(banrisul, arquivoBanrisul({detalheBanrisul(parte)})).pagasEmParte.size(), 1);
        const QByteArray arquivo = arquivoBanrisul(detalhes);
        const ContaDoRetorno conta = run(banrisul, arquivo);
        EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date(13, 1, 2027));
        EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, Date(13, 1, 2027)) << "the rent line";
        if (aMais == 0)
            EXPECT_TRUE(conta.pagasAMais.empty());
        else
            EXPECT_THAT(conta.pagasAMais, ElementsAre(testing::Field(&PagaAMais::aMais, aMais)));
        const ContaDoRetorno outraVez = run(banrisul, arquivo);
        EXPECT_THAT(outraVez.jaBaixadas, testing::Contains(Recibo{321, vencimento}));
        EXPECT_TRUE(outraVez.pagasAMais.empty());
    }
}

TEST_F(ProcessaRetornoTest, ABanrisulFileReadUnderTheOlderReadingPaysNothingMoreWhenReadAgain) {
    // The late payment of type 1, read when every file was taken as of type 5: the interest inside 254-266,
    // the fee counted as the payer's, and the slip left owing 2,27. Its line was recorded before lines kept
    // what they did to their slip.
    usaConvenioDe(banrisul);
    abre(321);
    Inadimplente antes = cobranca(321, vencimento);
    antes.valor_pago = 1238.46_dec;
    antes.correcao_monetaria = 6.17_dec;
    GravaBaixaRecibos(store, antes);
    BaixaDoRetorno lida;
    lida.codigo_adm = 321;
    lida.data_vencim = vencimento;
    lida.banco = "041";
    lida.ocorrencia = 6;
    lida.data_credito = Date{13, 1, 2027};
    lida.valor = 1234.56_dec;
    lida.vez = 1;
    lida.valor_pago = 1238.46_dec;
    lida.valor_creditado = 1234.56_dec;
    lida.tarifa = 3.90_dec;
    lida.juros = 6.17_dec;
    store.insert(lida);

    const QByteArray arquivo = arquivoBanrisul({detalheBanrisul({"06", 1234.56_dec, 6.17_dec, 3.90_dec})});
    const ContaDoRetorno conta = run(banrisul, arquivo);
    EXPECT_THAT(conta.lidasAntes, ElementsAre(Recibo{321, vencimento}));
    EXPECT_TRUE(conta.baixadas.empty());
    EXPECT_THAT(conta.texto(), testing::Contains("    Imóvel 000321, vencimento 10/01/2027"));
    const Inadimplente depois = cobranca(321, vencimento);
    EXPECT_EQ(std::tuple(depois.valor_pago, depois.correcao_monetaria, depois.data_pagamento),
              std::tuple(1238.46_dec, 6.17_dec, Date{}));
    // The older line now says what it did.
    EXPECT_THAT(store.select(BXR::chave_01, 321).all(),
                ElementsAre(testing::Field(&BaixaDoRetorno::movimento, QString{"P"})));
}

TEST_F(ProcessaRetornoTest, APartnersRecordOfASharedTitleIsNoPayment) {
    // A late payment of 1.240,73 of a distributed title, by type 5, the default of such collection: the
    // first record gives the principal beneficiary's paid amount, the partners' part of the title at
    // 228-240, their part of the interest at 189-201 and the whole interest at 267-279. The partner's own
    // record follows, with its share.
    usaConvenioDe(banrisul);
    abre(321);
    const QByteArray primeiro =
        detalheBanrisul({"06", 1001.10_dec, 6.17_dec, 3.90_dec, 1.17_dec, 234.56_dec});
    const QByteArray parceiro = detalheBanrisul({"06", 235.73_dec, 1.17_dec, 0, 0, 0, "0200987654321"});
    for (int leitura = 0; leitura < 2; ++leitura) {
        const ContaDoRetorno conta = run(banrisul, arquivoBanrisul({primeiro, parceiro}));
        EXPECT_EQ(conta.lidas, 2);
        EXPECT_THAT(conta.passadas, ElementsAre(Recibo{321, vencimento}));
        EXPECT_TRUE(conta.pagasAMais.empty());
        EXPECT_EQ(conta.baixadas.size(), leitura == 0 ? 1 : 0);
        const Inadimplente total = cobranca(321, vencimento);
        EXPECT_EQ(
            std::tuple(total.valor_pago, total.correcao_monetaria, total.desconto, total.data_pagamento),
            std::tuple(1240.73_dec, 6.17_dec, Decimal{}, Date(13, 1, 2027)));
    }
}

TEST_F(ProcessaRetornoTest, BancoDoBrasilsDifferenceOnAPartIsStillDue) {
    // "07" Liquidação por Conta/Parcial of 300,00, with the 934,56 still due at 241-253; then "08" Liquidação
    // por Saldo of the 934,56, with the 300,00 received before there. A "06" whose nature of receipt (87-88)
    // is a partial settlement ("02", "10" with a cheque to clear) or one by the balance ("03", "11") is read
    // so too.
    const struct {
        QByteArray parte, naturezaDaParte, saldo, naturezaDoSaldo;
    } casos[] = {{"07", "02", "08", "03"}, {"06", "02", "06", "03"}, {"06", "10", "06", "11"}};
    usaConvenioDe(bancoDoBrasil);
    const auto arquivo = [](const Evento& evento, const QByteArray& natureza) {
        QByteArray bytes = bancoDoBrasil.arquivo({evento});
        return bytes.replace(402 + 86, 2, natureza);
    };
    for (const auto& [ocorrenciaDaParte, naturezaDaParte, ocorrenciaDoSaldo, naturezaDoSaldo] : casos) {
        SCOPED_TRACE((ocorrenciaDaParte + " " + naturezaDaParte).toStdString());
        abre(321);
        for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
            store.remove(lida);
        EXPECT_THAT(
            run(bancoDoBrasil,
                arquivo(Evento{ocorrenciaDaParte, "120127", 300.00_dec, 0, 0, 934.56_dec}, naturezaDaParte))
                .pagasEmParte,
            ElementsAre(PagaEmParte{{321, vencimento}, 300.00_dec, 934.56_dec}));
        Inadimplente parte = cobranca(321, vencimento);
        EXPECT_EQ(std::tuple(parte.valor_pago, parte.desconto, parte.data_pagamento),
                  std::tuple(300.00_dec, Decimal{}, Date{}));
        EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, Date{});

        const ContaDoRetorno saldo =
            run(bancoDoBrasil,
                arquivo(Evento{ocorrenciaDoSaldo, "150127", 934.56_dec, 0, 0, 300.00_dec}, naturezaDoSaldo));
        EXPECT_THAT(saldo.baixadas, ElementsAre(Lancada{{321, vencimento}, 934.56_dec}));
        EXPECT_TRUE(saldo.pagasAMais.empty());
        const Inadimplente paga = cobranca(321, vencimento);
        EXPECT_EQ(std::tuple(paga.valor_pago, paga.desconto, paga.data_pagamento),
                  std::tuple(1234.56_dec, Decimal{}, Date(15, 1, 2027)));
    }
}

/// Itaú's optional record of a returned cheque, as its manual gives it: zeros where a detail has the due
/// date, the slip's number at 63-70 and 86-94, the cheque's amount at 254-266 and the motive at 378-379.
QByteArray chequeItau(const QByteArray& usoDaEmpresa, Decimal cheque) {
    return record(400, {{1, "102"},
                        {4, "12345678000199"},
                        {18, "123400678901"},
                        {38, usoDaEmpresa},
                        {63, "00001234"},
                        {71, "341098765432"},
                        {83, "109000012345"},
                        {108, "I"},
                        {109, "69150127"},
                        {117, "0000000321"},
                        {127, "00001234"},
                        {147, "000000"},
                        {153, amount(1234.56_dec, 13)},
                        {166, "34112340"},
                        {176, QByteArray(78, '0')},
                        {254, amount(cheque, 13)},
                        {267, QByteArray(26, '0')},
                        {302, QByteArray(23, '0')},
                        {378, "11"},
                        {395, "000002"}});
}

TEST_F(ProcessaRetornoTest, ItausReturnedChequeRecordReversesThePaymentThatTheChequeMade) {
    usaConvenioDe(itau);
    Inadimplente numerada = cobranca(321, vencimento);
    numerada.nossonumero = "00001234";
    store.update(numerada);
    // By the slip number after the property in the company's field, as the remittance writes it, or by the
    // one at 63-70. The cheque of 2.000,00 paid this title and others.
    for (const QByteArray& usoDaEmpresa : {QByteArray{"0032100001234"}, QByteArray{"00321"}}) {
        SCOPED_TRACE(usoDaEmpresa.toStdString());
        abre(321);
        for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
            store.remove(lida);
        run(itau, itau.arquivo("06"));
        ASSERT_EQ(cobranca(321, vencimento).data_pagamento, Date(12, 1, 2027));

        const QByteArray soCheques =
            lines({itau.cabecalho(), chequeItau(usoDaEmpresa, 2000.00_dec), itau.trailer()});
        EXPECT_THAT(run(itau, soCheques).reabertas, ElementsAre(Lancada{{321, vencimento}, 1245.90_dec}));
        const Inadimplente reaberta = cobranca(321, vencimento);
        EXPECT_EQ(std::tuple(reaberta.valor_pago, reaberta.data_pagamento), std::tuple(Decimal{}, Date{}));
        EXPECT_EQ(store.find(BAL::chave_03, 321)->datapagamento, Date{});
        // Read again, it undoes nothing more.
        EXPECT_TRUE(run(itau, soCheques).reabertas.empty());
    }

    // Paid twice, and one cheque bounces: a file that tells it by the reversal's detail and by the cheque's
    // record undoes that one payment, and the other still pays the slip. The record, passed over, names the
    // slip of its number.
    abre(321);
    numerada = cobranca(321, vencimento);
    store.set(numerada, INA::nossonumero, QString{"0110"});
    for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
        store.remove(lida);
    run(itau, itau.arquivo({Evento{"06"}, Evento{"06", "140127"}}));
    const ContaDoRetorno conta = run(itau, comCheque(itau.arquivo({Evento{"69", "000000"}})));
    EXPECT_THAT(conta.estornadasAindaPagas, ElementsAre(Lancada{{321, vencimento}, 1245.90_dec}));
    EXPECT_TRUE(conta.reabertas.empty());
    EXPECT_THAT(conta.passadas, ElementsAre(Recibo{321, vencimento}));
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date(14, 1, 2027));

    // The record alone does not say which of the two payments the cheque made: both are undone, and the
    // account says so.
    abre(321);
    for (const BaixaDoRetorno& lida : store.select(BXR::chave_01, 321).all())
        store.remove(lida);
    run(itau, itau.arquivo({Evento{"06"}, Evento{"06", "140127"}}));
    const ContaDoRetorno soORegistro =
        run(itau, lines({itau.cabecalho(), chequeItau("0032100000110", 2000.00_dec), itau.trailer()}));
    EXPECT_THAT(soORegistro.reabertas,
                ElementsAre(Lancada{{321, vencimento},
                                    2491.80_dec,
                                    {},
                                    {},
                                    "a linha não diz qual dos 2 pagamentos do banco desfaz: todos foram "
                                    "estornados"}));
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date{});
}

TEST_F(ProcessaRetornoTest, TheAccountNamesEverySlipAndCountsSlipsNotLines) {
    usaConvenioDe(bancoDoBrasil);
    abre(321);
    // Two equal parts of one day, in two files, are one, the safe side; the account names the slip.
    const QByteArray parte = bancoDoBrasil.arquivo({Evento{"07", "120127", 300.00_dec, 0, 0}});
    run(bancoDoBrasil, parte);
    const QStringList outraVez = run(bancoDoBrasil, parte).texto();
    EXPECT_THAT(outraVez,
                testing::IsSupersetOf({QString{"Já lidas antes, nada alterado: 1"},
                                       QString{"Cobranças de pagamentos já lidos antes, nada alterado:"},
                                       QString{"    Imóvel 000321, vencimento 10/01/2027"}}));

    // A part and the rest in one file settle one slip: it is not said to be still open.
    abre(321);
    const ContaDoRetorno conta =
        run(bancoDoBrasil, bancoDoBrasil.arquivo({Evento{"07", "130127", 600.00_dec, 0, 0},
                                                  Evento{"08", "140127", 634.56_dec, 0, 0}}));
    EXPECT_TRUE(conta.pagasEmParte.empty());
    EXPECT_THAT(conta.baixadas, ElementsAre(Lancada{{321, vencimento}, 600.00_dec, {}, {}, "em parte"},
                                            Lancada{{321, vencimento}, 634.56_dec}));
    const QString texto = conta.texto().join('\n');
    EXPECT_TRUE(texto.contains("Baixadas agora: 1\n")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("em aberto")) << texto.toStdString();
}

TEST_F(ProcessaRetornoTest, AFileOfAnotherBeneficiarySettlesNothing) {
    usaConvenioDe(santander);
    QByteArray alheio = santander.arquivo({Evento{"06"}});
    alheio.replace(17, 15, "298765432000155").replace(32, 14, "43210000011111").replace(52, 9, "000222333");
    EXPECT_THAT(
        errorOf([&] { run(santander, alheio); }).text().toStdString(),
        HasSubstr("Linha 1: o arquivo é de outro beneficiário: agência 4321, e não 1234; conta 11111, e não "
                  "67890; código do beneficiário 222333, e não 765432"));
    EXPECT_EQ(cobranca(321, vencimento).data_pagamento, Date{});
    EXPECT_EQ(run(santander, santander.arquivo({Evento{"06"}})).baixadas.size(), 1);
}

TEST_F(ProcessaRetornoTest, APipeIsRefusedAtOnce) {
    const QString pipe = sandbox.path("retorno.pipe");
    makePipe(pipe);
    const Error error =
        errorOf([&] { ProcessaRetornoCNAB(store, {pipe, BancoRetorno::Bradesco}, progress); });
    EXPECT_EQ(error.warning().number, 26);
    EXPECT_THAT(error.text().toStdString(), HasSubstr("Não é um arquivo comum"));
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
