/*
 * Prints rent slips in full on A4 pages, in one of three layouts, with the bank's bar code and a
 * Pix code when there is one. For each property it gathers the rent lines, skips it if there are
 * none, makes the bar code, and prints the page. Slips whose code cannot be made are set aside,
 * and both groups go back to the caller. The texts that explain a missing slip are made here too,
 * from one shared reason.
 */
#include "bank/pages/bloquetes_plano.h"

#include "bank/pages/pagina_local.h"
#include "bank/pages/pagina_plana.h"
#include "bank/rules/pix.h"
#include "base/picture.h"
#include "base/text.h"
#include "billing/rules/plano_de_contas.h"
#include "core/lookups.h"
#include "print/heading.h"
#include "print/image_file.h"

#include <ranges>

namespace varenso {
namespace {

/// The layouts count from the paper's left edge, and from the first line that a printer reaches.
constexpr QMarginsF margins{0, 4, 4, 4};

/// Nothing when the bank would not take the slip. A slip for the counter goes to no bank and carries no bar
/// code, so every property gets one, whatever the bank.
std::optional<CodigoBoleto> codigoDe(const Convenio& convenio, const Boleto& boleto, ModeloDeBoleto modelo) {
    if (modelo == ModeloDeBoleto::Local)
        return CodigoBoleto{};
    // Only an `Error` counts as the bank's refusal, and it costs this one slip, not the run. Other
    // exceptions pass through.
    try {
        return codigoBoleto(convenio, boleto.imovel, boleto.vencimento, boleto.total);
    } catch (const Error&) {
        return std::nullopt;
    }
}

const QString naoComporta =
    QStringLiteral("o código de barras do banco não comporta o seu código, valor ou vencimento");

QString vencimentoEValor(const Boleto& boleto) {
    return QString{"vencimento %1, valor %2"}.arg(boleto.vencimento.toString(),
                                                  pictures::money.show(boleto.total).trimmed());
}

// Without a Pix code the result is an empty bar code, and the slip is printed all the same.
BarCode pixDe(const Usuario& agencia, const Boleto& boleto) {
    const CobrancaPix cobranca{.descricao =
                                   descricaoPix(boleto.locador.codigoloca, boleto.imovel, boleto.vencimento),
                               .valor = boleto.total};
    const std::optional<QString> codigo = codigoPix(recebedorPix(agencia), cobranca);
    return codigo ? BarCode::qr(*codigo) : BarCode{};
}

// Each slip begins a page of its own, whatever the layout.
void print(Report& report, const Impresso& impresso, ModeloDeBoleto modelo) {
    report.newPage();
    switch (modelo) {
    case ModeloDeBoleto::Plano: return printPaginaPlana(report, impresso);
    case ModeloDeBoleto::FrenteEVerso: return printFrenteEVerso(report, impresso);
    case ModeloDeBoleto::Local: return printPaginaLocal(report, impresso);
    }
}

} // namespace

Emitidos BloquetesPlano_1(Store& store, const CriteriosBoletos& criterios, Report& report, Progress& progress,
                          ModeloDeBoleto modelo) {
    const Usuario agencia = agency(store);
    // The logo and the agency's image are loaded once, before the loop, and serve every slip.
    const Emissao emissao{criterios, agencia, agencyLogo(), loadImage(agencia.imagemdir.trimmed())};
    const Convenio convenio = convenioDe(agencia);
    // Checked before the first page, for the layouts that carry a bar code.
    if (modelo != ModeloDeBoleto::Local)
        exigeCodigoDeBarras(convenio);
    const PlanoDeContas plano{store};
    report.setPaper(Paper::a4(), margins);

    Emitidos emitidos;
    for (const Imovel& imovel : progress.over(imoveisDe(store, criterios))) {
        const int codigo = imovel.codigoimov;
        Boleto boleto = novoBoleto(store, codigo, currentTenant(store, codigo).value_or(Locatario{}));
        incluiLinhas(boleto, linhasDoRecibo(store, codigo, criterios.faixa.vencimentos), plano);
        // Unlike the pre-printed forms, a property without rent lines gets no page and is in
        // neither list.
        if (boleto.itens.empty())
            continue;
        std::optional<CodigoBoleto> codigoDoBoleto = codigoDe(convenio, boleto, modelo);
        // Nothing has been printed for this property yet, so setting it aside leaves no half-made
        // page in the report.
        if (!codigoDoBoleto) {
            emitidos.semCodigo.push_back(std::move(boleto));
            continue;
        }
        print(report, {emissao, boleto, std::move(*codigoDoBoleto), pixDe(agencia, boleto)}, modelo);
        // The slip is moved away only after printing, since the page is made from it.
        emitidos.impressos.push_back(std::move(boleto));
    }
    // An empty report needs a reason: the refused slips if there were some, otherwise why no slip
    // was found. When at least one page was printed, the refused ones are told only through the
    // result.
    if (emitidos.impressos.empty())
        report.explainNothing(emitidos.semCodigo.empty() ? semBoletos(store, criterios)
                                                         : semCodigoDeBarras(emitidos.semCodigo));
    return emitidos;
}

// With 12 slips the first 10 are named and the last line says "E mais 2."; with exactly 10 that
// line is left out. The size is unsigned, so the subtraction relies on the comparison before it.
QString semCodigoDeBarras(const std::vector<Boleto>& boletos) {
    // A message stays on the screen: the rest are only counted.
    constexpr std::size_t nomeados = 10;
    QStringList linhas{"Estes imóveis ficaram sem boleto: " + naoComporta + "."};
    for (const Boleto& boleto : boletos | std::views::take(nomeados))
        linhas << QString{"Imóvel %1, %2"}.arg(zeroPadded(boleto.imovel, 6), vencimentoEValor(boleto));
    if (boletos.size() > nomeados)
        linhas << QString{"E mais %1."}.arg(boletos.size() - nomeados);
    return linhas.join(u'|');
}

// The same reason for a single slip, without the property's number, which the caller has to show
// if it is needed.
QString motivoSemCodigo(const Boleto& boleto) {
    return "Sem boleto: " + naoComporta + " (" + vencimentoEValor(boleto) + ")";
}

} // namespace varenso
