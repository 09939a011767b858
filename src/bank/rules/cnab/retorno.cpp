#include "bank/rules/cnab/retorno.h"

#include "base/code_page.h"
#include "base/error.h"
#include "base/text.h"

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
    /// The bank's paid amount leaves the interest out, which the payer paid too.
    bool pagoSemJuros = false;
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
    Valores valores;
};

const Valores cnab400{.pago = {254, 266}, .desconto = {241, 253}, .abatimento = {228, 240}};
const Valores cnab240{.pago = {78, 92}, .multa = {18, 32}, .desconto = {33, 47}, .abatimento = {48, 62}};

Valores with(Valores valores, Campo multa, Campo juros, bool pagoSemJuros = false) {
    valores.multa = multa;
    valores.juros = juros;
    valores.pagoSemJuros = pagoSemJuros;
    return valores;
}

// The Itaú reports interest and fine as one amount, kept as the fine; the Bradesco as one too, under
// interest. The Caixa gives the fine a field of its own; Banco do Brasil, Banrisul and Sicoob give interest,
// and the rest that the payer paid over the slip as "outros recebimentos", which is the fine. Banrisul's paid
// amount is, unless the client asked the bank for another, the slip less discounts and abatements plus those
// other receipts: without the interest.
// clang-format off
//                     caption            bank   width type  property    due date    occurrence  credit      settlements       amounts
const Layout itau         {"ITAÚ",            "341", 400, u'1', {38, 42},   {147, 152}, {109, 110}, {296, 301}, {6, 7, 8, 10},    with(cnab400, {267, 279}, {})};
const Layout bradesco     {"BRADESCO",        "237", 400, u'1', {38, 42},   {147, 152}, {109, 110}, {296, 301}, {6, 15, 17},      with(cnab400, {}, {267, 279})};
const Layout santander    {"SANTANDER",       "033", 240, u'3', {101, 105}, {70, 77},   {16, 17},   {146, 153}, {6, 17},          cnab240};
const Layout cef          {"CEF",             "104", 400, u'1', {32, 36},   {147, 152}, {109, 110}, {294, 299}, {21, 22},         with(cnab400, {280, 292}, {267, 279})};
const Layout bancoDoBrasil{"BANCO DO BRASIL", "001", 400, u'7', {39, 43},   {147, 152}, {109, 110}, {176, 181}, {5, 6, 7, 8, 15}, with(cnab400, {280, 292}, {267, 279})};
const Layout banrisul     {"BANRISUL",        "041", 400, u'1', {38, 42},   {147, 152}, {109, 110}, {296, 301}, {4, 6, 7, 8, 15}, with(cnab400, {280, 292}, {267, 279}, true)};
const Layout sicoob       {"SICOOB",          "756", 400, u'1', {38, 42},   {147, 152}, {109, 110}, {176, 181}, {5, 6, 15},       with(cnab400, {280, 292}, {267, 279})};
const Layout sicoob240    {"SICOOB",          "756", 240, u'3', {106, 110}, {74, 81},   {16, 17},   {146, 153}, {6, 17},          cnab240};
// clang-format on

const std::array<const Layout*, 7> layouts{&itau,          &bradesco, &santander, &cef,
                                           &bancoDoBrasil, &banrisul, &sicoob};

QString texto(const QString& linha, Campo campo) {
    return linha.mid(campo.first - 1, campo.width());
}

