#pragma once

#include "registers/windows/form_blocks.h"

namespace varenso {

/// The tabs that the forms of landlords and additional owners share. Only a landlord has address complements
/// and a PIX key.
template <class Owner>
void ownerTabs(Panel& form, Owner& owner) {
    constexpr bool isLandlord = requires { owner.chave_pix; };
    Panel& enderecos = form.tab("&1-Endereços");
    if constexpr (isLandlord)
        addressesBlock(enderecos, owner, &owner.complemento, &owner.complementoc);
    else
        addressesBlock(enderecos, owner);
    enderecos.check("Emite Etiqueta (com o endereço comercial)", owner.emiteetiqueta, QString{"S"},
                    QString{"N"});

    Panel& banco = form.tab("&2-Dados Bancários");
    bankBlock(banco, owner.codigobanc, owner.codigoagen, owner.contacorre);
    banco.entry("Favorecido:", owner.nomecorren).tip("Nome do titular da conta");
    banco.entry("CGC/CPF:", owner.cgccpfcont).tip("Do titular da conta");
    if constexpr (isLandlord)
        banco.entry("Chave PIX:", owner.chave_pix);

    form.tab("&3-Observação").memo("Observação:", owner.mensagem);
}

} // namespace varenso
