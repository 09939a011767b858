/*
 * Turns each owner's statement into an HTML page, encoded once, and puts the same bytes both in a
 * file and in the caller's map. The page is a header, a block for each run of lines of one
 * property, and a footer, all gathered as text lines and joined at the end. Both entry points
 * delete the old pages before they write, and differ in whether they gather the statements
 * themselves or are given them.
 */
#include "statements/pages/gera_balancete_email.h"

#include "base/clock.h"
#include "base/code_page.h"
#include "base/folders.h"
#include "base/picture.h"
#include "base/text.h"
#include "base/text_file.h"
#include "statements/rules/envio_de_balancetes.h"

#include <QDir>
#include <QRegularExpression>

// The page is preformatted text: blanks line its columns up. So texts are padded first, and escaped after.

namespace varenso {
namespace {

QString blanks(qsizetype count) {
    return {count, u' '};
}

QString arial(const QString& html) {
    return R"(<FONT SIZE="-1" FACE="Arial">)" + html + "</FONT>";
}

QString courier(const QString& html) {
    return R"(<FONT SIZE="-1" FACE="Courier New">)" + html + "</FONT>";
}

QString courier(const QString& colour, const QString& html) {
    return R"(<FONT SIZE="-1" COLOR = ")" + colour + R"(" FACE="Courier New">)" + html + "</FONT>";
}

QString strong(const QString& html) {
    return "<STRONG>" + html + "</STRONG>";
}

// Escaping lengthens the text but not what the reader sees: "A & B" needs 35 blanks to fill 40
// columns, though escaped it has 9 characters.
QString codeAndName(int code, const QString& name) {
    return pictures::code.format(code) + u' ' + fitted(name, 40).toHtmlEscaped();
}

// Cutting to the width first keeps the count of blanks from going negative. An odd blank goes to
// the right: 21 characters in 100 get 39 before and 40 after.
QString centred(const QString& text, int width) {
    const QString words = text.trimmed().left(width);
    return fitted(blanks((width - words.size()) / 2) + words, width);
}

QString colourOf(Decimal saldo) {
    const QString colour = saldo == 0 ? "" : (saldo < 0 ? "#ff3705" : "#3300ff");
    return "<color=\"" + colour + "\">";
}

// A zero balance has an empty mark, which is padded to two blanks so that the width stays the
// same.
QString amountAndMark(Decimal saldo) {
    return pictures::money.format(saldo) + u' ' + fitted(marcaDoSaldo(saldo), 2);
}

/// Written as the totals are, and blank when zero.
QString lineAmount(Decimal amount) {
    return amount == 0 ? blanks(pictures::money.width()) : pictures::money.format(amount);
}

// Leaves the preformatted section open for the blocks; ownerFooter closes it.
QStringList ownerHeader(const Demonstrativo& statement, const CriteriosDoRazao& criteria) {
    const QString rule = arial({115, u'='});
    return {"<HTML>",
            "<HEAD>",
            "  <TITLE>Criado pela Varenso</TITLE>",
            "</HEAD>",
            R"(<BODY ALINK="#0000ff">)",
            "<PRE>",
            "<B>" + strong(arial("&nbsp;VARENSO")) + arial(blanks(120)) + "</B>" +
                arial(now().toString("dd/MM/yyyy  HH:mm")),
            arial("&nbsp;Demonstrativo de Receitas/Despesas, de:<B> " + criteria.periodo.first.toString() +
                  "</B> até: <B>" + criteria.periodo.last.toString() + "</B>"),
            arial("&nbsp;Ref: <B>" + criteria.referencia.toString().toHtmlEscaped() + "</B>"),
            R"(<FONT FACE="Arial"></FONT>)",
            rule,
            courier(blanks(10) + "Conta:" + blanks(17) + "Complemento: " + blanks(27) +
                    "Débito:" + blanks(7) + "Crédito:"),
            rule,
            courier("#3300FF", "Cliente: " + codeAndName(statement.cliente, statement.nome) + blanks(17)) +
                courier("Saldo Anterior: " + colourOf(statement.saldoAnterior) +
                        strong(amountAndMark(statement.saldoAnterior)))};
}

// Account 15 of group 2 reads "2 015". The columns are joined before the escaping, so one call
// covers both free texts.
QString detail(const Demonstrativo::Linha& line) {
    const QStringList columns{QString::number(line.conta.grupo), zeroPadded(line.conta.numero, 3),
                              fitted(line.descricao, 20),        fitted(line.complemento, 40),
                              lineAmount(line.debito),           lineAmount(line.credito)};
    return courier(clipped(columns.join(u' ')).toHtmlEscaped()) + R"(<FONT SIZE="-2">&nbsp;</FONT>)";
}

// The totals are taken from the block as they stand. When the lines are in due-date order, a
// property can come up in several blocks, each with its own totals.
QStringList propertyBlock(const Demonstrativo::Bloco& block) {
    QStringList lines{courier("#990099", "Imóvel: " + codeAndName(block.imovel, block.endereco)), "<BR>"};
    for (const Demonstrativo::Linha& line : block.linhas)
        lines << detail(line);
    return lines << "<BR>"
                 << courier(blanks(60) + strong("Totais: " + pictures::money.format(block.totalDebito) +
                                                u' ' + pictures::money.format(block.totalCredito)));
}

QStringList ownerFooter(const Demonstrativo& statement, const QString& mensagem) {
    return {"<BR>",
            courier(blanks(64) + "Saldo Atual do Cliente: " + colourOf(statement.saldoAtual) +
                    strong(u' ' + amountAndMark(statement.saldoAtual))),
            "</BODY>",
            "</HTML>",
            "<BR><BR><BR><BR><BR><BR>",
            arial(centred(mensagem, 100).toHtmlEscaped()) + "</PRE>"};
}

// The bytes must stay in Windows-1252, because the mail declares that character set for the
// attachment.
QByteArray pageOf(const Demonstrativo& statement, const CriteriosDoRazao& criteria) {
    QStringList lines = ownerHeader(statement, criteria);
    for (const Demonstrativo::Bloco& block : statement.blocos)
        lines += propertyBlock(block);
    lines += ownerFooter(statement, criteria.mensagem);
    return cp1252::encode(lines.join("\r\n") + "\r\n");
}

// The pattern is anchored at both ends and ignores case: "000123.html" goes, while "NOTAS.HTML"
// stays.
void deleteOldPages() {
    static const QRegularExpression pageName{R"(\A[0-9]{6}\.HTML\z)",
                                             QRegularExpression::CaseInsensitiveOption};
    // System entries too: a pipe or a device left under a page's name would refuse the new page. Deleting
    // only takes the name away, and writes nothing through it.
    for (const QString& name : QDir{programFolder()}.entryList(QDir::Files | QDir::System).filter(pageName))
        DeleteFileByName(name);
}

void writePages(const Demonstrativos& statements, const CriteriosDoRazao& criteria, PaginasHtml& pages,
                Progress& progress) {
    for (const Demonstrativo& statement : progress.over(std::span{statements})) {
        const QByteArray page = pageOf(statement, criteria);
        // The file comes before the map entry, so a page whose writing throws is not listed as
        // finished.
        writeWholeFile(nomeDaPagina(statement.cliente), page);
        pages[statement.cliente] = page;
    }
}

} // namespace

void GeraBalanceteEmail(Store& store, const CriteriosDoRazao& criteria, PaginasHtml& pages,
                        Progress& progress) {
    // An owner may have no statement this time, and his page from the last run would otherwise
    // remain. This also precedes the gathering, so a cancel there leaves no old pages either. The
    // map is only added to, never cleared here.
    deleteOldPages();
    writePages(demonstrativosPorVencimento(store, criteria, Parte::DoProprietario, progress), criteria, pages,
               progress);
}

// Files and map entries go by the additional owners' own codes. Landlords' pages share the folder
// and the name pattern, so they are deleted as well.
void GeraBalanceteEmailAdi(const Demonstrativos& statements, const CriteriosDoRazao& criteria,
                           PaginasHtml& pages, Progress& progress) {
    deleteOldPages();
    writePages(statements, criteria, pages, progress);
}

} // namespace varenso
