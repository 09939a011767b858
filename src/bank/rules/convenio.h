#pragma once

#include <QString>

namespace varenso {

/// The agency's collection agreement with its bank. The texts are as typed in the agency's record.
struct Convenio {
    QString banco{}, bancoDv{};
    QString agencia{}, agenciaDv{};
    /// The beneficiary's code, or account, at the bank.
    QString conta{}, contaDv{};
    QString carteira{};
    /// The agreement's own number.
    QString numero{};
    /// Whether bar codes carry the due date.
    bool fatorVencimento = true;
};

} // namespace varenso
