#include "bank/rules/cnab/retorno.h"

#include "base/code_page.h"
#include "base/text.h"

#include <algorithm>
#include <array>

namespace varenso {
namespace {

/// Positions count from 1 and include both ends, as in the banks' manuals.
struct Campo {
    int first;
    int last;
};

struct Layout {
    const char* nome;
    Campo imovel;
    Campo vencimento;
    Campo ocorrencia;
    /// The occurrences that bring money. Banks put credit dates on other lines too.
    std::vector<int> liquidacoes;
    /// The first of these that holds a date.
    std::vector<Campo> credito;
};

const std::array<Layout, 7> layouts{{
    {"ITAÚ", {38, 42}, {147, 152}, {109, 110}, {6, 7, 8, 10}, {{296, 301}}},
    {"BRADESCO", {38, 42}, {147, 152}, {109, 110}, {6, 15, 17}, {{296, 301}}},
    {"SANTANDER", {101, 105}, {70, 77}, {16, 17}, {6, 17}, {{146, 153}}},
    {"CEF", {32, 36}, {147, 152}, {109, 110}, {21, 22}, {{294, 299}}},
    {"BANCO DO BRASIL", {39, 43}, {147, 152}, {109, 110}, {5, 6, 7, 8, 15}, {{176, 181}}},
    {"BANRISUL", {38, 42}, {147, 152}, {109, 110}, {6, 8}, {{296, 301}}},
    {"SICOOB", {38, 42}, {147, 152}, {109, 110}, {5, 6}, {{296, 301}, {176, 181}}},
}};

/// Positions that a line does not reach are blank.
QString texto(const QString& linha, Campo campo) {
    const int width = campo.last - campo.first + 1;
    return fitted(linha.mid(campo.first - 1, width), width);
}

std::optional<int> numero(const QString& linha, Campo campo) {
    const QString digitos = texto(linha, campo).trimmed();
    return isDigits(digitos) ? std::optional{digitos.toInt()} : std::nullopt;
}

/// DDMMYY, of this century, or DDMMYYYY.
std::optional<Date> data(const QString& linha, Campo campo) {
    const QString digitos = texto(linha, campo);
    if (!isDigits(digitos))
        return {};
    const int seculo = digitos.size() == 6 ? 2000 : 0;
    return Date::exact(digitos.left(2).toInt(), digitos.mid(2, 2).toInt(), seculo + digitos.mid(4).toInt());
}

/// `titulo` is the line that says which slip, and `evento` the one that says what became of it.
std::optional<Liquidacao> liquidacao(const Layout& layout, const QString& titulo, const QString& evento) {
    const auto imovel = numero(titulo, layout.imovel);
    const auto vencimento = data(titulo, layout.vencimento);
    const int ocorrencia = numero(evento, layout.ocorrencia).value_or(0);
    if (!imovel || !vencimento || std::ranges::count(layout.liquidacoes, ocorrencia) == 0)
        return {};
    for (const Campo campo : layout.credito)
        if (const auto credito = data(evento, campo))
            return Liquidacao{*imovel, *vencimento, *credito};
    return {};
}

bool isDetalhe400(const QString& linha) {
    return !linha.startsWith('0') && !linha.startsWith('9');
}

bool isSegmento240(const QString& linha, const char* letra) {
    return texto(linha, {8, 8}) == "3" && texto(linha, {14, 14}) == letra;
}

} // namespace

QStringList bancosDeRetorno() {
    QStringList nomes;
    for (const Layout& layout : layouts)
        nomes << layout.nome;
    return nomes;
}

std::vector<Liquidacao> liquidacoesDe(const QByteArray& arquivo, BancoRetorno banco) {
    const Layout& layout = layouts.at(static_cast<std::size_t>(banco) - 1);
    std::vector<Liquidacao> liquidacoes;
    const auto add = [&](const QString& titulo, const QString& evento) {
        if (const auto paga = liquidacao(layout, titulo, evento))
            liquidacoes.push_back(*paga);
    };

    QString segmentoT;
    // Lines may end in CR LF, LF or CR alone.
    const QString texto = cp1252::decode(arquivo).replace("\r\n", "\n").replace(u'\r', u'\n');
    for (const QString& linha : texto.split('\n')) {
        if (banco != BancoRetorno::Santander) {
            if (isDetalhe400(linha))
                add(linha, linha);
        } else if (isSegmento240(linha, "T")) {
            segmentoT = linha;
        } else if (isSegmento240(linha, "U")) {
            add(segmentoT, linha);
        }
    }
    return liquidacoes;
}

} // namespace varenso
