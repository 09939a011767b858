#include "reports/windows/avisa_contrato.h"

#include "reports/rules/avisa_contrato.h"
#include "ui/kit/message_window.h"
#include "ui/kit/process.h"
#include "ui/kit/text_viewer.h"

namespace varenso {

Task<> Avisa_contrato(Activity& activity) {
    const WindowSpec window{.procedure = "Avisa_contrato",
                            .title = "Mostra Contratos a Vencer com 30 dias ou menos",
                            .number = 9,
                            .guarded = true};
    // The viewer would refuse too, but only after the file was written.
    if (!(rightsOf(activity.store(), activity.session().user.number, window.procedure) & MayOpen)) {
        co_await AccessRestricted(activity);
        co_return;
    }

    bool anyEnds = false;
    co_await runUnseen(activity, [&](Store& store, Progress&) { anyEnds = gravaContratosAVencer(store); });
    if (anyEnds)
        co_await viewTextFile(activity, {.window = window,
                                         .fileName = arquivoDeContratos,
                                         .loadingText = "Contratos a Vencer",
                                         .findCaption = "&Localiza",
                                         .nextCaption = "&Próximo"});
}

} // namespace varenso
