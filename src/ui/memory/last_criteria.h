#pragma once

#include "base/date.h"

namespace varenso {

/// The criteria that parameter windows share, so that one opens with what the last one used.
///
/// Each value has one meaning, which every window that shares it asks for: a landlord's code never opens
/// another window as a property, nor a code as a year, nor the day written on a cheque as the day on which
/// fees are posted. A value that only one window asks for is that window's own. A window copies what it
/// shows out of `session.remembered<LastCriteria>()` into criteria of its own, and back when it is
/// confirmed. A run never reads these.
struct LastCriteria {
    /// The dates of the books' lines that a run or report covers: ledger lines, slips, payables.
    Range<Date> period;
    /// One day of the books: the date of a property's postings, or of a slip that falls due.
    Date dia;
    /// The day up to which debts are counted.
    Date apuracao;
    /// The months whose birthdays are listed.
    Range<Date> aniversarios;
    /// The day on which the fees are posted.
    Date lancamento;
    /// The day written on cheques.
    Date emissao;
    /// Codes of properties, and of landlords.
    Range<int> imoveis, clientes;
    /// The year of a reference month.
    int year = 0;
    /// The year that a declaration, or a listing made for one, covers.
    int anoBase = 0;
    /// The month's name.
    QString referencia;
    QString mensagem;
    /// The place that goes before a letter's date.
    QString local;
    /// The place and the date, as one text, that vouchers print.
    QString localEData;
};

} // namespace varenso
