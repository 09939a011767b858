#include "bank/rules/processa_retorno_cnab.h"

#include "base/clock.h"
#include "base/text.h"
#include "base/text_file.h"
#include "billing/rules/fechamento_mes.h"
#include "store/store.h"

#include <set>

namespace varenso {
namespace {

QByteArray conteudoDe(const QString& arquivo) {
    try {
        if (arquivo.trimmed().isEmpty())
            throw Error{Fault::FileNotFound, "Nenhum arquivo foi informado"};
        return readWholeFile(arquivo);
    } catch (const Error& error) {
        throw error.as(26, arquivo);
    }
}

/// The owners' statements of a closed month must not change: a payment dated in it would enter them.
bool caiEmMesFechado(Store& store, const Inadimplente& total, Date credito) {
    std::set<int> locadores;
    for (const Lancamento& line : linesOf(store, reciboOf(total)))
        locadores.insert(static_cast<int>(line.codigocliente));
    const Month mes{credito};
    return std::ranges::any_of(
        locadores, [&](int locador) { return hasClosedMonth(store, {locador, locador}, {mes, mes}); });
}

void baixa(Store& store, const Liquidacao& paga, ContaDoRetorno& conta) {
    const Recibo recibo{paga.imovel, paga.vencimento};
    auto total = recibo.vencimento ? totalsOf(store, recibo).first() : std::nullopt;
    if (!total)
        conta.naoEncontradas.push_back(recibo);
    else if (total->data_pagamento)
        ++conta.jaBaixadas;
    else if (caiEmMesFechado(store, *total, paga.credito))
        conta.emMesFechado.push_back(recibo);
    else {
        total->data_pagamento = paga.credito;
        total->valor_pago = paga.pago;
        total->multa = paga.multa;
        total->correcao_monetaria = paga.juros;
        total->desconto = paga.desconto;
        GravaBaixaRecibos(store, *total);
        ++conta.baixadas;
    }
}

QString titulo(Recibo recibo) {
    const QString imovel = QString{"    Imóvel %1, "}.arg(zeroPadded(recibo.imovel, 6));
    return imovel + (recibo.vencimento ? "vencimento " + recibo.vencimento.toString() : "sem vencimento");
}

} // namespace

QStringList ContaDoRetorno::texto() const {
    if (lidas == 0)
        return {"O arquivo não traz nenhum título: não há pagamentos a baixar."};
    QStringList linhas{
        QString{"Linhas de detalhe lidas: %1"}.arg(lidas),
        QString{"Baixadas agora: %1"}.arg(baixadas),
        QString{"Já estavam baixadas: %1"}.arg(jaBaixadas),
        QString{"Passadas por não serem pagamentos: %1"}.arg(passadas),
    };
    if (baixadas + jaBaixadas + std::ssize(emMesFechado) + std::ssize(naoEncontradas) == 0)
        linhas << "O arquivo não traz nenhum pagamento.";
    if (!emMesFechado.empty()) {
        linhas << QString{"Em mês fechado, nada alterado: %1"}.arg(emMesFechado.size());
        for (const Recibo recibo : emMesFechado)
            linhas << titulo(recibo);
    }
    if (!naoEncontradas.empty()) {
        linhas << QString{"Cobranças não encontradas: %1"}.arg(naoEncontradas.size());
        for (const Recibo recibo : naoEncontradas)
            linhas << titulo(recibo);
    }
    return linhas;
}

ContaDoRetorno ProcessaRetornoCNAB(Store& store, const CriteriosRetorno& criterios, Progress& progress) {
    progress.setText("Baixando Cobrança...");
    progress.ignoreCancel();
    Retorno retorno = leRetorno(conteudoDe(criterios.arquivo), criterios.banco, today());
    ContaDoRetorno conta{.lidas = retorno.detalhes,
                         .passadas = retorno.detalhes - static_cast<int>(retorno.liquidacoes.size())};
    // A day's file is written in one transaction, a moment's work: a run that fails leaves every charge as it
    // was, and the clerk reads the same file again.
    progress.start(std::ssize(retorno.liquidacoes));
    Transaction transaction{store};
    for (const Liquidacao& paga : retorno.liquidacoes) {
        baixa(store, paga, conta);
        progress.step();
    }
    transaction.commit();
    return conta;
}

} // namespace varenso
