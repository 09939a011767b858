#include "bank/rules/processa_retorno_cnab.h"

#include "base/text_file.h"
#include "billing/rules/recibos.h"
#include "store/batches.h"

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

void baixa(Store& store, const Liquidacao& liquidacao) {
    if (auto cobranca = totalsOf(store, {liquidacao.imovel, liquidacao.vencimento}).first()) {
        cobranca->data_pagamento = liquidacao.credito;
        GravaBaixaRecibos(store, *cobranca);
    }
}

} // namespace

void ProcessaRetornoCNAB(Store& store, const CriteriosRetorno& criterios, Progress& progress) {
    progress.setText("Baixando Cobrança...");
    progress.ignoreCancel();
    auto liquidacoes = liquidacoesDe(conteudoDe(criterios.arquivo), criterios.banco);
    inBatches(store, liquidacoes, progress, [&](const Liquidacao& liquidacao) { baixa(store, liquidacao); });
}

} // namespace varenso
