/*
 * Writes a document as one HTML text: an index, then links and an SVG drawing for each page.
 * `toHtml` makes a writer for a single run, whose methods append to one stream over one string, so
 * the order of the calls is the order in the file. Within a drawing, shapes come first, then
 * figures, then texts, because SVG paints later elements over earlier ones. The pages share the
 * set of images already written.
 */
#include "base/progress.h"
#include "print/targets.h"

#include <QBuffer>
#include <QSet>
#include <QTextStream>

namespace varenso {
namespace {

// `white-space:pre` keeps runs of blanks, such as the two in the stamp of a heading, which a
// browser would fold into one.
constexpr auto styleSheet = "body{background:#ddd;font:10pt sans-serif;text-align:center}"
                            "nav,details{margin:1em}nav a,details a{margin:0 .4em}"
                            "svg{background:#fff}text{white-space:pre;font-kerning:none;"
                            "text-rendering:geometricPrecision}"
                            "@media print{nav,details{display:none}body{margin:0}svg{display:block}}";

QString colorName(const QColor& color) {
    // SVG reads `none` as no paint, so a shape without a fill or a stroke needs no case of its
    // own.
    return color.isValid() ? color.name() : "none";
}

/// A browser may lack the Liberation fonts, and have those that they stand in for.
QString familyList(const QString& family) {
    const char* others = family == courier(0).face.family      ? ",Courier New,monospace"
                         : family == timesRoman(0).face.family ? ",Times New Roman,serif"
                                                               : ",Arial,sans-serif";
    return family.toHtmlEscaped() + others;
}

/// Each page is a drawing in millimetres, so it looks as it does on paper and its text can be searched.
class HtmlWriter {
public:
    explicit HtmlWriter(const Document& document) : document_{document} {}

    QString write(Progress* progress) {
        if (progress)
            progress->start(document_.pages.size());
        out_ << "<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\"><title>"
             << document_.title.toHtmlEscaped() << "</title><style>" << styleSheet
             << "</style></head><body>\n";
        writeIndex();
        for (qsizetype number = 1; number <= document_.pages.size(); ++number) {
            writeNavigation(number);
            writePage(document_.pages[number - 1]);
            if (progress)
                progress->step();
        }
        out_ << "</body></html>\n";
        return html_;
    }

private:
    static QString anchor(qsizetype number) { return "Página_" + QString::number(number); }

    // `text` goes in unescaped: the callers pass fixed words or numbers.
    void writeLink(qsizetype number, const QString& text) {
        out_ << "<a href=\"#" << anchor(number) << "\" title=\"" << QString{"Carrega Página"} << "\">" << text
             << "</a> ";
    }

    void writeIndex() {
        out_ << "<details><summary>" << QString{"Selec. Pág."} << "</summary>";
        for (qsizetype number = 1; number <= document_.pages.size(); ++number)
            writeLink(number, QString::number(number));
        out_ << "</details>\n";
    }

    void writeNavigation(qsizetype number) {
        // The id is on the links, so that a jump shows them above their page. The element is
        // written even for a lone page, which gets no links, since the index points at it.
        out_ << "<nav id=\"" << anchor(number) << "\">";
        if (number > 1) {
            writeLink(1, "Primeira");
            writeLink(number - 1, "Anterior");
        }
        if (number < document_.pages.size()) {
            writeLink(number + 1, "Próxima");
            writeLink(document_.pages.size(), "Última");
        }
        out_ << "</nav>\n";
    }

    void writePage(const Page& page) {
        const Paper& paper = document_.paper;
        // The view box makes one unit a millimetre: A4 is 210mm by 297mm with a box of `0 0 210
        // 297`. Positions, stroke widths and font sizes can then be written unconverted.
        out_ << QString{"<svg width=\"%1mm\" height=\"%2mm\" viewBox=\"0 0 %1 %2\">\n"}
                    .arg(paper.width)
                    .arg(paper.height);
        for (const PageShape& shape : page.shapes())
            writeShape(shape);
        for (const PageFigure& figure : page.figures())
            figure.code.isNull() ? writeImage(figure) : writeBars(figure);
        for (const PageText& text : page.texts())
            writeText(text);
        out_ << "</svg>\n";
    }

