/*
 * Prints rent slips onto the banks' pre-printed forms, so only the data is drawn and no frame or
 * caption of the form. The positions of the fields come from the files named in the form's
 * description, and the paper's height from the same positions. For each property the rent lines
 * are gathered into a slip, a copy of one blank band is filled in with it, and the band is printed
 * once or twice.
 */
#include "bank/pages/bloquetes.h"

#include "bank/pages/ficha.h"
#include "billing/rules/plano_de_contas.h"
#include "core/lookups.h"
#include "print/report.h"

namespace varenso {
namespace {

// Lengths are thousandths of an inch.
constexpr int milsPerInch = 1000;
// The form's height is used only when the positions give none. The slip itself takes up the upper
// 4 inches at most.
constexpr int slipHeight = 4000, usualFormHeight = 5000;
constexpr int itensPorColuna = 4;

/// Where the parts of a line begin, from the instructions' corner. The forms have the second column's
/// reference a little nearer its description than the first's.
struct ColunaDeItens {
    int descricao, referencia, valor;
};
// The first column's amounts end at 1416 + 714 = 2130, short of the second column's start at 2198.
// A change to either figure must keep that gap.
constexpr std::array<ColunaDeItens, 2> colunasDeItens{{{0, 1083, 1416}, {2198, 3271, 3614}}};
// The amounts stand to the right in their room, which ends short of the next column.
constexpr int larguraDoValor = 714;

void instrucoes(Band& band, Posicao at, const Boleto& boleto, const Usuario& agencia) {
    for (int index = 0; const ItemDoBoleto& item : boleto.itens) {
        // Items run down the first column and then the second: item 5, counted from 0, lands in
        // column 1, row 1, which is 125 below the corner.
        const auto [column, row] = std::div(index++, itensPorColuna);
        const ColunaDeItens& coluna = colunasDeItens.at(column);
        const int y = at.y + 125 * row;
        // The room for the description stops 23 short of the reference: 1060 wide in the first
        // column and 1050 in the second.
        band.text({at.x + coluna.descricao, y + 12, coluna.referencia - coluna.descricao - 23},
                  item.descricao, arial(7).whole());
        band.text({at.x + coluna.referencia, y + 12}, item.referencia, arial(7));
        band.field({at.x + coluna.valor, y, larguraDoValor}, item.valor, valorDoItem);
    }
    // Both messages stand below the last row of items, which begins at 3 * 125 = 375.
    band.text({at.x, at.y + 542}, agencia.mensagem_2);
    band.text({at.x, at.y + 667}, agencia.mensagem_3);
}

void sacado(Band& band, Posicao at, const Locatario& locatario) {
    band.text({at.x, at.y}, locatario.nomelocata);
    band.text({at.x, at.y + 136}, locatario.endereco);
    band.text({at.x, at.y + 272}, locatario.bairro);
    band.text({at.x + 1688, at.y + 272}, locatario.cidade);
    band.text({at.x + 3281, at.y + 272}, locatario.estado);
    // A postal code of zero means none was given, and is left blank on the form.
    if (locatario.cep != 0)
        band.field({at.x + 3521, at.y + 272}, locatario.cep, pictures::cep);
    band.text({at.x, at.y + 408}, "CNPJ/CPF:");
    band.text({at.x + 604, at.y + 408}, locatario.cgccpf);
}

// The band comes by value, so the caller's blank one stays blank and no text of one property shows
// up on the next.
Band preenchido(Band band, const Posicoes& posicoes, const CriteriosBoletos& criterios,
                const Usuario& agencia, const Boleto& boleto) {
    // `campo` must be one of the names listed in `formularioDoBoleto`, which is also where the
    // positions are asked for. `below` moves a further line down from the same position, as for
    // the owner's name 140 under the place of payment.
    const auto put = [&](const char* campo, const QString& text, int below = 0) {
        const Posicao at = posicoes.campos.at(campo);
        band.text({at.x, at.y + below}, text);
    };
    put("Local", agencia.mensagem_1);
    put("Local", boleto.locador.nomelocado, 140);
    put("Venc", boleto.vencimento.toString());
    put("DataDoc", criterios.dataDocumento.toString());
    put("NumDoc", pictures::code.show(boleto.imovel));
    put("EspecieDoc", criterios.especieDoc);
    put("Especie", criterios.emiteReal ? "REAL" : "");
    const Posicao valor = posicoes.campos.at("Valor");
    band.field({valor.x, valor.y, 900}, boleto.total, pictures::money);
    instrucoes(band, posicoes.campos.at("Instrucoes"), boleto, agencia);
    sacado(band, posicoes.campos.at("Endereco"), boleto.locatario);
    return band;
}

} // namespace

// Built on the first call and kept for the life of the program, so callers may hold the reference.
const Formulario& formularioDoBoleto() {
    static const Formulario formulario{.arquivo = "POSICAO.INI",
                                       .arquivoInicial = "POSICAO_CON.INI",
                                       .arquivoOriginal = "ORIGINAL.INI",
                                       .campos = {{"Local", "Local de pagamento:"},
                                                  {"Venc", "Vencimento:"},
                                                  {"DataDoc", "Data Documento:"},
                                                  {"NumDoc", "Nº Documento:"},
                                                  {"EspecieDoc", "Espécie Documento:"},
                                                  {"Especie", "Espécie:"},
                                                  {"Valor", "Valor:"},
                                                  {"Instrucoes", "Instruções:"},
                                                  {"Endereco", "Endereço:"}},
                                       .altura = {"AlturaBoleto", "Altura do Boleto:"}};
    return formulario;
}

void Bloquetes_1(Store& store, const CriteriosBoletos& criterios, Report& report, Progress& progress) {
    const Posicoes posicoes = posicoesEmVigor(formularioDoBoleto());
    // The height is kept in inches and becomes thousandths here: 5.5 gives 5500, and dividing by
    // `milsPerInch` turns it back into inches for the paper.
    const double formHeight =
        posicoes.altura > 0 ? static_cast<double>(posicoes.altura.scaled(3)) : usualFormHeight;
    report.setPaper(Paper::inches(8.5, formHeight / milsPerInch), {});
    // On a form lower than the slip, the band must not run over onto the next form.
    const Band blank = report.band(std::min<double>(slipHeight, formHeight), BandUnit::Mils);
    const Usuario agencia = agency(store);
    const PlanoDeContas plano{store};

    for (const Imovel& imovel : progress.over(imoveisDe(store, criterios))) {
        const int codigo = imovel.codigoimov;
        // A property with no tenant gets an empty one, so its form is still printed, with the
        // payer's lines blank.
        Boleto boleto = novoBoleto(store, codigo, currentTenant(store, codigo).value_or(Locatario{}));
        // A tenant in this situation gets no rent lines. The slip then has no items, and a single
        // form is printed for it.
        if (boleto.locatario.situacao != "D")
            incluiLinhas(boleto, linhasDoRecibo(store, codigo, criterios.faixa.vencimentos), plano);
        const Band band = preenchido(blank, posicoes, criterios, agencia, boleto);
        report.print(band);
        if (!boleto.itens.empty())
            report.print(band);
    }
}

} // namespace varenso
