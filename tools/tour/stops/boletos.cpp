/*
 * Follows the slips from printing to payment: previews them, prints them for each bank, writes the
 * files sent to the banks, reads back a return file built by hand, and mails slips and Pix
 * requests. Tests that depend on the bank rewrite the agency's row through usaBanco before the
 * clerk acts. Results worth looking at are kept as reports or files, and the expectations check
 * the bar codes, the files' existence and the charges after the return.
 */
#include "bank/rules/emails.h"
#include "core/lookups.h"
#include "core/tables/ledger.h"
#include "support/pdf.h"
#include "support/servers.h"
#include "tour/tour.h"

namespace varenso {
namespace {

/// The agreement as each bank gives it. Caixa's beneficiary code is the account's field, which its slips and
/// files both take; Sicoob's files take the checking account, with its digit, from the agreement's.
struct Banco {
    // Text throughout, because codes such as "001" and "0056789" carry leading zeros and some
    // agreements hold a dash.
    const char *codigo, *dv, *nome, *conta, *carteira, *convenio;
    // A bank marked false is left out of Remessas but still prints its slips in BoletosDosBancos.
    bool temRemessa = true;
};

// Remessas takes Santander by its position, bancos[1], so a row put in before it would change
// which bank that step uses.
const Banco bancos[]{
    {"001", "9", "BANCO DO BRASIL", "56789", "17-019", "4467123"},
    {"033", "7", "SANTANDER", "56789", "101", "4467123"},
    {"041", "8", "BANRISUL", "56789", "1", "4467123"},
    {"104", "0", "CAIXA", "56789", "14", ""},
    {"237", "2", "BRADESCO", "0056789", "09", "4467123"},
    {"341", "7", "ITAÚ", "56789", "109", "4467123"},
    {"356", "5", "BANCO REAL", "56789", "20", "4467123", false},
    {"399", "9", "HSBC", "456789", "00", "4467123", false},
    {"409", "0", "UNIBANCO", "56789", "20", "4467123", false},
    {"756", "0", "SICOOB", "56789", "1", "40123-4"},
};

void usaBanco(Store& store, const Banco& banco) {
    // Starts from the stored row, so only the bank's fields change. The check digits of the
    // account and branch stay as they were.
    Usuario agencia = agency(store);
    agencia.codigobancocedente = banco.codigo;
    agencia.codigobancocedente_dv = banco.dv;
    agencia.bancocedente = banco.nome;
    agencia.codigocedente = banco.conta;
    agencia.codigocarteira = banco.carteira;
    agencia.codigoconvenio = banco.convenio;
    store.update(agencia);
}

Clerk& fillDecember(Clerk& clerk) {
    clerk.fill("Vencimento, de", "01/12/2026").fill("Até", "31/12/2026");
    // "Até#2" is the second field labelled "Até" in the window; the first one belongs to the due
    // dates.
    return clerk.fill("Imóvel, de", "1").fill("Até#2", "4");
}

/// By the names of their files: "pix_1.eml", "pix_2.eml" ...
std::map<QString, QByteArray> mailsOf(const SmtpServer& server, const QString& stem) {
    std::map<QString, QByteArray> files;
    // The size is read before the insertion, so the first mail gets 1. The map sorts by text,
    // which puts "pix_10.eml" ahead of "pix_2.eml", but each name stays with its own mail.
    for (const ReceivedMail& mail : server.received())
        files.emplace(QString{"%1_%2.eml"}.arg(stem).arg(files.size() + 1), mail.eml);
    EXPECT_FALSE(files.empty());
    return files;
}

} // namespace

TEST_F(Tour, Boletos) {
    open("AjustaBloquetos").press("OK");
    for (const char* command : {"Bloquetes", "BloquetesPlano", "BloquetesPlanoFV", "BloquetesPlanoLocal"})
        fillDecember(open(command)).press("Sim").previewReport();
}

TEST_F(Tour, BoletosDosBancos) {
    fillDecember(open("BloquetesPlano")).press("Não");
    for (const Banco& banco : bancos) {
        // Has to come before the window is opened and printed, so that the report is made under
        // this bank's agreement.
        usaBanco(store, banco);
        const PdfReader pdf{open("BloquetesPlano").press("Sim").previewReport()};
        keepReport(banco.codigo);
        // The bank's name in the message tells which turn of the loop failed.
        EXPECT_THAT(pdf.barCodes(), testing::SizeIs(2)) << banco.nome;
    }
}

TEST_F(Tour, Remessas) {
    // This window stays open for the whole test. The agency's row is changed behind it, and each
    // OK is pressed after such a change.
    open("GeraRemessaCNAB400").fill("Locador, de", "1").fill("Até", "10");
    clerk.fill("Código de transmissão", "123400004467123");
    // The slips due on the 10th are past: Santander takes none, and the clerk is told which stayed out.
    usaBanco(store, bancos[1]);
    clerk.fill("Data do Vencimento, de", "10/12/2026").fill("Até#2", "10/12/2026").press("OK");
    photograph("GeraRemessaCNAB400.ForaDoArquivo");
    clerk.answer("Ficaram fora do arquivo");
    // Those due in two days, which every bank registers.
    clerk.fill("Data do Vencimento, de", "28/12/2026").fill("Até#2", "28/12/2026");
    for (const Banco& banco : bancos) {
        if (!banco.temRemessa)
            continue;
        // The due dates filled in above remain for every bank; only the agreement changes from one
        // file to the next.
        usaBanco(store, banco);
        // The window shows the path, and the number of titles under it.
        const QString arquivo = clerk.press("OK").text("?LOC:Mensagem").section(u'\n', 0, 0);
        // Stops the test at the first bank without a file, since readFile below needs one.
        ASSERT_TRUE(QFile::exists(arquivo)) << banco.nome;
        keepFile(QString{"remessa.%1.rem"}.arg(banco.codigo), readFile(arquivo));
    }
    clerk.press("Cancela");
}

TEST_F(Tour, Retorno) {
    // An empty payment date marks a charge as open. The two searches below exclude the charges
    // already taken, so the three are distinct, and value() throws if the data has too few.
    const Inadimplente aberta =
        store.select(INA::chave_01).where(INA::data_pagamento == Date{}).first().value();
    // One more, whose cheque the bank returns in the same file.
    const Inadimplente devolvida =
        store.select(INA::chave_01)
            .where(INA::data_pagamento == Date{} && INA::codigo_adm != aberta.codigo_adm)
            .first()
            .value();
    // And one paid in part, which stays open.
    const Inadimplente emParte =
        store.select(INA::chave_01)
            .where(INA::data_pagamento == Date{} && INA::codigo_adm != aberta.codigo_adm &&
                   INA::codigo_adm != devolvida.codigo_adm && INA::valor_recibo > 100)
            .first()
            .value();
    // Builds a line of 400 blanks and writes each field over it. Positions count from 1, as in a
    // bank's layout, so the field at 109 starts at index 108. Each text replaces as many bytes as
    // it has, which keeps the length at 400.
    const auto registro = [](std::initializer_list<std::pair<int, QByteArray>> campos) {
        QByteArray linha{400, ' '};
        for (const auto& [posicao, texto] : campos)
            linha.replace(posicao - 1, texto.size(), texto);
        return linha + "\r\n";
    };
    // Amounts go in as cents, in 13 digits without a point: 1234.56 becomes 0000000123456.
    const auto valor = [](Decimal valor) {
        return QByteArray::number(valor.cents()).rightJustified(13, '0');
    };
    // One line about one charge. The charge is named by codigo_adm in five digits, so 999 is
    // written as 00999; its own amount and the amount paid are separate fields, which lets a line
    // report a partial payment.
    const auto detalhe = [&](const Inadimplente& cobranca, const char* ocorrencia, Decimal pago) {
        return registro({{1, "1"},
                         {38, QByteArray::number(cobranca.codigo_adm).rightJustified(5, '0')},
                         {109, ocorrencia},
                         {147, cobranca.data_vencim.toQDate().toString("ddMMyy").toLatin1()},
                         {153, valor(cobranca.valor_recibo)},
                         {254, valor(pago)},
                         {296, "231226"}});
    };
    // Exists only in memory and is never inserted; it lends its number and due date to a line of
    // the file.
    const Inadimplente desconhecida{.codigo_adm = 999, .data_vencim = aberta.data_vencim};
    const QString arquivo = sandbox.path("data/CB231200.RET");
    // The order of the lines matters. The first charge has a line with nothing paid and then one
    // with its full amount; the second is paid by "06" and then given back by "22", so it must end
    // up open. The third receives 100 of an amount chosen to be larger than that.
    writeFile(arquivo, registro({{1, "02RETORNO01COBRANCA"}, {77, "237BRADESCO"}, {95, "231226"}}) +
                           detalhe(aberta, "02", 0) + detalhe(aberta, "06", aberta.valor_recibo) +
                           detalhe(desconhecida, "06", 100) +
                           detalhe(devolvida, "06", devolvida.valor_recibo) +
                           detalhe(devolvida, "22", devolvida.valor_recibo) + detalhe(emParte, "06", 100) +
                           registro({{1, "9201237"}}));

    open("BaixaArquivoRetornoCNAB400").fill("Arquivo a importar", arquivo);
    clerk.choose("Selecione o banco", "BRADESCO").press("OK");
    clerk.press("Saída");
    // The copies above hold the values from before the import, so each charge is read again from
    // the store.
    EXPECT_EQ(store.reread(aberta)->data_pagamento, Date(23, 12, 2026));
    EXPECT_EQ(store.reread(aberta)->valor_pago, aberta.valor_recibo);
    EXPECT_EQ(store.reread(devolvida)->data_pagamento, Date{});
    EXPECT_EQ(store.reread(emParte)->data_pagamento, Date{});
    // The partial payment is recorded although the payment date stays empty.
    EXPECT_EQ(store.reread(emParte)->valor_pago, 100);
}

TEST_F(Tour, BoletosPorEmail) {
    const SmtpServer server;
    // Done before the window is opened, so that the mail goes to the test's own server, which
    // lives until the end of the test.
    mailThrough(server, store);
    open("Envia_boletos_email").fill("Imóvel, de", "1").fill("Até", "30").fill("Vencimento", "10/12/2026");
    clerk.press("OK").answer("Enviar e-mails", "Sim").press("Cancela");
    for (const auto& [name, eml] : mailsOf(server, "boleto"))
        keepFile(name, eml);
}

TEST_F(Tour, PixPorEmail) {
    const SmtpServer server;
    mailThrough(server, store);
    const Range<Date> december{{1, 12, 2026}, {31, 12, 2026}};
    // These three must have a current tenant, because value() throws on an empty result. With the
    // address blank, the loop below passes them over.
    for (const int imovel : {3, 14, 22}) {
        Locatario unreachable = currentTenant(store, imovel).value();
        store.set(unreachable, LOCT::email, "");
    }
    // Of the others who owe, one has an address that the server refuses and one has no address at all.
    std::vector<const char*> refused{"locatario.example.com", "refuse@example.com"};
    for (int imovel = 1; imovel <= 30 && !refused.empty(); ++imovel) {
        std::optional<Locatario> locatario = currentTenant(store, imovel);
        // The order of the tests matters: a vacant property has no tenant to look into, and the
        // debt is worked out only for those with an address.
        if (locatario && !locatario->email.isEmpty() && debitoDe(store, imovel, december).valor > 0) {
            store.set(*locatario, LOCT::email, refused.back());
            refused.pop_back();
        }
    }
    open("Envia_transf_bancaria").fill("Imóvel, de", "1").fill("Até", "30");
    clerk.fill("Vencimento, de", "01/12/2026").fill("Até#2", "31/12/2026");
    clerk.press("Sim").answer("Enviar e-mails", "Sim").press("Não");
    clerk.press("Procura...").fill("Texto", "Teixeira").press("Localiza").press("Saída");
    for (const auto& [name, eml] : mailsOf(server, "pix"))
        keepFile(name, eml);
}

} // namespace varenso
