/*
 * Packs the marks of a sheet into flat lists and unpacks them on demand. `add` puts a text's
 * characters and a line feed at the end of one string and its place in a run, while equal
 * typefaces share an entry. `texts` walks runs and characters in step, so both must keep the same
 * order and lengths.
 */
#include "print/page.h"

namespace varenso {

QRectF PageText::inkBox() const {
    // Shares of the em: with an em of 10 and the baseline at 50, the box runs from 42.8 to 51.
    constexpr double above = 0.72, below = 0.1;
    return {origin.x(), origin.y() - above * face.em(), width, (above + below) * face.em()};
}

void Page::add(const PageText& text) {
    qsizetype face = faces_.indexOf(text.face);
    if (face < 0) {
        face = faces_.size();
        faces_ << text.face;
    }
    runs_ << Run{static_cast<float>(text.origin.x()), static_cast<float>(text.origin.y()),
                 static_cast<float>(text.width),      static_cast<quint16>(text.text.size()),
                 static_cast<quint16>(face),          text.elided};
    // Cut to the length as stored in 16 bits, not as given, or `texts` would lose step.
    characters_.append(text.text.first(runs_.last().length)).append(u'\n');
}

void Page::add(const Page& other, QPointF offset, Strip strip) {
    const auto addBoxed = [&](const auto& marks) {
        for (auto mark : marks) {
            // Tested before the move, so the strip is in the other page's millimetres.
            if (strip.holds(mark.box)) {
                mark.box.translate(offset);
                add(mark);
            }
        }
    };
    addBoxed(other.shapes_);
    addBoxed(other.figures_);
    for (PageText& text : other.texts()) {
        if (strip.holds(text.inkBox())) {
            text.origin += offset;
            add(text);
        }
    }
}

void Page::squeeze() {
    characters_.squeeze();
    runs_.squeeze();
    shapes_.squeeze();
}

QList<PageText> Page::texts() const {
    QList<PageText> texts;
    texts.reserve(runs_.size());
    QStringView rest = characters_;
    for (const Run& run : runs_) {
        texts << PageText{
            rest.first(run.length), faces_[run.face], {run.x, run.y}, run.width, run.elided != 0};
        rest = rest.sliced(run.length + 1);
    }
    return texts;
}

QString Page::find(const QString& sought) const {
    const qsizetype start = characters_.indexOf(sought, 0, Qt::CaseInsensitive);
    return start < 0 ? QString{} : characters_.mid(start, sought.size());
}

qsizetype Page::byteSize() const {
    const auto bytesOf = [](const auto& list) { return list.size() * qsizetype{sizeof *list.data()}; };
    return bytesOf(characters_) + bytesOf(runs_) + bytesOf(faces_) + bytesOf(shapes_) + bytesOf(figures_);
}

} // namespace varenso
