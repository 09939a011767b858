#include "base/postcode.h"

#include <QString>

#include <algorithm>
#include <array>

namespace varenso {
namespace {

struct StateRange {
    const char16_t* state;
    long first, last;
};

/// The post office's ranges, state by state. Amazonas, the Federal District and Goiás have two each.
/// 78900-000 to 78999-999, which Rondônia held before it was given 76800-000 to 76999-999, is no state's
/// now, and a bank that holds a postcode against its state rejects it for every one.
constexpr std::array stateRanges{
    StateRange{u"SP", 1000000, 19999999},  StateRange{u"RJ", 20000000, 28999999},
    StateRange{u"ES", 29000000, 29999999}, StateRange{u"MG", 30000000, 39999999},
    StateRange{u"BA", 40000000, 48999999}, StateRange{u"SE", 49000000, 49999999},
    StateRange{u"PE", 50000000, 56999999}, StateRange{u"AL", 57000000, 57999999},
    StateRange{u"PB", 58000000, 58999999}, StateRange{u"RN", 59000000, 59999999},
    StateRange{u"CE", 60000000, 63999999}, StateRange{u"PI", 64000000, 64999999},
    StateRange{u"MA", 65000000, 65999999}, StateRange{u"PA", 66000000, 68899999},
    StateRange{u"AP", 68900000, 68999999}, StateRange{u"AM", 69000000, 69299999},
    StateRange{u"RR", 69300000, 69399999}, StateRange{u"AM", 69400000, 69899999},
    StateRange{u"AC", 69900000, 69999999}, StateRange{u"DF", 70000000, 72799999},
    StateRange{u"GO", 72800000, 72999999}, StateRange{u"DF", 73000000, 73699999},
    StateRange{u"GO", 73700000, 76799999}, StateRange{u"RO", 76800000, 76999999},
    StateRange{u"TO", 77000000, 77999999}, StateRange{u"MT", 78000000, 78899999},
    StateRange{u"MS", 79000000, 79999999}, StateRange{u"PR", 80000000, 87999999},
    StateRange{u"SC", 88000000, 89999999}, StateRange{u"RS", 90000000, 99999999},
};

bool isOf(const StateRange& range, QStringView typed) {
    return typed.trimmed().compare(QStringView{range.state}, Qt::CaseInsensitive) == 0;
}

} // namespace

bool isStateCode(QStringView typed) {
    return std::ranges::any_of(stateRanges, [&](const StateRange& range) { return isOf(range, typed); });
}

bool isPostcode(long cep) {
    return cep >= stateRanges.front().first && cep <= stateRanges.back().last;
}

bool isPostcodeOfState(long cep, QStringView state) {
    return std::ranges::any_of(stateRanges, [&](const StateRange& range) {
        return isOf(range, state) && cep >= range.first && cep <= range.last;
    });
}

} // namespace varenso
