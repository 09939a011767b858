/*
 * Works out how many labels fit on a sheet and where each one starts. The layout gives inches, the
 * fit is counted in whole mils, and positions come out in millimetres. The constructor refuses a
 * layout without room for a label, so origem can divide by colunas_.
 */
#include "listings/rules/folha_de_etiquetas.h"

#include "base/error.h"
#include "print/band.h"

#include <QPageSize>

#include <cmath>

namespace varenso {
namespace {

int mils(Decimal inches) {
    return static_cast<int>(inches.scaled(3));
}

double millimetres(Decimal inches) {
    return millimetresFromMils(mils(inches));
}

int howManyFit(Decimal size, int room) {
    return size > 0 ? room / mils(size) : 0;
}

/// Labels lie on what the layout gives them, but never past the edge of the sheet that the printer is given:
/// a standard paper goes by its code, whatever size a layout stored for it.
int roomOf(Decimal stored, double sheet, Decimal margin) {
    // The 0.001 saves a mil when floating point lands just below a whole one. A4 is 210 mm wide,
    // so 8267 mils; with a stored width of 8.5 and a margin of 0.25, 8017 remain, room for 3
    // labels of 2.625.
    const auto sheetMils = static_cast<int>(std::floor(sheet / millimetresPerInch * 1000 + 0.001));
    return std::min(mils(stored), sheetMils) - mils(margin);
}

} // namespace

int codigoDoPapel(const LabelLayout& layout) {
    return layout.papername.left(3).toInt();
}

Paper papelDe(const LabelLayout& layout) {
    // A name that does not start with a number gives code 0, which is no standard paper, so the
    // stored size counts.
    const QPageSize::PageSizeId standard = QPageSize::id(codigoDoPapel(layout));
    if (standard == QPageSize::Custom)
        return {millimetres(layout.paperwidth), millimetres(layout.paperheight)};
    const QSizeF size = QPageSize::size(standard, QPageSize::Millimeter);
    return {size.width(), size.height()};
}

FolhaDeEtiquetas::FolhaDeEtiquetas(LabelLayout layout)
    : layout_{std::move(layout)},
      colunas_{howManyFit(layout_.labelwidth,
                          roomOf(layout_.paperwidth, papelDe(layout_).width, layout_.leftmargin))},
      linhas_{howManyFit(layout_.labelheight,
                         roomOf(layout_.paperheight, papelDe(layout_).height, layout_.topmargin))} {
    if (colunas_ < 1 || linhas_ < 1)
        throw Error::refusal(
            "Nenhuma etiqueta cabe no papel.|Verifique os tamanhos e as margens da definição.", "Aviso");
}

QPointF FolhaDeEtiquetas::origem(int celula) const {
    // Cells count from 0 along each row: with 3 columns, cell 7 is in column 1 of row 2.
    const int coluna = celula % colunas_;
    const int linha = celula / colunas_;
    return {millimetres(layout_.leftmargin + layout_.labelwidth * coluna + layout_.xprintadj),
            millimetres(layout_.topmargin + layout_.labelheight * linha + layout_.yprintadj)};
}

} // namespace varenso
