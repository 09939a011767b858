/*
 * Formats a slip's due date and its agency box texts, where shown pads short codes and leaves long
 * ones whole.
 */
#include "bank/rules/bancos/regra.h"

namespace varenso::bancos {
namespace {

QString contaComDv(const Convenio& convenio, int width) {
    return shown(convenio.conta, width) + "-" + convenio.contaDv;
}

} // namespace

QString Titulo::data(const char* format) const {
    // Slip numbers take digits from this date, so a slip without one is refused.
    if (!vencimento)
        throw DoesNotFit{};
    return vencimento.toQDate().toString(format);
}

QString Titulo::agenciaEConta(int contaWidth) const {
    return shown(convenio.agencia, 4) + "/" + contaComDv(convenio, contaWidth);
}

QString Titulo::agenciaDvEConta(int dvWidth, int contaWidth) const {
    return shown(convenio.agencia, 4) + "-" + shown(convenio.agenciaDv, dvWidth) + "/" +
           contaComDv(convenio, contaWidth);
}

} // namespace varenso::bancos
