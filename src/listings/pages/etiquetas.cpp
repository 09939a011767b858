/*
 * Prints address labels from models that say which rows to take, where each field goes and how
 * large the type is. `printEtiquetas` reads the model's rows, has `etiquetaDe` turn each into a
 * band, and places the bands on successive cells of the sheet. One counter runs across blank
 * labels, rows and copies, and it decides both the cell and the start of a new page.
 */
#include "listings/pages/etiquetas.h"

#include "core/tables/agency.h"
#include "core/tables/people.h"
#include "listings/rules/folha_de_etiquetas.h"

namespace varenso {
namespace {

// Reads each field through the model, so the same code serves rows of different tables.
Band etiquetaDe(const Row& row, const PedidoDeEtiquetas& pedido, const Report& report) {
    const ModeloDeEtiqueta& modelo = pedido.modelo;
    // The postman needs all of an address, however small.
    const TextStyle style = typeNamed(pedido.fonte, modelo.points).left().whole();
    // The band is measured in mils because the models give their places in thousandths of an inch.
    Band etiqueta = report.band(0, BandUnit::Mils);
    for (const auto& [field, area] : modelo.textos)
        etiqueta.text(area, toText(field.get(row)), style);
    // A CEP of zero is left out instead of being printed as a row of zeros. 12345678 prints as
    // 12345 678.
    if (const Decimal cep = toDecimal(modelo.cep.field.get(row)); cep > 0)
        etiqueta.field(modelo.cep.area, cep, "@P##### ###P", style);
    return etiqueta;
}

} // namespace

// District, city and state share a line, so their widths must not meet: 125 + 1130 = 1255 ends
// before 1302, and 1302 + 1240 = 2542 before 2594.
const ModeloDeEtiqueta etiquetaDeCliente{
    .procedure = "PrintDynaLabels",
    .pdfName = "EtiquetasClientes.PDF",
    .rows = [](Store& store) -> Selection { return store.select(LOCD::chave_04, "S"); },
    .points = 10,
    .textos = {{LOCD::nomelocado, {125, 52, 3229}},
               {LOCD::enderecoc, {125, 208, 3229}},
               {LOCD::complementoc, {125, 354, 3229}},
               {LOCD::bairroc, {125, 500, 1130}},
               {LOCD::cidadec, {1302, 500, 1240}},
               {LOCD::estadoc, {2594, 500}}},
    .cep = {LOCD::cepc, {125, 656}}};

// Has no complement line. The left edge is 208, and the shared line still fits: 208 + 1130 = 1338
// ends before 1385, and 1385 + 1120 = 2505 before 2552.
const ModeloDeEtiqueta etiquetaDeLocatario{
    .procedure = "PrintDynaLabels_1",
    .pdfName = "EtiquetasLocatarios.PDF",
    .rows = [](Store& store) -> Selection { return store.select(LOCT::chave_07, "S"); },
    .points = 10,
    .textos = {{LOCT::nomelocata, {208, 52, 3073}},
               {LOCT::enderecoc, {208, 219, 3021}},
               {LOCT::bairroc, {208, 417, 1130}},
               {LOCT::cidadec, {1385, 417, 1120}},
               {LOCT::estadoc, {2552, 417}}},
    .cep = {LOCT::cepc, {208, 615}}};

// Keeps the columns of the client's label, but without the complement, so the lines stand further
// apart.
const ModeloDeEtiqueta etiquetaDeAdicional{
    .procedure = "PrintDynaLabels_4",
    .pdfName = "EtiquetasAdicionais_4.PDF",
    .rows = [](Store& store) -> Selection { return store.select(ADI::chave_04, "S"); },
    .points = 10,
    .textos = {{ADI::nomelocado, {125, 52, 3229}},
               {ADI::enderecoc, {125, 240, 3229}},
               {ADI::bairroc, {125, 438, 1130}},
               {ADI::cidadec, {1302, 438, 1240}},
               {ADI::estadoc, {2594, 438}}},
    .cep = {ADI::cepc, {125, 625}}};

// Selects without a key. The label is narrower than the others, with lines of 2396 against 3229 on
// the client's, hence the smaller type.
const ModeloDeEtiqueta etiquetaDeRemetente{
    .procedure = "PrintDynaLabels_3",
    .pdfName = "EtiquetasRemetente.PDF",
    .rows = [](Store& store) -> Selection { return store.select<Usuario>(); },
    .points = 8,
    .textos = {{USU::usuarioempresa, {21, 52, 2396}},
               {USU::usuarioendereco, {21, 260, 2396}},
               {USU::usuariobairro, {52, 490, 1080}},
               {USU::usuariocidade, {1177, 490, 1050}},
               {USU::usuarioestado, {2271, 490}}},
    .cep = {USU::usuariocep, {52, 698}},
    .guarded = true};

void printEtiquetas(Store& store, const PedidoDeEtiquetas& pedido, Report& report, Progress& progress) {
    // The grid of cells and the paper come from the same layout, so they must be changed together.
    const FolhaDeEtiquetas folha{pedido.layout};
    report.setPaper(papelDe(pedido.layout), {});
    // Read in full before printing, since the progress bar needs the number of rows.
    const std::vector<AnyRow> rows = pedido.modelo.rows(store).take();
    // `inicio` counts cells from 1: 4 leaves 3 blank, while 0 and 1 leave none. With 5 rows and 2
    // copies, that makes 3 + 5 * 2 = 13 steps.
    const int brancas = std::max(pedido.tiragem.inicio - 1, 0), copias = std::max(pedido.tiragem.copias, 1);
    // Blank labels and copies count as labels; without a row, there is nothing to print.
    progress.start(rows.empty() ? 0 : brancas + std::ssize(rows) * copias);
    int impressas = 0;
    const auto print = [&](const Band& etiqueta, int vezes) {
        for (int vez = 0; vez < vezes; ++vez) {
            // Cells count from 0. On a sheet of 30, the 31st label has 30 % 30 = 0 and opens a new
            // page, as the very first label does.
            const int celula = impressas++ % folha.capacidade();
            if (celula == 0)
                report.newPage();
            report.printAt(folha.origem(celula), etiqueta);
            progress.step();
        }
    };

    // Must come before the rows, as it moves the counter on: with `inicio` 4, cells 0 to 2 stay
    // empty and the first address lands in cell 3.
    print(Band{}, brancas);
    // The copies of one row come one after another, not as repeats of the whole set.
    for (const AnyRow& row : rows)
        print(etiquetaDe(*row, pedido, report), copias);
}

} // namespace varenso