bool isEmpty(const QString& digitos) {
    return std::ranges::all_of(digitos, [](QChar c) { return c == u'0' || c == u' '; });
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

Decimal valor(const QString& linha, Campo campo, int numero) {
    if (!campo)
        return {};
    const QString digitos = texto(linha, campo);
    if (isEmpty(digitos))
        return {};
    if (!isDigits(digitos))
        recusa(numero, QString{"o valor \"%1\" não é um número"}.arg(digitos));
    return Decimal::fromCents(digitos.toLongLong());
}

/// Where the header keeps the file's date.
Campo dataDoArquivo(const Layout& layout) {
    return layout.largura == 400 ? Campo{95, 100} : Campo{144, 151};
}

/// Where a detail line, in CNAB-240 its segment U, gives the day of the event in the bank.
Campo dataDaOcorrencia(const Layout& layout) {
    return layout.largura == 400 ? Campo{111, 116} : Campo{138, 145};
}

bool isCabecalho(const Layout& layout, const QString& linha) {
    if (layout.largura == 400)
        return linha.startsWith("02") && texto(linha, {77, 79}) == QLatin1StringView{layout.banco};
    return texto(linha, {1, 3}) == QLatin1StringView{layout.banco} && texto(linha, {8, 8}) == "0" &&
           texto(linha, {143, 143}) == "2";
}

bool isTrailer(const Layout& layout, const QString& linha) {
    return layout.largura == 400 ? linha.startsWith('9') : texto(linha, {8, 8}) == "9";
}

/// The Caixa answers a day without events with a lone header that says so.
bool isRetornoVazio(const Layout& layout, const QStringList& linhas) {
    return &layout == &cef && linhas.size() == 1 &&
           texto(linhas[0], {101, 158}).contains("houve retorno", Qt::CaseInsensitive);
}

bool isSegmento(const QString& linha, const char* letra) {
    return texto(linha, {8, 8}) == "3" && texto(linha, {14, 14}) == letra;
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

class Leitura {
public:
    Leitura(const Layout& layout, Date hoje) : layout_{layout}, hoje_{hoje} {}

    Retorno le(const QStringList& linhas) {
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].size() != layout_.largura)
                recusa(i + 1,
                       QString{"tem %1 caracteres, e não %2"}.arg(linhas[i].size()).arg(layout_.largura));
        if (!isCabecalho(layout_, linhas[0]))
            recusa(1, QString{"não é o cabeçalho de um arquivo retorno do banco %1 (%2)"}.arg(
                          QString{layout_.nome}, QString{layout_.banco}));
        dataDoArquivo_ = dataExigida(linhas[0], dataDoArquivo(layout_), 1, "data do arquivo");
        if (isRetornoVazio(layout_, linhas))
            return {};
        if (!isTrailer(layout_, linhas.last()))
            recusa(static_cast<int>(linhas.size()),
                   "falta o registro final (trailer): o arquivo está incompleto");

        for (int i = 1; i + 1 < linhas.size(); ++i) {
            const QString& linha = linhas[i];
            if (isTrailer(layout_, linha))
                recusa(i + 1, "há linhas depois do registro final (trailer)");
            if (layout_.largura == 400) {
                if (linha[0] == layout_.detalhe)
                    detalhe(linha, linha, i + 1);
            } else if (isSegmento(linha, "U")) {
                if (!isSegmento(linhas[i - 1], "T"))
                    recusa(i + 1, "o segmento U não vem logo depois do segmento T do seu título");
                detalhe(linhas[i - 1], linha, i + 1);
            } else if (isSegmento(linha, "T") && !isSegmento(linhas[i + 1], "U")) {
                recusa(i + 2, "falta o segmento U do título do segmento T da linha anterior");
            }
        }
        return std::move(retorno_);
    }

private:
    /// `titulo` is the line that says which slip, and `evento` the one that says what became of it.
    void detalhe(const QString& titulo, const QString& evento, int numero) {
        ++retorno_.detalhes;
        const QString ocorrencia = texto(evento, layout_.ocorrencia);
        if (!isDigits(ocorrencia) || std::ranges::count(layout_.liquidacoes, ocorrencia.toInt()) == 0)
            return;
        const Valores& v = layout_.valores;
        Liquidacao paga{.pago = valor(evento, v.pago, numero),
                        .multa = valor(evento, v.multa, numero),
                        .juros = valor(evento, v.juros, numero),
                        .desconto = valor(evento, v.desconto, numero) + valor(evento, v.abatimento, numero)};
        // Banco do Brasil, for one, gives no credit date with a settlement of a title without registration:
        // it is paid on the day that the bank settled it.
        Campo credito = layout_.credito;
        if (isEmpty(texto(evento, credito)))
            credito = dataDaOcorrencia(layout_);
        if (paga.pago == 0 || isEmpty(texto(evento, credito)))
            return;
        if (v.pagoSemJuros)
            paga.pago += paga.juros;
        paga.credito = dataExigida(evento, credito, numero,
                                   credito == layout_.credito ? "data de crédito" : "data da ocorrência");
        if (paga.credito > dataDoArquivo_ || paga.credito > hoje_)
            recusa(numero, QString{"o crédito de %1 é posterior à data do arquivo (%2) ou a hoje (%3)"}.arg(
                               paga.credito.toString(), dataDoArquivo_.toString(), hoje_.toString()));
        // A title that the bank never registered may come back without its due date, and matches no charge.
        if (!isEmpty(texto(titulo, layout_.vencimento)))
            paga.vencimento = dataExigida(titulo, layout_.vencimento, numero, "data de vencimento");
        const QString imovel = texto(titulo, layout_.imovel).trimmed();
        paga.imovel = isDigits(imovel) ? imovel.toInt() : 0;
        retorno_.liquidacoes.push_back(paga);
    }

    const Layout& layout_;
    const Date hoje_;
    Date dataDoArquivo_;
    Retorno retorno_;
};

} // namespace

QStringList bancosDeRetorno() {
    QStringList nomes;
    for (const Layout* layout : layouts)
        nomes << layout->nome;
    return nomes;
}

Retorno leRetorno(const QByteArray& arquivo, BancoRetorno banco, Date hoje) {
    const QStringList linhas = linhasDe(arquivo);
    const Layout* layout = layouts.at(static_cast<std::size_t>(banco) - 1);
    // Sicoob answers in the layout of the remittance, which may be either.
    if (layout == &sicoob && linhas[0].size() == sicoob240.largura)
        layout = &sicoob240;
    return Leitura{*layout, hoje}.le(linhas);
}

} // namespace varenso
