#include "bank/rules/cnab/retorno.h"

#include "base/code_page.h"
#include "base/error.h"
#include "base/picture.h"
#include "base/text.h"
#include "store/schema.h"

#include <algorithm>
#include <array>
#include <optional>

namespace varenso {
namespace {

/// Positions count from 1 and include both ends, as in the banks' manuals. The empty field is 0 to 0.
struct Campo {
    int first = 0;
    int last = 0;

    int width() const { return last - first + 1; }
    explicit operator bool() const { return first > 0; }
    bool operator==(const Campo&) const = default;
};

/// Where a detail line gives the amounts of a payment.
struct Valores {
    Campo pago;
    Campo multa;
    Campo juros;
    Campo desconto;
    Campo abatimento;
    /// What the bank credited, where the manual gives it apart from what the payer paid.
    Campo creditado;
    Campo tarifa;
    /// In CNAB-240 the fee is in segment T.
    bool tarifaNoTitulo = false;
    /// The bank's paid amount leaves the interest out, which the payer paid too.
    bool pagoSemJuros = false;
    /// It leaves the fine out too: it is the slip's principal alone.
    bool pagoSemMulta = false;
    /// It may be net of the fee.
    bool tarifaEmAberto = false;
    /// Lines were recorded, before the payer's amounts were kept, with the interest added to the paid field.
    bool antigoComJuros = false;
    /// The client's agreement with the bank chooses what the paid field holds, and the line does not say
    /// which: Banrisul's standard type 1 (the title less discounts and abatements, plus other receipts, less
    /// other expenses, the interest apart) or its type 5 (the same with the interest in and the collection
    /// fee out). The line is read as the one that accounts for the title's value to the cent.
    bool tipoDoValorPago = false;
    /// The title's value as the bank holds it, and the other expenses that the paid field leaves out.
    Campo titulo;
    Campo outrasDespesas;
    /// The occurrences on which the discount field holds the difference between the title and what was
    /// received: a part payment, or the balance after one. No discount was given.
    std::vector<int> comDiferenca = {};
    /// Where the line says how the title was received, and the ways that make it such a part or balance
    /// whatever the occurrence.
    Campo natureza = {};
    std::vector<int> naturezasComDiferenca = {};
};

/// A constant of a record, which the manual names.
struct Constante {
    Campo campo;
    const char* texto;
    const char* nome;
};

/// The trailer of most CNAB-400 returns: the type 9, the return's code 2, the service 01 and the bank.
std::vector<Constante> trailer400(const char* banco) {
    return {{{1, 1}, "9", "tipo de registro"},
            {{2, 2}, "2", "código de retorno"},
            {{3, 4}, "01", "tipo de serviço"},
            {{5, 7}, banco, "código do banco"}};
}

/// A field of the header that says whose file it is, and the field of the agency's record that must agree.
struct Identificacao {
    Campo campo;
    QString Beneficiario::* dado;
    const char* nome;
};

/// The end of the last field that the bank fills in a CNAB-240 return to a company, by the record's type
/// (position 8) and, for details, its segment (position 14). A number is never blank; what follows it is text
/// that the bank may leave blank, or fields that its manual fills only in files between banks.
struct FimDosDados {
    char tipo;
    char segmento;
    int ultima;
};

struct Layout {
    const char* nome;
    const char* banco;
    int largura;
    /// The record type of a CNAB-400 line that tells of a slip.
    QChar detalhe;
    /// The company's control field, whose first five characters hold the property; in CNAB-240, of segment T.
    Campo imovel;
    Campo vencimento;
    /// In CNAB-240 the rest is read from segment U.
    Campo ocorrencia;
    Campo credito;
    /// The occurrences that the bank's manual calls a settlement.
    std::vector<int> liquidacoes;
    /// Those that undo one: a returned cheque, a cancelled or reversed payment.
    std::vector<int> estornos;
    Valores valores;
    /// The constants of a CNAB-400 trailer: the type 9 and, where the manual gives them, the constants and
    /// the bank's code that follow it. Positions that the manual leaves blank may hold anything, so a trailer
    /// is another bank's only where it gives a code, and that differs. In CNAB-240 it is the bank's code and
    /// the type 9.
    std::vector<Constante> trailer = {{{1, 1}, "9", "tipo de registro"}};
    std::vector<Identificacao> beneficiario;
    /// Where the header gives the credit date of the payments whose line gives none.
    Campo creditoDoCabecalho;
    /// Where a bank that reports a payment twice marks the first, informative, report with "I".
    Campo informativo;
    /// Whether the bank may send each account of the beneficiary with a header and trailer of its own.
    bool porConta = false;
    /// The occurrence of an optional record of the detail's type, with zeros in place of the due date:
    /// Itaú's record of the returned cheque, which undoes the payment that the cheque made. It gives the
    /// bank's slip number at `nossoNumero`, and the cheque's amount, which may have paid several titles.
    int opcional = 0;
    Campo nossoNumero;
    /// Where a record of the detail's type that follows a title's first one names a partner of a shared or
    /// distributed collection, and what it holds there: it is the partner's share, no payment.
    Campo parceiro;
    const char* marcaDoParceiro = "";
    std::vector<FimDosDados> fins;
    /// Detail records of another layout of the same bank, which the program does not read: a file that holds
    /// one is refused whole, saying what it is.
    std::vector<std::pair<QChar, const char*>> naoLidos = {};
};

// The Itaú reports interest and fine as one amount, kept as the fine; the Bradesco as one too, under
// interest. The Caixa gives the fine a field of its own; Banco do Brasil, Banrisul and Sicoob give interest,
// and the rest that the payer paid over the slip as "outros recebimentos", which is the fine.
//
// What the payer paid is not always what the bank credited. Bradesco and Banco do Brasil give what was
// received, and Banco do Brasil the amount posted apart; the Caixa gives the principal alone, with interest
// and fine beside it, and debits its fee on a day of its own. The Itaú gives what it posted to the account,
// which some contracts net of the fee and others not. Banrisul's paid amount is, unless the client asked the
// bank for another, the slip less discounts and abatements plus those other receipts, without the interest;
// for the portfolio that the remittance sends it may be, by the bank's default, with the interest and net of
// the fee.
const Valores doItau{.pago = {254, 266},
                     .multa = {267, 279},
                     .desconto = {241, 253},
                     .abatimento = {228, 240},
                     .creditado = {254, 266},
                     .tarifa = {176, 188},
                     .tarifaEmAberto = true};
const Valores doBradesco{
    .pago = {254, 266}, .juros = {267, 279}, .desconto = {241, 253}, .abatimento = {228, 240}};
const Valores daCaixa{.pago = {254, 266},
                      .multa = {280, 292},
                      .juros = {267, 279},
                      .desconto = {241, 253},
                      .abatimento = {228, 240},
                      .tarifa = {176, 188},
                      .pagoSemJuros = true,
                      .pagoSemMulta = true};
/// Sicoob's layout workbook puts them where Banco do Brasil does.
const Valores doBancoDoBrasil{.pago = {254, 266},
                              .multa = {280, 292},
                              .juros = {267, 279},
                              .desconto = {241, 253},
                              .abatimento = {228, 240},
                              .creditado = {306, 318},
                              .tarifa = {182, 188}};
/// On a part payment (07) and on the balance after one (08), 241-253 is the difference between the title and
/// what was received, not a discount; so too on any settlement whose nature of receipt (87-88) is a part (02,
/// or 10 with a cheque to clear) or the balance (03, or 11), as a 06 may be.
const Valores doBancoDoBrasilCbr643 = [] {
    Valores v = doBancoDoBrasil;
    v.comDiferenca = {7, 8};
    v.natureza = {87, 88};
    v.naturezasComDiferenca = {2, 3, 10, 11};
    return v;
}();
/// In a shared or distributed collection the title's first record gives the partners' part of the title at
/// 228-240, in place of the abatement, and their part of the interest at 189-201: what the payer paid beyond
/// the principal beneficiary's paid field.
const Valores doBanrisul{.pago = {254, 266},
                         .multa = {280, 292},
                         .juros = {267, 279},
                         .desconto = {241, 253},
                         .abatimento = {228, 240},
                         .tarifa = {176, 188},
                         .tarifaEmAberto = true,
                         .antigoComJuros = true,
                         .tipoDoValorPago = true,
                         .titulo = {153, 165},
                         .outrasDespesas = {189, 201}};
/// Sicoob's manual gives no fee with a settlement: it debits its fees in lines of their own.
const Valores doManualDoSicoob{.pago = {254, 266},
                               .multa = {280, 292},
                               .juros = {267, 279},
                               .desconto = {241, 253},
                               .abatimento = {228, 240}};

/// Segment U gives what the payer paid and what is credited; the fee is in segment T, where each bank puts
/// it.
Valores cnab240(Campo tarifa) {
    return {.pago = {78, 92},
            .multa = {18, 32},
            .desconto = {33, 47},
            .abatimento = {48, 62},
            .creditado = {93, 107},
            .tarifa = tarifa,
            .tarifaNoTitulo = true};
}

constexpr auto agencia = &Beneficiario::agencia;
constexpr auto conta = &Beneficiario::conta;
constexpr auto codigo = &Beneficiario::codigo;

const Layout itau{.nome = "ITAÚ",
                  .banco = "341",
                  .largura = 400,
                  .detalhe = u'1',
                  .imovel = {38, 42},
                  .vencimento = {147, 152},
                  .ocorrencia = {109, 110},
                  .credito = {296, 301},
                  .liquidacoes = {6, 7, 8, 10},
                  .estornos = {69},
                  .valores = doItau,
                  .trailer = trailer400("341"),
                  .beneficiario = {{{27, 30}, agencia, "agência"}, {{33, 37}, conta, "conta"}},
                  .creditoDoCabecalho = {114, 119},
                  .informativo = {107, 107},
                  .porConta = true,
                  .opcional = 69,
                  .nossoNumero = {63, 70}};
const Layout bradesco{.nome = "BRADESCO",
                      .banco = "237",
                      .largura = 400,
                      .detalhe = u'1',
                      .imovel = {38, 42},
                      .vencimento = {147, 152},
                      .ocorrencia = {109, 110},
                      .credito = {296, 301},
                      .liquidacoes = {6, 15, 17},
                      .estornos = {22, 40},
                      .valores = doBradesco,
                      .trailer = trailer400("237"),
                      .beneficiario = {{{27, 46}, codigo, "código da empresa"}}};
const Layout santander{.nome = "SANTANDER",
                       .banco = "033",
                       .largura = 240,
                       .detalhe = u'3',
                       .imovel = {101, 105},
                       .vencimento = {70, 77},
                       .ocorrencia = {16, 17},
                       .credito = {146, 153},
                       .liquidacoes = {6, 17},
                       .valores = cnab240({194, 208}),
                       .beneficiario = {{{33, 36}, agencia, "agência"},
                                        {{38, 46}, conta, "conta"},
                                        {{53, 61}, codigo, "código do beneficiário"}},
                       .fins = {{'0', 0, 166},
                                {'1', 0, 199},
                                {'3', 'T', 218},
                                {'3', 'U', 180},
                                {'3', 'Y', 19},
                                {'5', 0, 115},
                                {'9', 0, 29}}};
const Layout cef{
    .nome = "CEF",
    .banco = "104",
    .largura = 400,
    .detalhe = u'1',
    .imovel = {32, 36},
    .vencimento = {147, 152},
    .ocorrencia = {109, 110},
    .credito = {294, 299},
    .liquidacoes = {21, 22},
    .estornos = {33},
    .valores = daCaixa,
    .trailer = trailer400("104"),
    .beneficiario = {{{27, 30}, agencia, "agência"}, {{31, 36}, codigo, "código do beneficiário"}}};
const Layout bancoDoBrasil{.nome = "BANCO DO BRASIL",
                           .banco = "001",
                           .largura = 400,
                           .detalhe = u'7',
                           .imovel = {39, 43},
                           .vencimento = {147, 152},
                           .ocorrencia = {109, 110},
                           .credito = {176, 181},
                           .liquidacoes = {5, 6, 7, 8, 15},
                           .estornos = {44},
                           .valores = doBancoDoBrasilCbr643,
                           .trailer = trailer400("001"),
                           .beneficiario = {{{27, 30}, agencia, "agência"},
                                            {{32, 39}, conta, "conta"},
                                            {{150, 156}, codigo, "convênio"}},
                           // The agreements of six digits have a layout of their own, with details of type 1.
                           .naoLidos = {{u'1', "arquivo do Banco do Brasil de convênio de 6 posições "
                                               "(registro 1), leiaute não lido"}}};
const Layout banrisul{
    .nome = "BANRISUL",
    .banco = "041",
    .largura = 400,
    .detalhe = u'1',
    .imovel = {38, 42},
    .vencimento = {147, 152},
    .ocorrencia = {109, 110},
    .credito = {296, 301},
    .liquidacoes = {4, 6, 7, 8, 15},
    .valores = doBanrisul,
    .beneficiario = {{{27, 30}, agencia, "agência"}, {{31, 39}, conta, "código de cedente"}},
    .parceiro = {314, 318},
    .marcaDoParceiro = "CC CP"};
// Sicoob gives its clients two texts of its CNAB-400 return, which differ in the header, the credit date and
// the occurrences. The header tells them apart: the layout workbook's names the bank "756 - BANCOOB S/A" from
// position 77, the manual's "BANCOOB" from 80.
const Layout sicoob{
    .nome = "SICOOB",
    .banco = "756",
    .largura = 400,
    .detalhe = u'1',
    .imovel = {38, 42},
    .vencimento = {147, 152},
    .ocorrencia = {109, 110},
    .credito = {176, 181},
    .liquidacoes = {5, 6, 15},
    .valores = doBancoDoBrasil,
    .trailer = {{{1, 1}, "9", "tipo de registro"},
                {{2, 3}, "02", "tipo de serviço"},
                {{4, 6}, "756", "número do banco"}},
    .beneficiario = {{{27, 30}, agencia, "cooperativa"}, {{32, 39}, codigo, "código do cliente"}}};
const Layout sicoobManual{
    .nome = "SICOOB",
    .banco = "756",
    .largura = 400,
    .detalhe = u'1',
    .imovel = {38, 42},
    .vencimento = {147, 152},
    .ocorrencia = {109, 110},
    .credito = {296, 301},
    .liquidacoes = {6, 15, 17},
    .estornos = {22},
    .valores = doManualDoSicoob,
    .beneficiario = {{{36, 39}, agencia, "cooperativa"}, {{40, 46}, codigo, "código do cedente"}}};
const Layout sicoob240{
    .nome = "SICOOB",
    .banco = "756",
    .largura = 240,
    .detalhe = u'3',
    .imovel = {106, 110},
    .vencimento = {74, 81},
    .ocorrencia = {16, 17},
    .credito = {146, 153},
    .liquidacoes = {6, 17},
    .estornos = {44},
    .valores = cnab240({199, 213}),
    .beneficiario = {{{53, 57}, agencia, "cooperativa"}, {{59, 70}, conta, "conta"}},
    .fins = {{'0', 0, 171}, {'1', 0, 207}, {'3', 'T', 213}, {'3', 'U', 213}, {'5', 0, 115}, {'9', 0, 35}}};

const std::array<const Layout*, 7> layouts{&itau,          &bradesco, &santander, &cef,
                                           &bancoDoBrasil, &banrisul, &sicoob};

QString texto(const QString& linha, Campo campo) {
    return linha.mid(campo.first - 1, campo.width());
}

bool isEmpty(const QString& digitos) {
    return std::ranges::all_of(digitos, [](QChar c) { return c == u'0' || c == u' '; });
}

/// Digits without leading zeros, so that "0123" and "123" agree.
QString numeroDe(const QString& texto) {
    QString digitos;
    for (const QChar c : texto)
        if (c.isDigit())
            digitos += c;
    while (digitos.startsWith(u'0'))
        digitos.remove(0, 1);
    return digitos;
}

/// A damaged file: nothing of it is used.
[[noreturn]] void recusa(int linha, const QString& motivo) {
    const QString onde = linha > 0 ? QString{"Linha %1: "}.arg(linha) : QString{};
    throw Error::refusal("O arquivo retorno foi recusado, e nada foi baixado.|" + onde + motivo + ".",
                         "Aviso");
}

/// DDMMYY, of this century, or DDMMYYYY.
std::optional<Date> data(const QString& linha, Campo campo) {
    const QString digitos = texto(linha, campo);
    if (!isDigits(digitos))
        return {};
    const int seculo = digitos.size() == 6 ? 2000 : 0;
    return Date::exact(digitos.left(2).toInt(), digitos.mid(2, 2).toInt(), seculo + digitos.mid(4).toInt());
}

Date dataExigida(const QString& linha, Campo campo, int numero, const char* nome) {
    if (const auto lida = data(linha, campo))
        return *lida;
    recusa(numero, QString{"a %1 \"%2\" não é uma data"}.arg(nome, texto(linha, campo)));
}

/// What a due date field holds for a slip that has none: Caixa's "888888" (on sight) and "999999" (on
/// presentation), Banrisul's "SEMREG" (not registered), or nothing.
bool isSemVencimento(const QString& vencimento) {
    return isEmpty(vencimento) || vencimento == "888888" || vencimento == "999999" || vencimento == "SEMREG";
}

/// An amount that the program can store, as read or as a sum of what was read.
Decimal guardavel(Decimal lido, int numero) {
    if (lido.cents() > types::Money.most)
        recusa(numero, QString{"o valor %1 é maior do que um valor do programa pode ser"}.arg(
                           Picture{"@n-20.`2"}.show(lido)));
    return lido;
}

Decimal valor(const QString& linha, Campo campo, int numero) {
    if (!campo)
        return {};
    const QString digitos = texto(linha, campo);
    if (isEmpty(digitos))
        return {};
    if (!isDigits(digitos))
        recusa(numero, QString{"o valor \"%1\" não é um número"}.arg(digitos));
    return guardavel(Decimal::fromCents(digitos.toLongLong()), numero);
}

/// Where the header keeps the file's date.
Campo dataDoArquivo(const Layout& layout) {
    return layout.largura == 400 ? Campo{95, 100} : Campo{144, 151};
}

/// Where a detail line, in CNAB-240 its segment U, gives the day of the event in the bank.
Campo dataDaOcorrencia(const Layout& layout) {
    return layout.largura == 400 ? Campo{111, 116} : Campo{138, 145};
}

/// Any bank's file header, and any bank's trailer.
bool isAbertura(const Layout& layout, const QString& linha) {
    return layout.largura == 400 ? linha.startsWith('0') : texto(linha, {8, 8}) == "0";
}
bool isFinal(const Layout& layout, const QString& linha) {
    return layout.largura == 400 ? linha.startsWith('9') : texto(linha, {8, 8}) == "9";
}

bool isCabecalho(const Layout& layout, const QString& linha) {
    if (layout.largura == 400)
        return linha.startsWith("02") && texto(linha, {77, 79}) == QLatin1StringView{layout.banco};
    return texto(linha, {1, 3}) == QLatin1StringView{layout.banco} && texto(linha, {8, 8}) == "0" &&
           texto(linha, {143, 143}) == "2";
}

/// The constants of a CNAB-400 trailer that the line does not hold as its manual gives them.
std::vector<Constante> constantesDiferentes(const Layout& layout, const QString& linha) {
    std::vector<Constante> diferentes;
    for (const Constante& constante : layout.trailer)
        if (texto(linha, constante.campo) != QLatin1StringView{constante.texto})
            diferentes.push_back(constante);
    return diferentes;
}

bool isTrailer(const Layout& layout, const QString& linha) {
    if (layout.largura == 400)
        return constantesDiferentes(layout, linha).empty();
    return texto(linha, {1, 3}) == QLatin1StringView{layout.banco} && texto(linha, {8, 8}) == "9";
}

/// The Caixa answers a day without events with a lone header that says so.
bool isRetornoVazio(const Layout& layout, const QStringList& linhas) {
    return &layout == &cef && linhas.size() == 1 &&
           texto(linhas[0], {101, 158}).contains("houve retorno", Qt::CaseInsensitive);
}

bool isSegmento(const QString& linha, const char* letra) {
    return texto(linha, {8, 8}) == "3" && texto(linha, {14, 14}) == letra;
}

/// A CNAB-240 line whose trailing blanks were cut on the way, by an editor or a mail program, gets them back;
/// one that lacks a position that holds data stays short, and is refused.
void completaBrancos(const Layout& layout, QString& linha) {
    if (layout.largura != 240 || linha.size() >= layout.largura || linha.size() < 14)
        return;
    const char tipo = linha[7].toLatin1(), segmento = tipo == '3' ? linha[13].toLatin1() : '\0';
    const auto fim = std::ranges::find_if(
        layout.fins, [&](const FimDosDados& f) { return f.tipo == tipo && f.segmento == segmento; });
    if (fim != layout.fins.end() && linha.size() >= fim->ultima)
        linha = linha.leftJustified(layout.largura);
}

/// Text of digits and capitals in UTF-16 has every other byte zero, with or without the byte order mark.
bool isUtf16(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    const QByteArrayView inicio = bytes.first(std::min<qsizetype>(bytes.size(), 800));
    std::array<qsizetype, 2> zeros{};
    for (qsizetype i = 0; i < inicio.size(); ++i)
        zeros.at(i % 2) += inicio[i] == '\0' ? 1 : 0;
    return inicio.size() >= 2 &&
           std::ranges::any_of(zeros, [&](qsizetype n) { return n * 20 >= inicio.size() * 9; });
}

QStringList linhasDe(QByteArray arquivo) {
    if (isUtf16(arquivo))
        recusa(0, "o arquivo está em UTF-16, e não em texto simples");
    // Some banks end a file with the byte 1A after the trailer's line end.
    while (arquivo.endsWith('\n') || arquivo.endsWith('\r') || arquivo.endsWith('\x1A'))
        arquivo.chop(1);
    if (arquivo.trimmed().isEmpty())
        recusa(0, "o arquivo está vazio");
    const auto controle = std::ranges::find_if(
        arquivo, [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n'; });
    if (controle != arquivo.end())
        recusa(static_cast<int>(arquivo.left(controle - arquivo.begin()).count('\n')) + 1,
               "o arquivo não é de texto (tem caracteres de controle)");
    // The banks write code page 1252, but a file that is sound UTF-8 comes from a system that writes that: an
    // accented letter of its header is then one character, and the line keeps its width.
    QString texto = arquivo.isValidUtf8() ? QString::fromUtf8(arquivo) : cp1252::decode(arquivo);
    // Lines may end in CR LF, LF or CR alone.
    return texto.replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
}

/// A credit comes a day or more after the payment, and by agreement up to 99 days later (Caixa's float). One
/// later still is a damaged year.
constexpr int prazoDoCredito = 99;

class Leitura {
public:
    Leitura(const Layout& layout, const Beneficiario& beneficiario)
        : layout_{layout}, beneficiario_{beneficiario} {}

    Retorno le(QStringList linhas) {
        for (int i = 0; i < linhas.size(); ++i) {
            completaBrancos(layout_, linhas[i]);
            if (linhas[i].size() != layout_.largura)
                recusa(i + 1, larguraErrada(linhas, i));
        }
        if (isCabecalho(layout_, linhas[0]))
            recusaLeiauteNaoLido(linhas);
        cabecalho(linhas[0], 1);
        if (isRetornoVazio(layout_, linhas))
            return {};
        if (!isTrailer(layout_, linhas.last()))
            recusa(static_cast<int>(linhas.size()),
                   isFinal(layout_, linhas.last())
                       ? trailerDeOutro(linhas.last())
                       : "falta o registro final (trailer): o arquivo está incompleto");

        for (int i = 1; i + 1 < linhas.size(); ++i) {
            const QString& linha = linhas[i];
            if (isTrailer(layout_, linha)) {
                // A bank that sends each account apart closes one and opens the next.
                if (!layout_.porConta || !isAbertura(layout_, linhas[i + 1]))
                    recusa(i + 1, "há linhas depois do registro final (trailer)");
                ++i;
                cabecalho(linhas[i], i + 1);
                continue;
            }
            if (isFinal(layout_, linha))
                recusa(i + 1, trailerDeOutro(linha));
            if (isAbertura(layout_, linha))
                recusa(i + 1, "um segundo cabeçalho no meio do arquivo");
            if (layout_.largura == 400) {
                if (isParceiro(linha))
                    parceiro(linha, i + 1);
                else if (linha[0] == layout_.detalhe && isOpcional(linha))
                    chequeDevolvido(linha, i + 1);
                else if (linha[0] == layout_.detalhe)
                    detalhe(linha, linha, i + 1, isParceiro(linhas[i + 1]));
            } else if (isSegmento(linha, "U")) {
                if (!isSegmento(linhas[i - 1], "T"))
                    recusa(i + 1, "o segmento U não vem logo depois do segmento T do seu título");
                detalhe(linhas[i - 1], linha, i + 1);
            } else if (isSegmento(linha, "T") && !isSegmento(linhas[i + 1], "U")) {
                recusa(i + 2, "falta o segmento U do título do segmento T da linha anterior");
            }
            if (!primeiroRegistro_ && isRegistro(linha))
                primeiroRegistro_ = i + 1;
        }
        // Records of titles none of which is a detail of this layout are of one that is not read: the file
        // does not say that the bank has nothing to report.
        if (retorno_.detalhes == 0 && primeiroRegistro_)
            recusa(primeiroRegistro_, semDetalhe(linhas[primeiroRegistro_ - 1]));
        semChequeRepetido();
        return std::move(retorno_);
    }

private:
    void recusaLeiauteNaoLido(const QStringList& linhas) const {
        if (layout_.largura != 400)
            return;
        for (int i = 1; i + 1 < linhas.size(); ++i)
            for (const auto& [tipo, motivo] : layout_.naoLidos)
                if (linhas[i].startsWith(tipo))
                    recusa(i + 1, motivo);
    }

    /// A record that tells of a title: in CNAB-400 any but headers and trailers, in CNAB-240 those of type 3.
    bool isRegistro(const QString& linha) const {
        if (layout_.largura == 400)
            return !isAbertura(layout_, linha) && !isFinal(layout_, linha);
        return texto(linha, {8, 8}) == "3";
    }

    QString semDetalhe(const QString& linha) const {
        const QString qual = layout_.largura == 400
                                 ? QString{"o registro de tipo \"%1\""}.arg(linha.left(1))
                                 : QString{"o segmento \"%1\""}.arg(texto(linha, {14, 14}));
        const QString lido = layout_.largura == 400 ? QString{"registro de tipo %1"}.arg(layout_.detalhe)
                                                    : QString{"segmentos T e U"};
        return QString{
            "%1 é de um leiaute não lido, e o arquivo não tem nenhum título no leiaute do banco %2 "
            "(%3), em %4"}
            .arg(qual, QString{layout_.nome}, QString{layout_.banco}, lido);
    }

    QString outroBanco(const char* registro) const {
        return QString{"%1 não é de um arquivo retorno do banco %2 (%3)"}.arg(registro, QString{layout_.nome},
                                                                              QString{layout_.banco});
    }

    /// A trailer that begins with 9 but is not this bank's: which of its manual's constants it lacks.
    QString trailerDeOutro(const QString& linha) const {
        QStringList diferem;
        for (const Constante& c : constantesDiferentes(layout_, linha))
            diferem << QString{"%1 (%2 a %3) \"%4\", e não \"%5\""}.arg(
                QString{c.nome}, zeroPadded(c.campo.first, 3), zeroPadded(c.campo.last, 3),
                texto(linha, c.campo), QString{c.texto});
        return outroBanco("o registro final (trailer)") + ": " + diferem.join("; ");
    }

    /// A line of another width than the layout's. A file of the other standard's width is named as such,
    /// with the layout that the program reads for the bank.
    QString larguraErrada(const QStringList& linhas, int i) const {
        const int outra = layout_.largura == 400 ? 240 : 400;
        if (linhas[0].size() == outra && linhas[i].size() == outra)
            return QString{"é de um arquivo CNAB-%1 (linhas de %1 caracteres), e o programa lê o retorno do "
                           "banco %2 (%3) no leiaute CNAB-%4"}
                .arg(outra)
                .arg(QString{layout_.nome}, QString{layout_.banco})
                .arg(layout_.largura);
        return QString{"tem %1 caracteres, e não %2"}.arg(linhas[i].size()).arg(layout_.largura);
    }

    bool isParceiro(const QString& linha) const {
        return layout_.parceiro && linha.startsWith(layout_.detalhe) &&
               texto(linha, layout_.parceiro) == QLatin1StringView{layout_.marcaDoParceiro};
    }

    /// A partner's record of a shared or distributed title: the partner's share of the payment that the
    /// title's first record gives whole. It pays nothing.
    void parceiro(const QString& linha, int numero) {
        ++retorno_.detalhes;
        passa(linha, linha, numero);
    }

    /// A detail line that pays nothing, kept only to be named in the account.
    void passa(const QString& titulo, const QString& evento, int numero) {
        Liquidacao linha{.imovel = imovelDe(titulo),
                         .ocorrencia = texto(evento, layout_.ocorrencia).toInt(),
                         .linha = numero};
        if (const auto vencimento = data(titulo, layout_.vencimento))
            linha.vencimento = *vencimento;
        retorno_.passadas.push_back(linha);
    }

    /// Itaú's record of a returned cheque. It gives no due date: the slip is found by its property and its
    /// number at the bank, which the company's field holds after the property as the remittance writes it,
    /// and which 63-70 gives. The cheque may have paid several titles, so its amount is not the title's: the
    /// reversal takes back the title's own payment, whatever it was.
    void chequeDevolvido(const QString& linha, int numero) {
        ++retorno_.detalhes;
        Liquidacao estorno{.movimento = Movimento::Estorno,
                           .imovel = imovelDe(linha),
                           .ocorrencia = layout_.opcional,
                           .linha = numero};
        estorno.credito = data(linha, dataDaOcorrencia(layout_)).value_or(Date{});
        estorno.nossoNumero = nossoNumeroDe(linha);
        cheques_.push_back(estorno);
    }

    /// A file that gives a returned cheque both as the reversal's detail and as its optional record undoes
    /// the payment once: the record adds only the cheques that no detail gave.
    void semChequeRepetido() {
        for (Liquidacao& cheque : cheques_) {
            const bool temDetalhe = std::ranges::any_of(retorno_.liquidacoes, [&](const Liquidacao& l) {
                return l.movimento == Movimento::Estorno && l.ocorrencia == cheque.ocorrencia &&
                       l.imovel == cheque.imovel && numeroDe(l.nossoNumero) == numeroDe(cheque.nossoNumero);
            });
            if (temDetalhe)
                retorno_.passadas.push_back(cheque);
            else
                retorno_.liquidacoes.push_back(cheque);
        }
        std::ranges::sort(retorno_.liquidacoes, {}, &Liquidacao::linha);
    }

    bool isOpcional(const QString& linha) const {
        return layout_.opcional > 0 &&
               texto(linha, layout_.ocorrencia) ==
                   QString::number(layout_.opcional).rightJustified(2, u'0') &&
               texto(linha, layout_.vencimento) == "000000";
    }

    /// The file's header, or an account's: of this bank, of this beneficiary, and dated.
    void cabecalho(const QString& linha, int numero) {
        if (!isCabecalho(layout_, linha))
            recusa(numero, QString{"não é o cabeçalho de um arquivo retorno do banco %1 (%2)"}.arg(
                               QString{layout_.nome}, QString{layout_.banco}));
        QStringList diferem;
        for (const Identificacao& id : layout_.beneficiario) {
            const QString doArquivo = numeroDe(texto(linha, id.campo));
            const QString daAgencia = numeroDe(beneficiario_.*id.dado);
            if (!doArquivo.isEmpty() && !daAgencia.isEmpty() && doArquivo != daAgencia)
                diferem << QString{"%1 %2, e não %3"}.arg(id.nome, doArquivo, daAgencia);
        }
        if (!diferem.isEmpty())
            recusa(numero, "o arquivo é de outro beneficiário: " + diferem.join("; ") +
                               ", como no cadastro da administradora");
        dataDoArquivo_ = dataExigida(linha, dataDoArquivo(layout_), numero, "data do arquivo");
        cabecalho_ = linha;
        linhaDoCabecalho_ = numero;
    }

    /// The credit date of a payment, where the bank gives one.
    std::optional<Date> credito(const QString& evento, int numero) const {
        if (!isEmpty(texto(evento, layout_.credito)))
            return dataExigida(evento, layout_.credito, numero, "data de crédito");
        // Itaú may give it only in the header; Banco do Brasil, for one, gives none with a settlement of a
        // title without registration, which is paid on the day that the bank settled it.
        if (layout_.creditoDoCabecalho && !isEmpty(texto(cabecalho_, layout_.creditoDoCabecalho)))
            return dataExigida(cabecalho_, layout_.creditoDoCabecalho, linhaDoCabecalho_,
                               "data de crédito do cabeçalho");
        if (!isEmpty(texto(evento, dataDaOcorrencia(layout_))))
            return dataExigida(evento, dataDaOcorrencia(layout_), numero, "data da ocorrência");
        return {};
    }

    void confereCredito(Date dia, const QString& evento, int numero) const {
        if (dia - dataDoArquivo_ > prazoDoCredito)
            recusa(numero, QString{"o crédito de %1 está mais de %2 dias depois da data do arquivo (%3)"}.arg(
                               dia.toString(), QString::number(prazoDoCredito), dataDoArquivo_.toString()));
        const auto pagamento = data(evento, dataDaOcorrencia(layout_));
        if (pagamento && dia < *pagamento)
            recusa(numero, QString{"o crédito de %1 é anterior ao pagamento, de %2"}.arg(
                               dia.toString(), pagamento->toString()));
    }

    /// The property, from the first five characters of the company's field; 0 where they are no number.
    int imovelDe(const QString& linha) const {
        const QString imovel = texto(linha, layout_.imovel).trimmed();
        return isDigits(imovel) ? imovel.toInt() : 0;
    }

    /// The bank's number of the slip: where the remittance wrote it, after the property in the company's
    /// field, or else where the manual gives it.
    QString nossoNumeroDe(const QString& linha) const {
        if (!layout_.nossoNumero)
            return {};
        const QString daEmpresa =
            texto(linha, {layout_.imovel.last + 1, layout_.imovel.first + 24}).trimmed();
        return daEmpresa.isEmpty() ? texto(linha, layout_.nossoNumero) : daEmpresa;
    }

    /// `titulo` is the line that says which slip, and `evento` the one that says what became of it.
    /// `partilhado` says that partners' records follow: a title of a shared or distributed collection.
    void detalhe(const QString& titulo, const QString& evento, int numero, bool partilhado = false) {
        ++retorno_.detalhes;
        const QString ocorrencia = texto(evento, layout_.ocorrencia);
        if (!isDigits(ocorrencia))
            return passa(titulo, evento, numero);
        const auto isOcorrencia = [codigo = ocorrencia.toInt()](const std::vector<int>& codigos) {
            return std::ranges::count(codigos, codigo) > 0;
        };
        const bool estorno = isOcorrencia(layout_.estornos);
        if (!estorno && !isOcorrencia(layout_.liquidacoes))
            return passa(titulo, evento, numero);
        // A bank asked to report a payment twice reports it when processed and again when credited: only the
        // second is posted.
        if (!estorno && layout_.informativo && texto(evento, layout_.informativo) == "I")
            return passa(titulo, evento, numero);
        const Valores& v = layout_.valores;
        const QString natureza = v.natureza ? texto(evento, v.natureza) : QString{};
        const bool diferenca =
            isOcorrencia(v.comDiferenca) ||
            (isDigits(natureza) && std::ranges::count(v.naturezasComDiferenca, natureza.toInt()) > 0);
        const Decimal desconto = diferenca ? Decimal{} : valor(evento, v.desconto, numero);
        // A shared title's first record gives the partners' part of it where the abatement goes.
        const Decimal abatimento = partilhado ? Decimal{} : valor(evento, v.abatimento, numero);
        Liquidacao linha{.movimento = estorno ? Movimento::Estorno : Movimento::Pagamento,
                         .pago = valor(evento, v.pago, numero),
                         .multa = valor(evento, v.multa, numero),
                         .juros = valor(evento, v.juros, numero),
                         .desconto = guardavel(desconto + abatimento, numero),
                         .ocorrencia = ocorrencia.toInt(),
                         .linha = numero};
        linha.lido = linha.pago;
        linha.antigo = v.antigoComJuros ? guardavel(linha.lido + linha.juros, numero) : linha.lido;
        linha.nossoNumero = nossoNumeroDe(titulo);
        if (v.pagoSemJuros)
            linha.pago = guardavel(linha.pago + linha.juros, numero);
        if (v.pagoSemMulta)
            linha.pago = guardavel(linha.pago + linha.multa, numero);
        // A bank that leaves its credited amount blank credited what was paid.
        linha.creditado = valor(evento, v.creditado, numero);
        if (linha.creditado == 0)
            linha.creditado = linha.pago;
        linha.tarifa = valor(v.tarifaNoTitulo ? titulo : evento, v.tarifa, numero);
        linha.tarifaEmAberto = v.tarifaEmAberto;
        if (v.tipoDoValorPago && linha.pago > 0)
            leValorPago(linha, evento, numero, partilhado ? valor(evento, v.abatimento, numero) : Decimal{});
        if (estorno) {
            linha.credito = data(evento, dataDaOcorrencia(layout_)).value_or(Date{});
        } else {
            const auto dia = credito(evento, numero);
            if (linha.pago == 0 || !dia)
                return passa(titulo, evento, numero);
            confereCredito(*dia, evento, numero);
            linha.credito = *dia;
        }
        // A title that the bank never registered, or one payable on sight, comes back without its due date,
        // and matches no charge.
        if (!isSemVencimento(texto(titulo, layout_.vencimento)))
            linha.vencimento = dataExigida(titulo, layout_.vencimento, numero, "data de vencimento");
        linha.imovel = imovelDe(titulo);
        retorno_.liquidacoes.push_back(linha);
    }

    /// Banrisul's paid field, by the type that the client's agreement chose, which the line does not say.
    /// Type 1, the standard, leaves the interest out; type 5, the default of shared and distributed
    /// collection, has it in and the collection fee out. Both leave out the other expenses and, in a shared
    /// title, the partners' part, which the payer paid too. The reading that accounts for the title's value
    /// to the cent is taken; where neither does, as of a part, the standard one, which may still be net of
    /// the fee as before, and the lower of the two is kept beside it.
    void leValorPago(Liquidacao& linha, const QString& evento, int numero, Decimal parceiros) const {
        const Valores& v = layout_.valores;
        const Decimal titulo = valor(evento, v.titulo, numero);
        const Decimal fora = linha.lido + valor(evento, v.outrasDespesas, numero) + parceiros;
        const Decimal tipo1 = fora + linha.juros;
        const Decimal tipo5 = fora + linha.tarifa;
        const auto fecha = [&](Decimal pago) {
            return pago - linha.multa - linha.juros + linha.desconto == titulo;
        };
        const bool difere = tipo1 != tipo5;
        if (difere && fecha(tipo5) && !fecha(tipo1)) {
            linha.pago = guardavel(tipo5, numero);
            linha.creditado = linha.lido;
            linha.tarifaEmAberto = false;
            linha.leitura = "valor pago lido como do tipo 5: com os juros, sem a tarifa";
            return;
        }
        linha.pago = guardavel(tipo1, numero);
        linha.creditado = linha.pago;
        if (difere && !fecha(tipo1))
            linha.menor = guardavel(std::min(tipo1, tipo5), numero);
        // A reading that accounts for the title leaves no fee to guess. One that does not, as of a part, may
        // still be net of the fee, which the slip then judges as it does for any bank that may net it.
        linha.tarifaEmAberto = !fecha(tipo1);
        if (difere && (fecha(tipo1) || linha.juros != 0))
            linha.leitura = "valor pago lido como do tipo 1: juros à parte";
    }

    const Layout& layout_;
    const Beneficiario& beneficiario_;
    Date dataDoArquivo_;
    QString cabecalho_;
    int linhaDoCabecalho_ = 1;
    int primeiroRegistro_ = 0;
    /// Itaú's records of returned cheques, until the details of the file are known.
    std::vector<Liquidacao> cheques_;
    Retorno retorno_{.banco = QString{layout_.banco}};
};

/// The layout that the file's first line shows, among those of the bank chosen.
const Layout& layoutDe(BancoRetorno banco, const QString& cabecalho) {
    const Layout* layout = layouts.at(static_cast<std::size_t>(banco) - 1);
    // Sicoob answers in the layout of the remittance, which may be either; its CNAB-400 header says which of
    // its two texts it follows.
    if (layout == &sicoob && cabecalho.size() <= sicoob240.largura)
        return sicoob240;
    if (layout == &sicoob && texto(cabecalho, {80, 86}) == "BANCOOB")
        return sicoobManual;
    return *layout;
}

} // namespace

Movimento movimentoDe(const QString& banco, int ocorrencia) {
    for (const Layout* layout :
         {&itau, &bradesco, &santander, &cef, &bancoDoBrasil, &banrisul, &sicoob, &sicoobManual, &sicoob240})
        if (layout->banco == banco && std::ranges::count(layout->estornos, ocorrencia) > 0)
            return Movimento::Estorno;
    return Movimento::Pagamento;
}

QStringList bancosDeRetorno() {
    QStringList nomes;
    for (const Layout* layout : layouts)
        nomes << layout->nome;
    return nomes;
}

Retorno leRetorno(const QByteArray& arquivo, BancoRetorno banco, const Beneficiario& beneficiario) {
    const QStringList linhas = linhasDe(arquivo);
    const Layout& layout = layoutDe(banco, linhas[0]);
    // Only a file of the bank of the agency's agreement can be held against the agreement.
    const Beneficiario daqui =
        numeroDe(beneficiario.banco) == numeroDe(layout.banco) ? beneficiario : Beneficiario{};
    return Leitura{layout, daqui}.le(linhas);
}

} // namespace varenso
