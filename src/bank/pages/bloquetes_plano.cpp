#include "bank/pages/bloquetes_plano.h"

#include "bank/pages/pagina_local.h"
#include "bank/pages/pagina_plana.h"
#include "bank/rules/pix.h"
#include "billing/rules/plano_de_contas.h"
#include "core/lookups.h"
#include "print/heading.h"

namespace varenso {
namespace {

/// The layouts count from the paper's left edge, and from the first line that a printer reaches.
constexpr QMarginsF margins{0, 4, 4, 4};

CodigoBoleto codigoDe(const Convenio& convenio, const Boleto& boleto, ModeloDeBoleto modelo) {
    // A slip for the counter goes to no bank, so any bank's customer may print it.
    if (modelo == ModeloDeBoleto::Local && !temRegraDeBoleto(convenio))
        return {};
    return codigoBoleto(convenio, boleto.imovel, boleto.vencimento, boleto.total);
}

BarCode pixDe(const Usuario& agencia, const Boleto& boleto) {
    const CobrancaPix cobranca{.descricao =
                                   descricaoPix(boleto.locador.codigoloca, boleto.imovel, boleto.vencimento),
                               .valor = boleto.total};
    const std::optional<QString> codigo = codigoPix(recebedorPix(agencia), cobranca);
    return codigo ? BarCode::qr(*codigo) : BarCode{};
}

void print(Report& report, const Impresso& impresso, ModeloDeBoleto modelo) {
    report.newPage();
    switch (modelo) {
    case ModeloDeBoleto::Plano: return printPaginaPlana(report, impresso);
    case ModeloDeBoleto::FrenteEVerso: return printFrenteEVerso(report, impresso);
    case ModeloDeBoleto::Local: return printPaginaLocal(report, impresso);
    }
}

} // namespace

std::vector<Boleto> BloquetesPlano_1(Store& store, const CriteriosBoletos& criterios, Report& report,
                                     Progress& progress, ModeloDeBoleto modelo) {
    const Usuario agencia = agency(store);
    const Emissao emissao{criterios, agencia, agencyLogo(), loadImage(agencia.imagemdir)};
    const Convenio convenio = convenioDe(agencia);
    const PlanoDeContas plano{store};
    report.setPaper(Paper::a4(), margins);

    std::vector<Boleto> impressos;
    for (const Imovel& imovel : progress.over(imoveisDe(store, criterios))) {
        const int codigo = imovel.codigoimov;
        Boleto boleto =
            novoBoleto(store, codigo, store.find(LOCT::chave_05, codigo, "A").value_or(Locatario{}));
        incluiLinhas(boleto, linhasDoRecibo(store, codigo, criterios.faixa.vencimentos), plano);
        if (boleto.itens.empty())
            continue;
        print(report, {emissao, boleto, codigoDe(convenio, boleto, modelo), pixDe(agencia, boleto)}, modelo);
        impressos.push_back(std::move(boleto));
    }
    if (impressos.empty())
        report.explainNothing(semBoletos(store, criterios));
    return impressos;
}

} // namespace varenso
