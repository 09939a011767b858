#pragma once

#include "print/bar_code.h"
#include "print/text_style.h"

#include <QImage>
#include <QList>
#include <QRectF>

#include <limits>

namespace varenso {

/// One line of text, already fitted. All lengths on a page are millimetres from the paper's top left corner.
struct PageText {
    QStringView text;
    Typeface face;
    /// Where its baseline starts.
    QPointF origin;
    double width = 0;
    bool elided = false;

    /// From the top of its capitals to just below its baseline.
    QRectF inkBox() const;
};

/// How a line, or the outline of a box, is drawn. An invalid colour draws none.
struct Stroke {
    /// The length of a dash, and of the gap after it.
    static constexpr double dash = 1;

    double width = 0.2;
    QColor color = ink::black;
    bool dashed = false;
};

/// A box, or the line from its top left to its bottom right corner.
struct PageShape {
    QRectF box;
    bool isLine = false;
    Stroke stroke;
    QColor fill;
    double radius = 0;
};

/// An image or a bar code, stretched over its box.
struct PageFigure {
    QRectF box;
    QImage image;
    BarCode code;
};

/// What is drawn on one sheet: shapes, then figures, then texts. Copies share their contents.
class Page {
public:
    /// The marks whose top lies in `from` up to, but without, `to`.
    struct Strip {
        double from;
        double to;

        bool holds(const QRectF& box) const { return box.top() >= from && box.top() < to; }
    };
    static constexpr Strip everything{std::numeric_limits<double>::lowest(),
                                      std::numeric_limits<double>::max()};

    void add(const PageText& text);
    void add(const PageShape& shape) { shapes_ << shape; }
    void add(const PageFigure& figure) { figures_ << figure; }
    /// The marks of another page, moved by `offset`.
    void add(const Page& other, QPointF offset, Strip strip = everything);
    /// Gives back the room that was kept for growing.
    void squeeze();

    /// They point into this page.
    QList<PageText> texts() const;
    const QList<PageShape>& shapes() const { return shapes_; }
    const QList<PageFigure>& figures() const { return figures_; }

    /// Every text in the order of printing, each ended by a line feed.
    const QString& text() const { return characters_; }
    /// The first occurrence of `sought`, whatever its case, as the page spells it. Empty when there is none.
    QString find(const QString& sought) const;
    /// The memory that it takes, without the images, which pages share.
    qsizetype byteSize() const;

private:
    /// A report may hold millions of these, so characters and typefaces are kept apart, once for the page.
    struct Run {
        float x, y, width;
        quint16 length;
        quint16 face : 15;
        quint16 elided : 1;
    };

    QString characters_;
    QList<Run> runs_;
    QList<Typeface> faces_;
    QList<PageShape> shapes_;
    QList<PageFigure> figures_;
};

} // namespace varenso
