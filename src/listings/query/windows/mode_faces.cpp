/*
 * Draws the icons of the query modes and gives their explanations. A mode picks its face, the
 * strokes and the text, from one table, while the colour of its tile comes from what the mode
 * does. iconOf() paints the strokes over the tile at each call and keeps nothing, so a caller that
 * redraws often should compare modes first. Icons of actions are looked up by name instead.
 */
#include "listings/query/windows/mode_faces.h"

#include "ui/look/look.h"

namespace varenso {
namespace {

struct Face {
    /// Lines through points of a tile of 18 by 18.
    std::vector<QPolygonF> strokes;
    const char* meaning;
};

const Face& faceOf(QbeMode mode) {
    using Lines = std::vector<QPolygonF>;
    // y grows downwards, so the shaft runs from 13.5 up to the tip at 4.5.
    static const Lines up{{{9, 13.5}, {9, 4.5}}, {{5.5, 8}, {9, 4.5}, {12.5, 8}}};
    static const Lines down{{{9, 4.5}, {9, 13.5}}, {{5.5, 10}, {9, 13.5}, {12.5, 10}}};
    static const Lines tick{{{4.5, 9.5}, {7.5, 12.5}, {13.5, 5.5}}};
    static const Lines sigma{{{12.5, 4.5}, {5.5, 4.5}, {9.5, 9}, {5.5, 13.5}, {12.5, 13.5}}};
    static const Lines hash{
        {{7.5, 4}, {6.5, 14}}, {{11.5, 4}, {10.5, 14}}, {{4.5, 7}, {14, 7}}, {{4, 11}, {13.5, 11}}};
    static const Lines mean{{{5.5, 4.5}, {12.5, 4.5}}, {{6, 7.5}, {12, 13.5}}, {{12, 7.5}, {6, 13.5}}};
    static const Lines less{{{12.5, 5}, {5, 9}, {12.5, 13}}};
    static const Lines greater{{{5.5, 5}, {13, 9}, {5.5, 13}}};
    static const Lines newLine{{{13, 4.5}, {13, 10}, {4.5, 10}}, {{7.5, 7}, {4.5, 10}, {7.5, 13}}};
    // In the order of the modes from Off on; a new mode needs its entry at the same place. Off has
    // no strokes and stays a plain tile.
    static const Face faces[] = {
        {{}, "Não ordena campo, não inclui campo na visão/relatório."},
        {up, "Ordena campo na ascendente, não inclui campo na visão/relatório."},
        {down, "Ordena campo na descendente, não inclui campo na visão/relatório."},
        {tick, "Não ordena campo, inclui campo na visão/relatório."},
        {up, "Ordena campo na ascendente, inclui campo na visão/relatório."},
        {down, "Ordena campo na descendente, inclui campo na visão/relatório."},
        {sigma, "Inclui somatório do campo no relatório."},
        {hash, "Inclui contagem do campo no relatório."},
        {mean, "Inclui média do campo no relatório."},
        {less, "Inclui valor mínimo do campo no relatório."},
        {greater, "Inclui valor máximo do campo no relatório."},
        {newLine, "Inclui quebra no relatório. Cálculos serão reiniciados na mesma linha da quebra."},
    };
    // Off, with the value 1, takes entry 0. A mode below Off is raised to it and gets the same
    // face.
    return faces[qToUnderlying(std::max(mode, QbeMode::Off)) - 1];
}

QColor tileOf(QbeMode mode) {
    // Tested first, so a break has its own colour whatever totals() and shows() say of it.
    if (mode == QbeMode::OnBreak)
        return 0xD9730D;
    if (totals(mode))
        return 0x1F6FB2;
    return shows(mode) ? 0x2E9E4F : 0xFFFFFF;
}

} // namespace

QIcon iconOf(QbeMode mode) {
    constexpr int sharpness = 2;
    // 36 by 36 pixels at a ratio of 2, so that painting still uses the 18 by 18 points of the
    // faces.
    QPixmap picture{modeIconSize * sharpness};
    picture.setDevicePixelRatio(sharpness);
    picture.fill(Qt::transparent);

    // Tiles of these modes are white, where white strokes and a white border would not be seen.
    const bool isOff = mode < QbeMode::On;
    const QColor grey{0x7A8491};
    QPainter painter{&picture};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(isOff ? grey : tileOf(mode));
    painter.setBrush(tileOf(mode));
    // A border one point wide, centred on the half points, exactly fills the tile from 0 to 18.
    painter.drawRoundedRect(QRectF{0.5, 0.5, 17, 17}, 3, 3);
    painter.setPen({isOff ? grey : Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    for (const QPolygonF& stroke : faceOf(mode).strokes)
        painter.drawPolyline(stroke);
    painter.end();
    return picture;
}

QString meaningOf(QbeMode mode) {
    return faceOf(mode).meaning;
}

QIcon iconOf(QbeAction action) {
    constexpr std::array names{"table", "document-print", "edit-delete"};
    return icon(names.at(qToUnderlying(action)));
}

} // namespace varenso
