/*
 * Checks typed months, periods and required fields, and throws a refusal at the first failure, so
 * a caller that gets control back may go on.
 */
#include "billing/rules/criterios.h"

namespace varenso {
namespace {

[[noreturn]] void refuse(QString text) {
    throw Error::refusal(std::move(text), "Aviso");
}

} // namespace

void checkMonth(Month month) {
    if (!month.isValid())
        refuse("Informe o mês, de 01 a 12, e o ano com quatro dígitos.");
}

void checkPeriod(Range<Date> period) {
    if (!period.first || !period.last)
        refuse("Informe a data inicial e a data final.");
    // Equal dates pass, as a period of one day.
    if (period.first > period.last)
        refuse("A data inicial não pode ser posterior à data final.");
}

Range<Date> restOfMonth(Date first) {
    // A blank date has no month to end, so both ends stay blank; 10/02/2024 gives 10/02/2024 to
    // 29/02/2024.
    return {first, first ? Month{first}.lastDay() : Date{}};
}

const Field* firstBlank(const Row& row, Fields required) {
    const auto blank =
        std::ranges::find_if(required, [&](const Field* field) { return field->get(row) == field->blank(); });
    return blank == required.end() ? nullptr : *blank;
}

void checkFilled(const Row& row, Fields required) {
    if (const Field* blank = firstBlank(row, required))
        refuse("Campo obrigatório não preenchido: " + blank->label());
}

bool isAsStored(Store& store, const Row& row) {
    // A new row has nothing to compare with, so it counts as changed.
    const AnyRow stored = row.isStored() ? store.rereadAny(row) : nullptr;
    return stored && row.origin.table->isEqual(*stored, row);
}

} // namespace varenso
