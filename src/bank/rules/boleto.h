#pragma once

#include "bank/rules/grava_nosso_numero.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"

namespace varenso {

class PlanoDeContas;

struct CriteriosBoletos {
    FaixaDeBoletos faixa;
    int prioridade = 1;
    Date dataDocumento;
    QString especieDoc = "NF";
    /// Whether a pre-printed slip says "REAL".
    bool emiteReal = true;
};

struct ItemDoBoleto {
    QString descricao;
    QString complemento;
    /// mm/yyyy.
    QString referencia;
    Decimal valor;
};

/// What one property is asked to pay. Charges of several due dates share a slip.
struct Boleto {
    static constexpr std::size_t itensImpressos = 8;

    int imovel = 0;
    /// Blank when there is none.
    Locatario locatario;
    Locador locador;
    /// The landlord's code and the due date on the last line.
    int cliente = 0;
    Date vencimento;
    /// The lines as printed: when there are more than there is room for, the last one is "Demais
    /// lançamentos", with the sum of the lines that it stands for.
    std::vector<ItemDoBoleto> itens;
    Decimal total;
};

Query<Imovel> imoveisDe(Store& store, const CriteriosBoletos& criterios);

/// A property's rent lines, paid or not, by due date and account.
Query<Lancamento> linhasDoRecibo(Store& store, int imovel, Range<Date> vencimentos);

/// Why no property of the criteria has a slip: none in the range, none of the priority, or no rent due.
QString semBoletos(Store& store, const CriteriosBoletos& criterios);

/// A slip without lines.
Boleto novoBoleto(Store& store, int imovel, Locatario locatario);
void incluiLinhas(Boleto& boleto, const Query<Lancamento>& linhas, const PlanoDeContas& plano);

} // namespace varenso
