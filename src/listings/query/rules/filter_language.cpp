/*
 * Turns the texts of a query into row tests and sort steps that work in memory. The Parser splits
 * a filter into tokens, and its methods call one another by precedence, from OR down to a single
 * comparison. Each of these returns a RowFilter, so the result is one function built from smaller
 * ones. Mistakes in the text are refused while it is parsed, before a row is tested. The filter
 * keeps pointers to the table's fields, so the table must outlive it.
 */
#include "listings/query/rules/filter_language.h"

#include "base/collation.h"
#include "base/picture.h"
#include "base/text.h"
#include "listings/query/rules/offered_tables.h"

namespace varenso {
namespace {

constexpr int viewRefused = 36;
// Each open parenthesis goes one round deeper into recursion, so the limit keeps a long run of
// them from using up the stack.
constexpr int deepestNesting = 100;

[[noreturn]] void refuse(const QString& what) {
    throw Error{Fault::Refused, "Filtro inválido: " + what}.as(viewRefused);
}

const Field& fieldLabelled(const Table& table, const QString& label) {
    // A field that exists but lies outside the record image is refused just like an unknown label.
    const Field* field = table.field(label);
    if (!field || !field->type.isInImage())
        refuse(label);
    return *field;
}

std::optional<Decimal> numberIn(const Value& value) {
    const auto* text = std::get_if<QString>(&value);
    return text ? Decimal::parse(text->trimmed()) : toDecimal(value);
}

// Two texts must match exactly, even where the collation ranks them as equal. With any other pair
// the numbers decide.
bool areSame(const Value& a, const Value& b) {
    const bool texts = std::holds_alternative<QString>(a) && std::holds_alternative<QString>(b);
    return texts ? a == b : std::is_eq(compareValues(a, b));
}

using Comparison = bool (*)(const Value&, const Value&);

Comparison comparisonFor(const QString& sign) {
    // A pair without an order, such as 'abc' and 7, passes "<>" and fails the other five signs.
    static const QHash<QString, Comparison> comparisons{
        {"=", areSame},
        {"<>", [](const Value& a, const Value& b) { return !areSame(a, b); }},
        {"<", [](const Value& a, const Value& b) { return std::is_lt(compareValues(a, b)); }},
        {">", [](const Value& a, const Value& b) { return std::is_gt(compareValues(a, b)); }},
        {"<=", [](const Value& a, const Value& b) { return std::is_lteq(compareValues(a, b)); }},
        {">=", [](const Value& a, const Value& b) { return std::is_gteq(compareValues(a, b)); }},
    };
    // Looking up a missing key would give a null function, so the sign is checked first.
    if (!comparisons.contains(sign))
        refuse(sign);
    return comparisons[sign];
}

Value deformatted(const QString& text, const Picture& picture) {
    const std::optional<Value> value = picture.isValid() ? picture.parse(text) : std::nullopt;
    if (!value)
        refuse(text);
    return *value;
}

/// A field, or else a literal.
struct Operand {
    Value of(const Row& row) const { return field ? queriedValue(*field, row) : literal; }

    /// A quoted text beside a date or a number must be one: a slip of the hand selects no other rows.
    void fitTo(const Operand& other) {
        // Beside a numeric field '12' stays a text, since compareValues reads the number in it; an
        // empty text becomes 0 and 'abc' is refused. Beside a date the text is turned into a date
        // at once.
        const auto* text = std::get_if<QString>(&literal);
        if (!text || !other.field || other.field->type.isText())
            return;
        if (other.field->type.kind == FieldType::Day)
            literal = deformatted(*text, pictures::date);
        else if (text->isEmpty())
            literal = 0;
        else if (!numberIn(literal))
            refuse(*text);
    }

    const Field* field = nullptr;
    Value literal;
};

class Parser {
public:
    Parser(const Table& table, const QString& text) : table_{table} {
        // The alternatives are tried in order, so "<=" must come before the single character that
        // ends the list, or it would fall into two tokens. A picture runs from "@" up to the
        // closing parenthesis, and may hold commas and blanks.
        static const QRegularExpression token{R"((?:'[^']*')+|@[^)]*|<>|<=|>=|[-+]?[\w:.]+|\S)"};
        for (const QRegularExpressionMatch& match : token.globalMatch(text))
            tokens_ << match.captured();
    }

