/*
 * Spells amounts of money in Portuguese words and names the months. extenso splits an amount into
 * reais and cents, counted adds the noun to each part, and inWords builds the number by calling
 * itself on the count of a scale and on what is left over. Empty strings stand for zero, and
 * joined drops the link beside them.
 */
#include "base/words.h"

#include <array>

namespace varenso {
namespace {

constexpr std::array belowTwenty{
    "",    "um",   "dois", "três",  "quatro",   "cinco",  "seis",      "sete",      "oito",    "nove",
    "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
constexpr std::array tens{"",          "",         "vinte",   "trinta",  "quarenta",
                          "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
constexpr std::array hundreds{"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                              "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

constexpr std::int64_t million = 1'000'000;

struct Scale {
    std::int64_t size;
    const char* one;
    const char* many;
};

// Largest first, because inWords takes the first scale that fits.
constexpr Scale scales[] = {
    {1000 * million * million, "um quatrilhão", "quatrilhões"},
    {million * million, "um trilhão", "trilhões"},
    {1000 * million, "um bilhão", "bilhões"},
    {million, "um milhão", "milhões"},
    {1000, "mil", "mil"},
};

QString joined(const QString& head, const QString& tail, const char* link = " e ") {
    return head.isEmpty() || tail.isEmpty() ? head + tail : head + link + tail;
}

/// What follows a scale is linked by "e" when it is a single group, under a hundred or of round hundreds.
bool takesLink(std::int64_t rest) {
    // Whole groups of zeros are dropped first: 200,000 becomes 200 and is linked, as in "um milhão
    // e duzentos mil". 502 is not linked: "mil quinhentos e dois".
    while (rest > 0 && rest % 1000 == 0)
        rest /= 1000;
    return rest < 100 || (rest < 1000 && rest % 100 == 0);
}

/// Empty for zero.
QString inWords(std::int64_t number) {
    // The number must not be negative, as it ends up as an index into the tables.
    for (const auto& [size, one, many] : scales) {
        if (number < size)
            continue;
        const QString head = number / size == 1 ? one : inWords(number / size) + u' ' + many;
        return joined(head, inWords(number % size), takesLink(number % size) ? " e " : " ");
    }
    // Exactly 100 is "cem"; 101 takes "cento" from the table and becomes "cento e um".
    if (number == 100)
        return "cem";
    if (number > 100)
        return joined(hundreds[number / 100], inWords(number % 100));
    return number < 20 ? belowTwenty[number] : joined(tens[number / 10], inWords(number % 10));
}

QString counted(std::int64_t count, const char* one, const char* many) {
    // Zero must leave here, as it would also pass the test for whole millions below.
    if (count == 0)
        return {};
    // Whole millions take "de": "um milhão de reais", but "um milhão e quinhentos mil reais".
    return inWords(count) + (count % million == 0 ? " de " : " ") + (count == 1 ? one : many);
}

} // namespace

QString extenso(Decimal amount) {
    // The sign is taken off first and put back as "menos", so both parts below are non-negative.
    const std::int64_t cents = amount.abs().cents();
    if (cents == 0)
        return "zero reais";
    const QString words =
        joined(counted(cents / 100, "real", "reais"), counted(cents % 100, "centavo", "centavos"));
    return amount < 0 ? "menos " + words : words;
}

QString monthName(int month) {
    // value() gives an empty string for an index outside the list. August is set apart because the
    // list spells it differently.
    return month == 8 ? "Agosto" : monthChoices().value(month - 1);
}

const QStringList& monthChoices() {
    static const QStringList names{"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                   "Julho",   "Agôsto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    return names;
}

} // namespace varenso
