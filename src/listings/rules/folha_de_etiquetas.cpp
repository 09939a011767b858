#include "listings/rules/folha_de_etiquetas.h"

#include "base/error.h"
#include "print/band.h"

#include <QPageSize>

namespace varenso {
namespace {

int mils(Decimal inches) {
    return static_cast<int>(inches.scaled(3));
}

double millimetres(Decimal inches) {
    return millimetresFromMils(mils(inches));
}

int howManyFit(Decimal size, Decimal room) {
    return size > 0 ? mils(room) / mils(size) : 0;
}

} // namespace

int codigoDoPapel(const LabelLayout& layout) {
    return layout.papername.left(3).toInt();
}

Paper papelDe(const LabelLayout& layout) {
    const QPageSize::PageSizeId standard = QPageSize::id(codigoDoPapel(layout));
    if (standard == QPageSize::Custom)
        return {millimetres(layout.paperwidth), millimetres(layout.paperheight)};
    const QSizeF size = QPageSize::size(standard, QPageSize::Millimeter);
    return {size.width(), size.height()};
}

FolhaDeEtiquetas::FolhaDeEtiquetas(LabelLayout layout)
    : layout_{std::move(layout)},
      colunas_{howManyFit(layout_.labelwidth, layout_.paperwidth - layout_.leftmargin)},
      linhas_{howManyFit(layout_.labelheight, layout_.paperheight - layout_.topmargin)} {
    if (colunas_ < 1 || linhas_ < 1)
        throw Error::refusal(
            "Nenhuma etiqueta cabe no papel.|Verifique os tamanhos e as margens da definição.", "Aviso");
}

QPointF FolhaDeEtiquetas::origem(int celula) const {
    const int coluna = celula % colunas_;
    const int linha = celula / colunas_;
    return {millimetres(layout_.leftmargin + layout_.labelwidth * coluna + layout_.xprintadj),
            millimetres(layout_.topmargin + layout_.labelheight * linha + layout_.yprintadj)};
}

} // namespace varenso
