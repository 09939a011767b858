/*
 * Adds two buttons to a browse, one to mark and one to unmark all its people for labels. Each asks
 * for confirmation, runs its job behind a progress window and then reloads the list.
 */
#include "registers/windows/label_commands.h"

#include "ui/kit/message_window.h"

namespace varenso {

void labelCommands(RecordBrowse& browse, RowList& list, const QString& who, Job mark, Job unmark) {
    const auto add = [&](ButtonFace face, const QString& verb, const QString& doing, Job job) {
        face.tip = verb + " todos " + who + " para a emissão de etiquetas";
        PushButton& button =
            browse.extraCommand(face, [&browse, &list, face, doing, job = std::move(job)]() -> Task<> {
                if (!co_await confirm(browse.activity(), face.tip + " ?", "Etiquetas"))
                    co_return;
                // The job is passed on without a move, so the button still has it for the next
                // press.
                co_await runProcess(browse.activity(),
                                    {.text = doing + " Etiquetas. Aguarde.", .bar = BarColours::GreenOnBlack},
                                    job);
                list.reload();
            });
        // The mark is a field of every row.
        writes(button, MayChange, [&list] { return !list.isEmpty(); });
    };
    add({"&Marca", "tag"}, "Marca", "Marcando", std::move(mark));
    add({"&Desmarca", "tag-delete"}, "Desmarca", "Desmarcando", std::move(unmark));
}

} // namespace varenso
