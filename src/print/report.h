#pragma once

#include "print/band.h"
#include "print/document.h"

#include <QMarginsF>

#include <atomic>
#include <utility>

namespace varenso {

/// Which neighbour a band must share its page with.
enum class KeepWith { None, Next, Previous };

/// Lays bands down pages. It holds values only and calls nothing back, so a run that was cancelled half way
/// can still be finished, to show the pages made so far.
class Report {
public:
    static constexpr QMarginsF usualMargins{12, 10, 12, 10};

    /// `title` names the print job. The paper is A4.
    explicit Report(QString title = {});

    /// Call it before making any band. Margins are millimetres: left, top, right, bottom. Pre-printed forms
    /// and labels have none, `{}`, so that their positions count from the corner of the paper.
    void setPaper(Paper paper, QMarginsF margins = usualMargins);
    /// Between the margins, in millimetres.
    double width() const { return frame_.width(); }
    /// An empty band from margin to margin. With no height it is as high as what it will hold.
    Band band(double height = 0, BandUnit unit = BandUnit::Millimetres) const;

    /// These hold for the pages that begin from now on.
    void setHeader(Band header);
    void setFooter(Band footer);

    /// Below the band before it, or on a new page if it does not fit whole. Only a band that is higher than a
    /// page is split, between its lines.
    void print(Band band, KeepWith keep = KeepWith::None);
    /// At a point of the current page, in millimetres from the margins' corner. It takes no room.
    void printAt(QPointF corner, const Band& band);
    /// What is printed next begins a page. It never makes an empty one.
    void newPage();
    /// Millimetres left on the current page, or on a new one.
    double room();

    bool isEmpty() const { return document_.pages.isEmpty() && waiting_.isEmpty(); }
    /// Why a run that prints nothing has nothing to print, for the note that says so.
    void explainNothing(QString why) { whyNothing_ = std::move(why); }
    const QString& whyNothing() const { return whyNothing_; }
    /// Whether a page has been begun. Any thread may ask, while another is printing.
    bool hasBegun() const { return std::atomic_ref{begun_}.load(); }
    /// Numbers the pages and hands them over. There are none if nothing was printed.
    Document finish();

private:
    void placeWaiting();
    void place(const Band& band);
    void draw(const Band& band, QPointF corner, Page::Strip strip = Page::everything);
    void openPage();
    void closePage();
    double roomOnNewPage() const;

    Document document_;
    QRectF frame_;
    Band header_, footer_;

    /// Bands that stay together. They wait until it is known that no other joins them.
    QList<Band> waiting_;
    bool nextJoins_ = false;

    QString whyNothing_;
    mutable bool begun_ = false;
    bool pageIsOpen_ = false;
    double y_ = 0;
    double bodyBottom_ = 0;
    /// With the index of their page.
    QList<std::pair<qsizetype, Band::PageNumber>> pageNumbers_;
};

} // namespace varenso
