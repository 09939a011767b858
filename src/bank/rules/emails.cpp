/*
 * Builds the two mails that ask a tenant for money: one with the slip attached as a PDF, one with
 * the data and QR code for paying by PIX. For PIX, debitoDe first sums what is open on the
 * property's receipt, and emailDoPix then renders that one debt both as text and as the code in
 * the picture. Pictures travel inside the mail and the HTML refers to them by content id. Nothing
 * is sent here; the functions return the finished mail or throw a refusal.
 */
#include "bank/rules/emails.h"

#include "bank/rules/pix.h"
#include "base/picture.h"
#include "base/settings.h"
#include "base/tax_number.h"
#include "base/text_file.h"
#include "base/words.h"
#include "billing/rules/razao.h"
#include "core/lookups.h"
#include "print/bar_code.h"
#include "print/picture_decoding.h"

#include <QBuffer>

namespace varenso {
namespace {

// At once the file's path, relative to the working directory, the picture's name in the mail and
// the content id that the HTML's background refers to.
const QString fundo = QStringLiteral("FUNDO_EMAIL.JPG");
const QString anexo = QStringLiteral("Segue em anexo o Boleto em formato PDF.");
const QString ajudaDasFontes =
    QStringLiteral("Se não conseguir visualizar o código de barras, baixe e instale o programa abaixo:");

const QString qrName = QStringLiteral("QRCODE.BMP");
// The img tag and the attached picture must both carry this id, or the message shows no QR code.
const QString qrId = QStringLiteral("message-root.1");
constexpr int qrPixels = 146;

/// Empty when the installation names no site: a mail that asks for money must hold no dead link.
QString enderecoDasFontes() {
    const QString host = setting("Mail", "FontsHost");
    return host.isEmpty() ? host : "https://" + host + "/VARENSO/instalar_fontes.zip";
}

QString textoDoBoleto(const QString& empresa, const QString& fontes) {
    const QString ajuda = fontes.isEmpty() ? "" : ajudaDasFontes + u'\n' + fontes + "\n\n";
    return u'\n' + anexo + "\n\n" + ajuda + empresa + "\n\n";
}

// The company's name is typed text and is escaped; the help text goes in as it is, because it
// holds markup. All four values go into a single arg call, so a "%1" within a name is not taken
// for a placeholder.
QString htmlDoBoleto(const QString& empresa, const QString& fontes) {
    const QString link = "<A HREF=\"" + fontes.toHtmlEscaped() + "\">Código de Barras</A><BR>";
    const QString ajuda = fontes.isEmpty() ? "" : ajudaDasFontes + "<BR>\n" + link;
    return QString{R"(<HTML>
<BODY BACKGROUND="cid:%1" bgColor="#FFFFFF" LINK="#33CC00" VLINK="#cccccc" ALINK="#FFCCCC">
<FONT face="Courier New" size="2"><STRONG><BR>
%2<BR>
%3<BR>
%4<BR><BR>
Não responda a este e-mail<BR></STRONG></FONT><BR></BODY>
</HTML>
)"}
        .arg(fundo, anexo, ajuda, empresa.toHtmlEscaped());
}

/// Three lines, closed with asterisks as on a cheque.
QString linhasDoExtenso(Decimal valor) {
    constexpr int width = 70, count = 3;
    const QString words = extenso(valor).toUpper();
    QStringList lines;
    // Cuts every 70 characters, even within a word, and stops after three lines.
    for (int at = 0; at < words.size() && lines.size() < count; at += width)
        lines << words.mid(at, width);
    // The mark closes the last line that holds words, and the lines left over are filled up. An
    // amount of 100 characters gives 70, then 30 with the mark, then a line of 70 asterisks. This
    // needs at least one line, so the words must not be empty.
    lines.last() += " ***";
    while (lines.size() < count)
        lines << QString{width, u'*'};
    return lines.join(u'\n') + u'\n';
}

// Only the value is escaped, so a label must be plain text that is valid in HTML.
QString dado(const char* label, const QString& value) {
    return QString{R"(%1: <span style="font-weight: bold;font-size: 18px;">%2</span><br/>)"}.arg(
               label, value.toHtmlEscaped()) +
           u'\n';
}

QString htmlDoPix(const Usuario& agencia, const Locatario& locatario, const Debito& debito) {
    const QString rule{81, u'='};
    const QString dados = dado("Beneficiário..", agencia.usuarioempresa) +
                          dado("CNPJ/CPF......", formattedTaxNumber(agencia.usuariocgc)) +
                          dado("Chave PIX.....", agencia.chave_pix) +
                          dado("Valor a Pagar.", pictures::money.show(debito.valor).rightJustified(10)) +
                          dado("Vencimento....", debito.vencimento.toString());
    return QString{R"(<!DOCTYPE HTML>
<html>
<head>
  <meta charset="UTF-8" />
</head>
<body style="font-family: 'courier new';font-size: 16px;" background="">
<p>
Locatário(a),
<p>
%1</p>
Passamos abaixo os dados para pagamento por PIX.<br/>
Assim que fizer a transferência nos envie o comprovante para que possamos providenciar a baixa.
</p>
%2<br/>
<span style="font-weight: bold;font-size: 24px;margin-left: 120px;">Dados para pagamento por PIX</span><br>
%2<br/>
%3%4%2  <br/>
<img src="cid:%5" alt="%6"><br/>
%2<br/>
</p>
</body>
</html>
)"}
        .arg(nomeDoResponsavel(locatario).toHtmlEscaped(), rule, dados, linhasDoExtenso(debito.valor), qrId,
             qrName);
}

QString codigoDe(const Usuario& agencia, const CobrancaPix& cobranca) {
    // No code comes back when one cannot be built from the agency's record and this charge; the
    // refusals below then tell the clerk why.
    if (const std::optional<QString> codigo = codigoPix(recebedorPix(agencia), cobranca))
        return *codigo;
    // A key that was typed but cannot be used gets its own message, ahead of the one that calls
    // the key missing.
    if (!agencia.chave_pix.trimmed().isEmpty() && !chavePix(agencia.chave_pix))
        throw Error::refusal(chavePixInutilizavel(agencia.chave_pix) + "|Corrija-a no Cadastro de Usuário",
                             "Interrupção");
    throw Error::refusal("Falta uma chave PIX válida. Preencha essa informação no Cadastro de Usuário",
                         "Interrupção");
}

QByteArray bitmapOf(const QString& codigo) {
    QBuffer buffer;
    // One bit per pixel is enough for a black and white code and keeps the picture small.
    BarCode::qr(codigo).toImage(qrPixels).convertedTo(QImage::Format_Mono).save(&buffer, "BMP");
    return buffer.data();
}

} // namespace

Mail emailDoBoleto(const Usuario& agencia, const Boleto& boleto, const QByteArray& pdf) {
    const QString fontes = enderecoDasFontes();
    // Property 12, due on 10 May 2024, gives BOL_12_20240510.PDF.
    const QString nome =
        QString{"BOL_%1_%2.PDF"}.arg(boleto.imovel).arg(boleto.vencimento.toQDate().toString("yyyyMMdd"));
    Mail mail{
        .to = boleto.locatario.email,
        .subject = "BOLETO no formato PDF",
        .text = textoDoBoleto(agencia.usuarioempresa, fontes),
        .html = htmlDoBoleto(agencia.usuarioempresa, fontes),
        .attachments = {{.name = nome, .type = "application/pdf", .content = pdf, .description = "BOLETO"}}};
    // A picture from outside, looked at before it is read: one past the bound of a picture file is left out
    // as a missing one is, not read whole into every mail.
    if (isRegularFile(fundo) && fileSizeOf(fundo) <= pictureBounds::fileBytes)
        mail.pictures = {
            {.name = fundo, .type = "image/jpeg", .content = readWholeFile(fundo), .contentId = fundo}};
    return mail;
}

Debito debitoDe(Store& store, int imovel, Range<Date> vencimentos) {
    Debito debito{imovel};
    for (const Lancamento& linha : linhasDoRecibo(store, imovel, vencimentos)) {
        // Lines already paid or worth nothing are passed over entirely, so they do not supply the
        // due date either.
        if (linha.datapagamento || signedValue(linha) == 0)
            continue;
        // Credits lower the debt: open lines of 1000 and -100 leave 900.
        debito.valor += signedValue(linha);
        // The first open line, in the receipt's order, sets the due date. With no open line it
        // stays empty.
        if (!debito.vencimento)
            debito.vencimento = linha.datareceita;
    }
    return debito;
}

void exigeChavePix(const Usuario& agencia) {
    // Builds a code for one real and drops it; only the refusal that codigoDe may throw matters.
    // This lets a caller check the key before any debt is known.
    codigoDe(agencia, {.valor = 1});
}

Mail emailDoPix(const Usuario& agencia, const Locatario& locatario, const Debito& debito) {
    // Made before the mail, so that an unusable key stops it with a refusal. The code carries the
    // same amount that the HTML shows.
    const QString codigo = codigoDe(
        agencia, {.descricao = descricaoPix(debito.imovel, debito.vencimento), .valor = debito.valor});
    return {.to = locatario.email,
            .subject = "Dados para pagamento por PIX",
            .html = htmlDoPix(agencia, locatario, debito),
            .pictures = {{.name = qrName,
                          .type = "image/bmp",
                          .content = bitmapOf(codigo),
                          .description = "Dados",
                          .contentId = qrId}}};
}

} // namespace varenso
