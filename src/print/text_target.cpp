#include "base/progress.h"
#include "print/targets.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace varenso {
namespace {

/// Narrower than the usual characters, so that a text seldom pushes the next out of its column.
constexpr double cellWidth = 1.25;
/// Marks whose heights differ by less than this share a row.
constexpr double sameRow = 1.2;
/// Rows further apart than this have an empty one between them.
constexpr double rowGap = 7;

int columnOf(double x) {
    return std::max(0, qRound(x / cellWidth));
}

struct Piece {
    int column;
    QString text;
};

/// A sum of money as the pictures show it: 1.234,56, -0,50, or 1.234.56.
bool isAmount(QStringView text) {
    static const QRegularExpression amount{R"(^-?\d+(\.\d{3})*[,.]\d\d$)"};
    return amount.match(text).hasMatch();
}

Piece pieceOf(const PageText& text) {
    // Amounts line up at their end, everything else, an address that ends in ", 5" too, at its start.
    const int length = static_cast<int>(text.text.size());
    return {isAmount(text.text) ? columnOf(text.origin.x() + text.width) - length : columnOf(text.origin.x()),
            text.text.toString()};
}

/// The rows of a page, by their height on it.
class Grid {
public:
    explicit Grid(const Page& page) {
        for (const PageText& text : page.texts())
            rowAt(text.inkBox().center().y()).texts << pieceOf(text);
        for (const PageShape& shape : page.shapes())
            if (shape.stroke.color.isValid())
                addAcross(shape);
        for (const PageShape& shape : page.shapes())
            if (shape.stroke.color.isValid())
                addDown(shape);
    }

    QString toString() {
        QString text;
        double above = rows_.empty() ? 0 : rows_.begin()->first;
        for (auto& [y, row] : rows_) {
            text += (y - std::exchange(above, y) > rowGap ? "\n" : "") + row.toString() + '\n';
        }
        return text;
    }

private:
    struct Row {
        QList<Piece> texts;
        QString rules;

        void draw(int column, const QString& rule) {
            rules = rules.leftJustified(column + rule.size()).replace(column, rule.size(), rule);
        }

        /// Texts are never overwritten: they move on to the right, and rules show where they leave room.
        QString toString() {
            std::ranges::sort(texts, {}, &Piece::column);
            QString line;
            for (const Piece& piece : std::as_const(texts)) {
                const qsizetype column =
                    std::max<qsizetype>(piece.column, line.isEmpty() ? 0 : line.size() + 1);
                line += rules.mid(line.size()).leftJustified(column - line.size(), u' ', true) + piece.text;
            }
            return line + rules.mid(line.size());
        }
    };

    Row& rowAt(double y) {
        const auto near = rows_.upper_bound(y - sameRow);
        return near != rows_.end() && near->first < y + sameRow ? near->second : rows_[y];
    }

    void addAcross(const PageShape& shape) {
        const QRectF box = shape.box.normalized();
        const int left = columnOf(box.left());
        const QString dashes(columnOf(box.right()) - left, u'-');
        if (!shape.isLine) {
            rowAt(box.top()).draw(left, '/' + dashes.mid(1) + '\\');
            rowAt(box.bottom()).draw(left, '\\' + dashes.mid(1) + '/');
        } else if (box.height() == 0) {
            rowAt(box.top()).draw(left, dashes);
        }
    }

    void addDown(const PageShape& shape) {
        const QRectF box = shape.box.normalized();
        if (shape.isLine && box.width() > 0)
            return;
        for (auto row = rows_.upper_bound(box.top() + sameRow);
             row != rows_.end() && row->first < box.bottom() - sameRow; ++row) {
            row->second.draw(columnOf(box.left()), "|");
            row->second.draw(columnOf(box.right()), "|");
        }
    }

    std::map<double, Row> rows_;
};

} // namespace

QString toPlainText(const Document& document, Progress* progress) {
    if (progress)
        progress->start(document.pages.size());
    QStringList pages;
    for (const Page& page : document.pages) {
        pages << Grid{page}.toString();
        if (progress)
            progress->step();
    }
    return pages.join(u'\f');
}

} // namespace varenso
