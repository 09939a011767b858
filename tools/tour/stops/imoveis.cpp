/*
 * Visits the property, index and catalogue browses. The two stops that show a photo call givePhoto
 * before opening their window, so that the record and its file are there to be read.
 */
#include "core/tables/properties.h"
#include "tour/tour.h"

namespace varenso {
namespace {

/// A house on a lawn, as the first photo of the first property by address.
void givePhoto(Store& store, const QString& programFolder) {
    QImage photo{800, 600, QImage::Format_RGB32};
    photo.fill(0xBFE0F5);
    QPainter painter{&photo};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The lawn starts at 440 and the walls end at 260 + 220 = 480, as does the door, so the house
    // stands a little way into the grass.
    painter.fillRect(0, 440, 800, 160, QColor{0x7FB069});
    painter.fillRect(220, 260, 360, 220, QColor{0xF6EBD9});
    painter.fillRect(370, 360, 60, 120, QColor{0x7A5230});
    painter.setBrush(QColor{0xB5533C});
    painter.drawPolygon(QPolygon{{180, 260}, {400, 120}, {620, 260}});
    painter.end();
    // A failed save leaves only this function: the record stays without a photo and the calling
    // stop goes on.
    ASSERT_TRUE(photo.save(programFolder + "/fachada.jpg"));

    Imovel imovel = *store.select(IMO::chave_02).first();
    imovel.imagemimovel_01 = "fachada.jpg";
    imovel.obsimagemimovel_01 = "Fachada, depois da pintura.";
    store.update(imovel);
}

} // namespace

TEST_F(Tour, Imoveis) {
    givePhoto(store, sandbox.path("program"));
    open("PesquisaImoveis").focus("Fotos do Imóvel").key(Qt::Key_Up);
    clerk.press("Amplia a foto").closeWindow();
    clerk.press("F4 Altera").press("Cancela").press("Saída");
}

TEST_F(Tour, Indices) {
    open("PesquisaIndices").press("F4 Altera").press("Cancela").press("Saída");
}

TEST_F(Tour, Catalogo) {
    givePhoto(store, sandbox.path("program"));
    open("PesquisaCatalogo").tab("2-Endereço").key(Qt::Key_Home);
    clerk.press("Consulta").press("OK").press("Saída");
}

} // namespace varenso
