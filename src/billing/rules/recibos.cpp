/*
 * Writes ledger lines and keeps the stored total of their slip in agreement with them. The calls
 * that add, change or delete a line first refuse a closed month, then go through `transact`;
 * inside it the line is written before `Retotal` reads the slip's lines back and stores their
 * signed sum. The settlement goes the other way, from a changed total to the payment date of the
 * rent lines. The reading side derives from a stored total what the slip asks, what of that was
 * paid and what is left.
 */
#include "billing/rules/recibos.h"

#include "billing/rules/fechamento_mes.h"

namespace varenso {
namespace {

constexpr std::chrono::seconds lockWait{1};
// Cuts an error's own text; the fixed reasons in `shortReason` all fit within it.
constexpr int reasonWidth = 32;

QString shortReason(const Error& error) {
    switch (error.fault()) {
    case Fault::ChangedElsewhere: return "Alterado por outra estação";
    case Fault::Locked: return "Travado por outra estação";
    case Fault::OutOfRange: return "Valor não aceito";
    // The folder's path would be cut.
    case Fault::PathNotFound: return "Pasta de dados não alcançada";
    default: return error.text().left(reasonWidth);
    }
}

/// Runs `write` on a copy of `row`, which takes the row's place only once it has been committed.
template <class R>
void transact(Store& store, R& row, const auto& write) {
    try {
        R written = row;
        Transaction transaction{store, lockWait};
        write(written);
        transaction.commit();
        row = std::move(written);
    } catch (const Error& error) {
        // The fault is kept, so a caller can still tell a lock from a change made elsewhere. Only
        // the text is replaced.
        throw Error{error.fault(), "Erro na transação - " + shortReason(error)};
    }
}

/// The line as it was when it was read, which must still be how it is stored.
Lancamento asRead(Store& store, const Lancamento& line) {
    const auto stored = store.reread(line);
    if (!stored)
        throw Error{Fault::RowNotFound, "Registro não encontrado"};
    // A different stamp means that the stored row is no longer the one that was read. The error
    // needs no text, because `shortReason` words this fault by itself.
    if (stored->origin.watch != line.origin.watch)
        throw Error{Fault::ChangedElsewhere, {}};
    return *stored;
}

/// A settled total stays, so that a line typed again in place of the lost one does not come back as a debt.
void retotalAfterLoss(Store& store, Recibo recibo) {
    const auto total = Retotal(store, recibo);
    // The 0 may come from a slip with no lines left or from lines that cancel out, such as a
    // credit of 50 and a debit of 50.
    if (total && total->valor_recibo == 0 && !recordsSettlement(*total))
        store.remove(*total);
}

/// Open, and holding something paid.
bool temParte(const Inadimplente& total) {
    return !total.data_pagamento && total.valor_pago != 0;
}

} // namespace

Query<Lancamento> linesOf(Store& store, Recibo recibo) {
    return store.select(BAL::chave_01, recibo.imovel, recibo.vencimento).where(onSlip());
}

Query<Inadimplente> totalsOf(Store& store, Recibo recibo) {
    return store.select(INA::chave_01, recibo.vencimento, recibo.imovel);
}

Decimal valorPedido(Store& store, const Inadimplente& total) {
    const auto aluguel = store.select(BAL::chave_01, total.codigo_adm, total.data_vencim)
                             .where(BAL::tipolancamento == Tipo::recibo);
    // Rent lines that net to 0 make the slip ask 0. The stored total is taken only when there is
    // no rent line at all.
    return aluguel.exists() ? totaisOf(aluguel).liquido() : total.valor_recibo;
}

Decimal pagoDoValor(const Inadimplente& total) {
    // Paid 1070 with a fine of 50 and a correction of 20 gives 1000; paid 950 with a discount of
    // 50 also gives 1000.
    return total.valor_pago - total.multa - total.correcao_monetaria + total.desconto;
}

std::optional<ParteDoRecibo> parteDoRecibo(Store& store, const Inadimplente& total) {
    return temParte(total) ? debitoDoRecibo(store, total).parte : std::nullopt;
}

// Meant for an open slip: a total with a payment date gets no `parte` either, and `falta()` then
// gives the whole of `pedido`.
DebitoDoRecibo debitoDoRecibo(Store& store, const Inadimplente& total) {
    DebitoDoRecibo debito{.pedido = valorPedido(store, total)};
    if (temParte(total)) {
        const Decimal paga = pagoDoValor(total);
        // Of 1000 asked, 600 paid leaves 400, and 1020 paid leaves 0 rather than -20.
        debito.parte = ParteDoRecibo{.paga = paga, .falta = std::max(debito.pedido - paga, Decimal{})};
    }
    return debito;
}

bool recordsSettlement(const Inadimplente& total) {
    return total.data_pagamento || total.valor_pago != 0 || total.multa != 0 || total.desconto != 0 ||
           total.correcao_monetaria != 0;
}

std::optional<Inadimplente> Retotal(Store& store, Recibo recibo) {
    const std::vector<Lancamento> lines = linesOf(store, recibo).all();
    Decimal value;
    for (const Lancamento& line : lines)
        value += signedValue(line);

    std::optional<Inadimplente> total = totalsOf(store, recibo).first();
    if (total && total->valor_recibo != value)
        store.set(*total, INA::valor_recibo, value);
    // With neither total nor lines there is nothing to create. A total whose lines are all gone is
    // set to 0 but not deleted here; that is left to `retotalAfterLoss`.
    if (total || lines.empty())
        return total;
    return store.insert(
        Inadimplente{.codigo_adm = recibo.imovel, .data_vencim = recibo.vencimento, .valor_recibo = value});
}

void IncluiRecibo(Store& store, Lancamento& line) {
    recusaMesFechado(store, line);
    transact(store, line, [&](Lancamento& added) {
        store.insert(added);
        Retotal(store, reciboOf(added));
    });
}

void AlteraRecibo(Store& store, Lancamento& line) {
    recusaMesFechado(store, line);
    // A change touches two months, the one typed and the one stored, so both must be open. A row
    // that is gone is passed over here and refused by `asRead` inside the transaction.
    if (const auto stored = store.reread(line))
        recusaMesFechado(store, *stored);
    transact(store, line, [&](Lancamento& changed) {
        // The old slip has to be taken from the stored row before the update, since `changed` may
        // already carry another property or due date.
        const Recibo before = reciboOf(asRead(store, changed));
        store.update(changed);
        Retotal(store, reciboOf(changed));
        if (before != reciboOf(changed))
            retotalAfterLoss(store, before);
    });
}

void ExcluiRecibo(Store& store, const Lancamento& line) {
    if (const auto stored = store.reread(line))
        recusaMesFechado(store, *stored);
    // `transact` replaces the row it is given and the argument is const, so it gets a copy that is
    // dropped afterwards.
    Lancamento doomed = line;
    transact(store, doomed, [&](const Lancamento& shown) {
        const Lancamento stored = asRead(store, shown);
        store.remove(stored);
        retotalAfterLoss(store, reciboOf(stored));
    });
}

void GravaBaixaRecibos(Store& store, Inadimplente& total) {
    // Rent lines that already bear the total's payment date are skipped, so correcting only the
    // amounts is not refused for their sake. The others are checked both as stored and with the
    // new date.
    for (const Lancamento& line : linesOf(store, reciboOf(total)))
        if (line.tipolancamento == Tipo::recibo && line.datapagamento != total.data_pagamento) {
            recusaMesFechado(store, line);
            recusaMesFechado(store, static_cast<int>(line.codigocliente), total.data_pagamento);
        }
    transact(store, total, [&](Inadimplente& settled) {
        store.update(settled);
        for (Lancamento& line : linesOf(store, reciboOf(settled)))
            if (line.tipolancamento == Tipo::recibo && line.datapagamento != settled.data_pagamento)
                store.set(line, BAL::datapagamento, settled.data_pagamento);
    });
}

} // namespace varenso
