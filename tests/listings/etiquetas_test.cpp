/*
 * Prints address labels through the operator's windows and directly, and checks where each one
 * falls on its sheet. The clerk fills in fields and presses buttons by their captions, and
 * pickLayout() chooses the stored layout carta. Positions are worked out from that layout's inches
 * and compared with the PDF or with FolhaDeEtiquetas.
 */
#include "core/tables/agency.h"
#include "core/tables/people.h"
#include "listings/pages/etiquetas.h"
#include "listings/rules/folha_de_etiquetas.h"
#include "listings/windows/browse_dyna_lbls.h"
#include "listings/windows/etiquetas.h"
#include "print/report.h"
#include "support/matchers.h"
#include "support/window_test.h"

#include <QTableView>

namespace varenso {
namespace {

using testing::ElementsAre;
using testing::Not;

struct EtiquetasTest : WindowTest {
    // Holds 2 columns, (8.5 - 0.25) / 3.5, by 10 rows, (11 - 0.5) / 1, so 20 labels a sheet.
    // Changing this copy does not change the stored layout; that takes a store.set.
    LabelLayout carta = store.insert(LabelLayout{.labelname = "Carta",
                                                 .labeltype = 2,
                                                 .papername = "1  8.5x11",
                                                 .paperwidth = 8.5_dec,
                                                 .paperheight = 11,
                                                 .labelwidth = 3.5_dec,
                                                 .labelheight = 1,
                                                 .topmargin = 0.5_dec,
                                                 .leftmargin = 0.25_dec});