    RowFilter whole() {
        RowFilter filter = any();
        // Tokens left over mean a missing AND or OR, or a parenthesis too many.
        if (!tokens_.isEmpty())
            refuse(tokens_.front());
        return filter;
    }

private:
    // AND binds tighter, because each part is read by all() first: A OR B AND C means A OR (B AND
    // C). The parts move into the returned function, which therefore does not need the Parser any
    // more.
    RowFilter any() {
        std::vector<RowFilter> parts{all()};
        while (takes("OR"))
            parts.push_back(all());
        return [parts = std::move(parts)](const Row& row) {
            return std::ranges::any_of(parts, [&](const RowFilter& part) { return part(row); });
        };
    }

    RowFilter all() {
        std::vector<RowFilter> parts{term()};
        while (takes("AND"))
            parts.push_back(term());
        return [parts = std::move(parts)](const Row& row) {
            return std::ranges::all_of(parts, [&](const RowFilter& part) { return part(row); });
        };
    }

    RowFilter term() {
        if (!takes("("))
            return comparison();
        if (++depth_ > deepestNesting)
            refuse("(");
        RowFilter inner = any();
        expect(")");
        --depth_;
        return inner;
    }

    RowFilter comparison() {
        // Each call takes tokens from the front, so operand, sign and operand must stay separate
        // steps in this order. Fitting goes both ways, as the literal may stand on either side.
        Operand left = operand();
        const Comparison holds = comparisonFor(next());
        Operand right = operand();
        left.fitTo(right);
        right.fitTo(left);
        return [=](const Row& row) { return holds(left.of(row), right.of(row)); };
    }

    Operand operand() {
        if (takes("DEFORMAT"))
            return {.literal = deformatCall()};
        const QString token = next();
        if (token.startsWith(u'\''))
            return {.literal = unquoted(token)};
        // Numbers are tried before labels, so a token that reads as a number is not looked up as a
        // field.
        if (const std::optional<Decimal> number = Decimal::parse(token))
            return {.literal = *number};
        return {.field = &fieldLabelled(table_, token)};
    }

    Value deformatCall() {
        expect("(");
        const QString text = unquoted(next());
        expect(",");
        const Picture picture{next().trimmed()};
        expect(")");
        return deformatted(text, picture);
    }

    /// Two apostrophes stand for one. Stored texts have no trailing blanks.
    static QString unquoted(const QString& token) {
        // A lone apostrophe, left by a text that was not closed, is refused here. 'D''Oeste '
        // becomes D'Oeste.
        if (token.size() < 2 || !token.startsWith(u'\''))
            refuse(token);
        return clipped(token.sliced(1, token.size() - 2).replace("''", "'"));
    }

    QString next() {
        if (tokens_.isEmpty())
            refuse("incompleto");
        return tokens_.takeFirst();
    }

    bool takes(const char* word) {
        // Key words match in any case, and a token is used up only when it matches.
        const bool there = !tokens_.isEmpty() && tokens_.front().toUpper() == word;
        if (there)
            tokens_.removeFirst();
        return there;
    }

    void expect(const char* word) {
        // Names the token that stands in the way. At the end of the text next() refuses first.
        if (!takes(word))
            refuse(next());
    }

    const Table& table_;
    QStringList tokens_;
    int depth_ = 0;
};

} // namespace

RowFilter parseFilter(const Table& table, const QString& text) {
    // The Parser would refuse an empty text as incomplete, so it is answered beforehand.
    if (text.trimmed().isEmpty())
        return [](const Row&) { return true; };
    return Parser{table, text}.whole();
}

std::vector<Sort> parseOrder(const Table& table, const QString& text) {
    std::vector<Sort> order;
    // The first character is cut off whatever it is, so an ascending step needs its sign too.
    for (const QString& step : text.split(u',', Qt::SkipEmptyParts))
        order.emplace_back(fieldLabelled(table, step.mid(1)), step.startsWith(u'-'));
    return order;
}

std::partial_ordering compareValues(const Value& a, const Value& b) {
    if (std::holds_alternative<QString>(a) && std::holds_alternative<QString>(b))
        return collate(std::get<QString>(a), std::get<QString>(b)) <=> 0;
    const std::optional<Decimal> first = numberIn(a), second = numberIn(b);
    if (!first || !second)
        return std::partial_ordering::unordered;
    return *first <=> *second;
}

} // namespace varenso
