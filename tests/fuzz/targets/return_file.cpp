// A bank's return file: the first byte chooses the bank, the rest is the file.

#include "bank/rules/cnab/retorno.h"
#include "base/error.h"
#include "fuzz/target.h"

VARENSO_FUZZ_TARGET(return_file) {
    using namespace varenso;
    const int banks = static_cast<int>(bancosDeRetorno().size());
    const auto bank = static_cast<BancoRetorno>(fuzz::choose(input, banks) + 1);
    const Date today{13, 1, 2027};
    try {
        for (const Liquidacao& paid : leRetorno(input.toByteArray(), bank, today).liquidacoes)
            if (!paid.vencimento || !paid.credito || paid.credito > today || paid.pago <= 0)
                abort();
    } catch (const Error&) {
        // A refused file is the expected end of most inputs.
    }
}