    void addLandlord(int code, const QString& nome, const QString& flag = "S", int cep = 1310100) {
        store.insert(Locador{.codigoloca = code, .nomelocado = nome, .cepc = cep, .emiteetiqueta = flag});
    }
    Clerk& pickLayout() { return clerk.press("Sim").press("Este"); }
};

TEST_F(EtiquetasTest, CopiesFillTheSheetFromTheChosenCellInStorageOrder) {
    addLandlord(50, "Sem etiqueta", "N");
    // Stored from 10 down to 1, so that storage order differs from code order. Code 9 has no
    // postal code, and its label goes without that line.
    for (int code = 10; code >= 1; --code)
        addLandlord(code, QString{"Cliente %1"}.arg(code), "S", code == 9 ? 0 : 1310100);
    // Two blank cells and 10 x 2 labels make 22 cells. The sheet holds 20, so both copies of the
    // last landlord go to a second page.
    clerk.start(EtiquetasClientes).fill("Começa na Etiqueta", "3").fill("Nº de Cópias", "2");
    const Document labels = pickLayout().press("OK").previewReport();

    const PdfReader pdf{labels};
    EXPECT_EQ(pdf.pageCount(), 2);
    EXPECT_EQ(pdf.pageSize(), QSize(216, 279));
    EXPECT_THAT(pdf.lines(1).first(4), ElementsAre("Cliente 10 Cliente 10", "01310 100 01310 100",
                                                   "Cliente 9 Cliente 9", "Cliente 8 Cliente 8"));
    EXPECT_THAT(pdf.lines(2), ElementsAre("Cliente 1 Cliente 1", "01310 100 01310 100"));
    EXPECT_THAT(pdf.text(), Not(Holds("Sem etiqueta")));

    Report expected;
    expected.setPaper(Paper::letter(), {});
    Band name = expected.band(0, BandUnit::Mils);
    // The third cell is the first of the second row. Its corner is at 250 mils across and 500 +
    // 1000 = 1500 down, and the text begins 125 and 52 mils inside it.
    name.text({375, 1552}, "Cliente 10", arial(10));
    expected.print(name);
    const QPointF off = labels.pages[0].texts()[0].origin - expected.finish().pages[0].texts()[0].origin;
    EXPECT_LT(off.manhattanLength(), 0.01);
    EXPECT_EQ(clerk.procedure(), "");

    // Blank labels and copies count in the progress window as the labels that they are.
    Report report;
    Progress progress;
    printEtiquetas(store, {etiquetaDeCliente, carta, {.inicio = 3, .copias = 2}}, report, progress);
    EXPECT_EQ(progress.done(), 2 + 10 * 2);
}

TEST_F(EtiquetasTest, OwnPaperAndShiftsComeFromTheLayout) {
    carta.papername = "254 Definido";
    carta.paperheight = 6;
    carta.xprintadj = -0.25_dec;
    carta.yprintadj = 0.5_dec;
    // Six inches of 25.4 millimetres.
    EXPECT_NEAR(papelDe(carta).height, 152.4, 0.001);
    const FolhaDeEtiquetas folha{carta};
    EXPECT_EQ(folha.capacidade(), 10);
    // Counted from 0, cell 3 is the second column of the second row: 0.25 - 0.25 + 3.5 = 3.5
    // across and 0.5 + 0.5 + 1 = 2 down.
    EXPECT_EQ(folha.origem(3), QPointF(3.5, 2) * millimetresPerInch);
}

TEST_F(EtiquetasTest, NoLabelIsLaidPastTheSheetThatThePrinterGets) {
    LabelLayout a4 = carta;
    a4.papername = "9   A4";
    a4.labelwidth = 2.75_dec;
    a4.topmargin = 0.75_dec;
    // As A4 is stored now, and as a layout stored it when it was taken for 8.5 by 12 inches.
    for (const auto& [largura, altura] : {std::pair{8.27_dec, 11.69_dec}, {8.5_dec, 12_dec}}) {
        a4.paperwidth = largura;
        a4.paperheight = altura;
        // The size comes from the paper's name and not from the stored measures. Going by 8.5 x 12
        // would give 3 columns and 11 rows, and the last of each would lie off a real A4 sheet.
        EXPECT_EQ(papelDe(a4).size(), QSizeF(210, 297));
        const FolhaDeEtiquetas folha{a4};
        EXPECT_EQ(folha.capacidade(), 2 * 10) << altura.toString().toStdString();
        const QPointF ultima = folha.origem(folha.capacidade() - 1);
        EXPECT_LE(ultima.x() + 2.75 * millimetresPerInch, 210);
        EXPECT_LE(ultima.y() + 1 * millimetresPerInch, 297);
    }
}

TEST_F(EtiquetasTest, NothingToPrintOrNoRoomIsSaid) {
    clerk.start(EtiquetasLocatarios);
    pickLayout().press("OK").answer("Sem Previsão");

    addLandlord(1, "Ana");
    // Wider than the 8.5 inch paper, so not even one column fits.
    store.set(carta, DYN::labelwidth, 9);
    clerk.start(EtiquetasClientes);
    pickLayout().press("OK").press("OK").answer("Nenhuma etiqueta cabe");
    EXPECT_TRUE(clerk.reports().empty());
}

TEST_F(EtiquetasTest, TheTypefaceIsAskedOnceUntilAWindowOpensAgain) {
    store.insert(Usuario{.usuarioempresa = "Ipê", .usuariocep = "20011000"});
    clerk.start(SelecionaEtiquetasRemetente).fill("Nº de Cópias", "2");
    pickLayout().choose("Fonte", "Liberation Mono").press("OK").previewReport();
    // No typeface is chosen this time; the one from the first printing is used again.
    const Document again = pickLayout().previewReport();
    EXPECT_EQ(again.pages[0].texts()[0].face.family, "Liberation Mono");
    EXPECT_THAT(PdfReader{again}.lines(), ElementsAre("Ipê Ipê", "20011 000 20011 000"));

    clerk.press("Não").start(SelecionaEtiquetasRemetente);
    // The number of copies outlives the window, but the typeface does not, so its dialog opens
    // again.
    EXPECT_EQ(clerk.text("Nº de Cópias"), "002");
    EXPECT_EQ(pickLayout().procedure(), "FontDialog");
}

TEST_F(EtiquetasTest, TheLayoutsTypeHasACentredHeading) {
    clerk.start(BrowseDynaLbls);
    const QAbstractItemModel& model = *clerk.window().widget().findChild<QTableView*>()->model();
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Tipo");
    // The role may carry vertical flags too, so only the horizontal bits are compared.
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
}

TEST_F(EtiquetasTest, ALayoutTakesItsPapersSizeAndRefusesMeasuresOutOfRange) {
    clerk.start(EtiquetasClientes).press("Sim").press("F2 Inclui").fill("Tipo do Papel", "9   A4");
    clerk.fill("Largura da Etiqueta", "2.625").fill("Margem do Topo", "5,5");
    // 5,5 is out of range, so the cursor is held in the field until the value is changed.
    EXPECT_EQ(clerk.focused(), "Margem do Topo:");
    clerk.key(Qt::Key_Up).fill("Vertical", "-0,1");
    EXPECT_EQ(clerk.title(), "Escolha uma Impressora...");
    // Cancelling the choice of printer does not discard the layout; OK still saves it.
    clerk.press("Cancela").press("OK").tab("2-Matricial");
    EXPECT_THAT(clerk.lines(),
                ElementsAre("Nova Definição|Matric|9   A4|8.270|11.690|2.625|1.000|0.010|0.000"));
    EXPECT_EQ(store.select<LabelLayout>().last()->yprintadj, -0.1_dec);
}

} // namespace
} // namespace varenso