    void writeShape(const PageShape& shape) {
        const QRectF& box = shape.box;
        // The small `l` is relative, so a line's width and height are its offset from the start:
        // 50 wide and 0 high from (10, 20) is `M10 20l50 0`. Both branches leave the tag open for
        // the attributes that they share.
        if (shape.isLine)
            out_ << "<path d=\"M" << box.x() << ' ' << box.y() << 'l' << box.width() << ' ' << box.height()
                 << '"';
        else
            out_ << "<rect x=\"" << box.x() << "\" y=\"" << box.y() << "\" width=\"" << box.width()
                 << "\" height=\"" << box.height() << "\" rx=\"" << shape.radius << '"';
        out_ << " fill=\"" << colorName(shape.fill) << "\" stroke=\"" << colorName(shape.stroke.color)
             << "\" stroke-width=\"" << shape.stroke.width << '"';
        if (shape.stroke.dashed)
            out_ << " stroke-dasharray=\"" << Stroke::dash << '"';
        out_ << "/>\n";
    }

    /// The logo is on every page, and in the file once.
    void writeImage(const PageFigure& figure) {
        // Copies of a QImage share this key as long as they are not altered, which tells a
        // repeated logo without comparing pixels.
        const qint64 key = figure.image.cacheKey();
        if (!imagesWritten_.contains(key)) {
            imagesWritten_ << key;
            QBuffer png;
            figure.image.save(&png, "PNG");
            // The image is defined as one unit square, free to stretch, and each use scales it to
            // its box: 30 by 20 at (5, 8) becomes `matrix(30 0 0 20 5 8)`.
            out_ << "<defs><image id=\"i" << key << "\" width=\"1\" height=\"1\" preserveAspectRatio=\"none\""
                 << " href=\"data:image/png;base64," << png.data().toBase64() << "\"/></defs>";
        }
        const QRectF& box = figure.box;
        out_ << "<use href=\"#i" << key << "\" transform=\"matrix(" << box.width() << " 0 0 " << box.height()
             << ' ' << box.x() << ' ' << box.y() << ")\"/>\n";
    }

    void writeBars(const PageFigure& figure) {
        // One path holds the whole code, with a closed rectangle for each bar: 10 to 12 across and
        // 5 to 15 down is `M10 5H12V15H10z`. Without a fill attribute SVG paints it black.
        out_ << "<path d=\"";
        for (const QRectF& bar : figure.code.barsIn(figure.box))
            out_ << 'M' << bar.left() << ' ' << bar.top() << 'H' << bar.right() << 'V' << bar.bottom() << 'H'
                 << bar.left() << 'z';
        out_ << "\"/>\n";
    }

    void writeText(const PageText& text) {
        const Typeface& face = text.face;
        // SVG takes `y` as the baseline of the text, not as its top.
        out_ << "<text x=\"" << text.origin.x() << "\" y=\"" << text.origin.y() << "\" font-family=\""
             << familyList(face.family) << "\" font-size=\"" << face.em() << "\" fill=\""
             << colorName(face.color) << '"' << (face.bold ? " font-weight=\"bold\"" : "")
             << (face.italic ? " font-style=\"italic\"" : "")
             << (face.underlined ? " text-decoration=\"underline\"" : "") << '>'
             << text.text.toString().toHtmlEscaped() << "</text>\n";
    }

    const Document& document_;
    // Declared before the stream that writes into it, so that it is destroyed after it.
    QString html_;
    QTextStream out_{&html_};
    QSet<qint64> imagesWritten_;
};

} // namespace

QString toHtml(const Document& document, Progress* progress) {
    return HtmlWriter{document}.write(progress);
}

} // namespace varenso
