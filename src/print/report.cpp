/*
 * Lays bands down the pages of a document. `print` holds bands back until the group that must stay
 * together is complete; `placeWaiting` then chooses its page, and `place` splits a band that is
 * too high for one. A page is opened when something is to be drawn on it, and gets its header and
 * footer first. `draw` notes where page numbers belong, and `finish` fills them in once the count
 * is known.
 */
#include "print/report.h"

#include <algorithm>

namespace varenso {
namespace {

/// What office printers cannot reach, in millimetres.
constexpr double unprintableEdge = 4;
// Sums of heights carry rounding errors, which must not push a band that just fits to the next
// page.
constexpr double tolerance = 0.01;

/// Where to split marks that run on from `from` past `limit`: above the first text that would cross it.
/// `Page::everything.to` when all that is left fits.
double splitPoint(const Page& marks, double from, double limit) {
    double split = Page::everything.to;
    for (const PageText& text : marks.texts()) {
        const QRectF box = text.inkBox();
        // A text counts when it begins below `from`, so each split lies further down and the loop
        // in `place` ends.
        if (box.bottom() > limit && box.top() > from)
            split = std::min(split, box.top());
    }
    return split;
}

} // namespace

Report::Report(QString title) : document_{.title = std::move(title)} {
    setPaper(Paper::a4());
}

void Report::setPaper(Paper paper, QMarginsF margins) {
    const QRectF sheet{{}, paper.size()};
    frame_ = sheet.marginsRemoved(margins);
    document_.paper = paper;
    // Margins of 15 leave the sheet less 4 mm on each side; margins of 2 widen that to the frame.
    document_.printable = frame_.united(sheet.marginsRemoved(QMarginsF{} + unprintableEdge));
}

Band Report::band(double height, BandUnit unit) const {
    return Band{width(), height, unit};
}

void Report::setHeader(Band header) {
    // Placed first, so that a page opened for these bands still gets the old header.
    placeWaiting();
    header_ = std::move(header);
}

void Report::setFooter(Band footer) {
    placeWaiting();
    footer_ = std::move(footer);
}

void Report::print(Band band, KeepWith keep) {
    // A title printed with `Next` and the row after it wait together; a second row then places
    // both.
    if (!nextJoins_ && keep != KeepWith::Previous)
        placeWaiting();
    waiting_ << std::move(band);
    nextJoins_ = keep == KeepWith::Next;
}

void Report::printAt(QPointF corner, const Band& band) {
    placeWaiting();
    openPage();
    draw(band, frame_.topLeft() + corner);
}

void Report::newPage() {
    placeWaiting();
    closePage();
}

double Report::room() {
    placeWaiting();
    return pageIsOpen_ ? bodyBottom_ - y_ : roomOnNewPage();
}

Document Report::finish() {
    newPage();
    const QString count = QString::number(document_.pages.size());
    for (auto& [index, number] : std::exchange(pageNumbers_, {})) {
        Band band{document_.paper.width};
        number.pattern.replace("{n}", QString::number(index + 1)).replace("{m}", count);
        band.text({number.box.x(), number.box.y(), number.box.width()}, number.pattern, number.style);
        // `draw` has already moved the boxes to where they lie on the paper, hence no offset here.
        band.drawOn(document_.pages[index], {});
        document_.pages[index].squeeze();
    }
    Document finished = document_;
    document_.pages.clear();
    return finished;
}

void Report::placeWaiting() {
    double height = 0;
    for (const Band& band : std::as_const(waiting_))
        height += band.height_;
    // A group higher than an empty page starts where it is, for a new page would not hold it
    // either.
    if (y_ + height > bodyBottom_ + tolerance && height <= roomOnNewPage() + tolerance)
        closePage();
    for (const Band& band : std::as_const(waiting_))
        place(band);
    waiting_.clear();
}

void Report::place(const Band& band) {
    const auto overflows = [&](double height) { return y_ + height > bodyBottom_ + tolerance; };
    if (overflows(band.height_))
        closePage();
    openPage();

    Page::Strip strip = Page::everything;
    double done = 0;
    // Say the body runs from 20 to 270, the band is 400 high, and a text with its top at 248
    // crosses 250. The first page takes 0 to 248. The rest is drawn at 20 - 248 = -228, so that it
    // starts at 20 on the next page, and `y_` ends at 172.
    while (overflows(band.height_ - done)) {
        strip.to = splitPoint(band.marks_, done, done + bodyBottom_ - y_);
        if (strip.to == Page::everything.to)
            break;
        draw(band, {frame_.left(), y_ - done}, strip);
        closePage();
        openPage();
        done = strip.to;
        strip = {done, Page::everything.to};
    }
    draw(band, {frame_.left(), y_ - done}, strip);
    y_ += band.height_ - done;
}

void Report::draw(const Band& band, QPointF corner, Page::Strip strip) {
    band.drawOn(document_.pages.last(), corner, strip);
    // Copied, since a header's band is drawn again on later pages and its boxes must stay unmoved.
    for (Band::PageNumber number : band.pageNumbers_) {
        if (strip.holds(number.box)) {
            number.box.translate(corner);
            pageNumbers_.emplaceBack(document_.pages.size() - 1, std::move(number));
        }
    }
}

void Report::openPage() {
    std::atomic_ref{begun_}.store(true);
    if (std::exchange(pageIsOpen_, true))
        return;
    document_.pages.emplaceBack();
    y_ = frame_.top() + header_.height_;
    bodyBottom_ = frame_.bottom() - footer_.height_;
    draw(header_, frame_.topLeft());
    draw(footer_, {frame_.left(), bodyBottom_});
}

void Report::closePage() {
    if (std::exchange(pageIsOpen_, false))
        document_.pages.last().squeeze();
}

double Report::roomOnNewPage() const {
    return frame_.height() - header_.height_ - footer_.height_;
}

} // namespace varenso
