/*
 * Builds the parts that the billing windows share: columns, totals, entries, a warning and a check
 * on confirmation. The callbacks keep references to the variables passed in, so those must live as
 * long as the window that calls them. The due date and the property range are written to the
 * session's `LastCriteria`; of the two, only the due date is read back here.
 */
#include "billing/windows/partes.h"

#include "billing/rules/plano_de_contas.h"
#include "core/warnings.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "ui/kit/message_window.h"
#include "ui/memory/last_criteria.h"

namespace varenso {

QFont negrito() {
    QFont font;
    font.setBold(true);
    return font;
}

void colunaDescricao(List<Lancamento>& list) {
    list.column(
        "Descrição:",
        [&list](const Lancamento& line) { return descricaoDaConta(list.window().store(), contaOf(line)); },
        "@s20");
}

void linhaDeTotais(Panel& panel, const Totais& totais, const QString& promptLiquido,
                   std::function<Decimal()> liquido) {
    // The callbacks read `totais` when the amounts are shown, so the caller changes the same
    // object to change the line.
    panel.display("Total das Receitas:", [&totais] { return totais.receitas; }, pictures::money);
    panel.sameLine().display("Total das Despesas:", [&totais] { return totais.despesas; }, pictures::money);
    panel.sameLine().display(promptLiquido, liquido, pictures::money).bold().colour([liquido] {
        // A net of exactly 0 is blue.
        return liquido() < 0 ? Qt::red : Qt::blue;
    });
}

void entradaVencimento(Panel& panel, Date& vencimento, std::function<RowList&()> list) {
    Entry& entry = panel.entry("Vencimento:", vencimento);
    Window& window = entry.window();
    // A reference to the session's own record, so a typed date is remembered at once, without
    // waiting for a confirmation.
    Date& last = window.activity().session().remembered<LastCriteria>().dia;
    // Whatever the caller had in `vencimento` is overwritten.
    vencimento = last;
    entry.onEdit([&last, &vencimento, list] {
        last = vencimento;
        list().move(RowList::Move::First);
    });
    window.onKey(Qt::Key_Return, [list] { list().focus(); }, [&entry] { return entry.widget().hasFocus(); });
}

void entradasImoveisNoMes(ParameterWindow& window, const QString& promptMes, ImoveisNoMes& criteria) {
    window.codeRange("Imóvel, de:", criteria.imoveis, lookupImovel);
    const auto [mes, ano] = window.month(promptMes, criteria.mes);
    mes.tip("Limite menor");
    ano.tip("Limite menor").suffix("(MÊS E ANO)");
    auto& last = window.activity().session().remembered<LastCriteria>();
    window.onConfirm([&last, &criteria] { last.imoveis = criteria.imoveis; });
}

void entradasPeriodo(Panel& panel, Range<Date>& periodo, Action propose) {
    panel.entry("Data inicial do cálculo:", periodo.first).onEdit(std::move(propose));
    panel.entry("Data final do cálculo:", periodo.last);
}

QLabel& alerta(Panel& panel, const QString& text) {
    QLabel& label = panel.note(text);
    label.setFont(negrito());
    // Only the text colour is set here; the label's other colours stay as they were.
    QPalette red;
    red.setColor(label.foregroundRole(), 0xB3261E);
    label.setPalette(red);
    label.setAlignment(Qt::AlignCenter);
    return label;
}

void checkOnConfirm(ParameterWindow& window, Icon icon, Action check) {
    window.onConfirm([&window, icon, check = std::move(check)]() -> Task<> {
        const std::optional<Error> error = co_await failureOf(check);
        if (!error)
            co_return;
        Message message = messageFor(*error);
        // The caller's icon takes the place of the one that came with the message, and decides
        // whether it beeps.
        message.icon = icon;
        if (icon == Icon::Stop)
            QApplication::beep();
        co_await MessageWindow(window.activity(), message);
        // A plain return would count as a check that passed, as it does above when there is no
        // error. The exception is what stops the confirmation.
        throw Cancelled{};
    });
}

} // namespace varenso
