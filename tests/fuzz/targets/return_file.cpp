// A bank's return file: the first byte chooses the bank, the rest is the file.

#include "bank/rules/cnab/retorno.h"
#include "fuzz/target.h"

VARENSO_FUZZ_TARGET(return_file) {
    using namespace varenso;
    const int banks = static_cast<int>(bancosDeRetorno().size());
    const auto bank = static_cast<BancoRetorno>(fuzz::choose(input, banks) + 1);
    for (const Liquidacao& paid : liquidacoesDe(input.toByteArray(), bank))
        if (!paid.vencimento || !paid.credito)
            abort();
}
