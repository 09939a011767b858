#pragma once

#include "services/dial_up.h"
#include "statements/pages/gera_balancete_email.h"
#include "statements/rules/proprietarios.h"
#include "ui/kit/session.h"

namespace varenso {

struct BalancetesAEnviar {
    /// The name of the sending window.
    QString procedure;
    /// Finds the recipients, for the landlords of the criteria.
    Proprietarios (*owners)(Store&, Range<int> locadores);
    CriteriosDoRazao criteria;
    PaginasHtml pages;
};

/// The window that mails each owner his page, and at its close shows who was not reached.
Task<> BalancetePorEmail_2(Activity& activity, BalancetesAEnviar mailing, DialUp& line);

} // namespace varenso
