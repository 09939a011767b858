// A bank's return file: the first byte chooses the bank, the rest is the file.

#include "bank/rules/cnab/retorno.h"
#include "base/error.h"
#include "fuzz/target.h"
#include "store/schema.h"

VARENSO_FUZZ_TARGET(return_file) {
    using namespace varenso;
    const int banks = static_cast<int>(bancosDeRetorno().size());
    const auto bank = static_cast<BancoRetorno>(fuzz::choose(input, banks) + 1);
    // The Bradesco case's company code, so that its header passes.
    const Beneficiario agency{.banco = "237", .agencia = "1234", .conta = "67890", .codigo = "4567890"};
    const auto fits = [](Decimal amount) { return amount >= 0 && amount.cents() <= types::Money.most; };
    try {
        for (const Liquidacao& line : leRetorno(input.toByteArray(), bank, agency).liquidacoes) {
            const bool paid = line.movimento == Movimento::Pagamento;
            if ((paid && (!line.credito || line.pago <= 0)) || !fits(line.pago) || !fits(line.multa) ||
                !fits(line.juros) || line.linha < 2)
                abort();
        }
    } catch (const Error&) {
        // A refused file is the expected end of most inputs.
    }
}
