#pragma once

#include "core/tables/financial.h"
#include "core/tables/payables.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "support/window_test.h"

namespace varenso {

/// Properties 7 and 8, accounts 2/005 and 2/115, and payees 5 and 9.
class PayablesTest : public WindowTest {
protected:
    PayablesTest() {
        store.insert(Imovel{.codigoimov = 7, .enderecoim = "RUA DAS FLORES 7", .bairro = "CENTRO"});
        store.insert(Imovel{.codigoimov = 8, .enderecoim = "RUA DO SOL 8", .bairro = "TIJUCA"});
        store.insert(Conta{.codigoconta_1 = 2, .codigoconta_2 = 5, .descricao = "Condomínio"});
        store.insert(Conta{.codigoconta_1 = 2, .codigoconta_2 = 115, .descricao = "Reparos"});
        store.insert(
            Favorecido{.cod_favorec = 5, .nome_favore = "ADM CORCOVADO", .chave_pix = "adm@pix.test"});
        store.insert(Favorecido{.cod_favorec = 9, .nome_favore = "BOA LUZ"});
    }

    /// Stores a bill and its header. Unless it says otherwise, it is of property 7 and account 2/005, and is
    /// due on 10/03/2026 and not issued.
    void addBill(ContaPagar bill) {
        const auto orElse = [](auto& field, auto usual) { field = isBlank(field) ? usual : field; };
        orElse(bill.adm, 7);
        orElse(bill.codigo_da_conta_1, 2);
        orElse(bill.codigo_da_conta_2, 5);
        orElse(bill.vencimento, march(10));
        orElse(bill.cheque_emitido, QString{"NÃO"});
        bill.periodo = Month{bill.vencimento}.yearFirst();
        if (!store.find(PAG::chave_01, bill.periodo, bill.adm))
            store.insert(Pagamento{.adm = bill.adm, .periodo = bill.periodo});
        store.insert(bill);
    }

    static Date march(int day) { return {day, 3, 2026}; }
};

} // namespace varenso
