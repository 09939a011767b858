#pragma once

#include "billing/rules/criterios.h"
#include "billing/rules/razao.h"
#include "core/message.h"
#include "ui/kit/list.h"

// What the windows of charges and of the ledger have in common.

namespace varenso {

/// The stripes of their lists.
inline constexpr QRgb amareloClaro = 0x80FFFF;
/// In characters: the widest list that fits the frame.
inline constexpr int larguraDaJanela = 148;
inline const Picture pictureValor = "@n-14.`2";

QFont negrito();

/// The description that the chart has now for the line's account.
void colunaDescricao(List<Lancamento>& list);

/// The credits, the debits and the net, which is red when negative, on one line.
void linhaDeTotais(Panel& panel, const Totais& totais, const QString& promptLiquido,
                   std::function<Decimal()> liquido);

/// The "Vencimento:" entry of a list, which starts from the date last used and hands the focus on to the
/// list.
void entradaVencimento(Panel& panel, Date& vencimento, std::function<RowList&()> list);

/// A range of properties and a month in digits. The range is remembered when the window is confirmed.
void entradasImoveisNoMes(ParameterWindow& window, const QString& promptMes, ImoveisNoMes& criteria);

/// The period of a calculation. `propose` runs when the first date is typed.
void entradasPeriodo(Panel& panel, Range<Date>& periodo, Action propose);

/// A warning that must not be overlooked, across the panel.
QLabel& alerta(Panel& panel, const QString& text = "*** FAÇA BACKUP ANTES DE PROCESSAR ESTA ROTINA ***");

/// Runs a rule's check when the window is confirmed, and shows its refusal under an icon.
void checkOnConfirm(ParameterWindow& window, Icon icon, Action check);

} // namespace varenso
