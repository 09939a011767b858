#include "core/conversion.h"

#include "base/text.h"
#include "core/older_layouts.h"
#include "core/opening.h"
#include "core/table_copy.h"

namespace varenso {
namespace {

/// The number of the stored table's layout, from 1 for the oldest.
int findLayout(Store& store, const Table& table) {
    const std::span<const Table> layouts = olderLayouts(table);
    // Two layouts may differ only in a key. Failing an exact match the fields are enough: the copy uses no
    // key.
    for (const Layout match : {Layout::Current, Layout::DamagedKeys})
        for (int number = static_cast<int>(layouts.size()); number > 0; --number)
            if (store.check(layouts[number - 1]) == match)
                return number;
    throw invalidTable(store, table);
}

void ReorganizaArquivosDC(Store& store, const Table& table, int layoutNumber, Progress& progress) {
    const Table& old = olderLayouts(table)[layoutNumber - 1];

    TableCopy draft{table, "$tmp"};
    draft.keys = {}; // Built once, when it takes the table's name.
    store.drop(draft);
    store.create(draft);
    const Selection rows{store, old};
    progress.start(rows.count());
    copyRows(rows, store, draft, [&] {
        progress.step();
        progress.setText(
            QString{"Registros Processados %1 de %2"}.arg(progress.done()).arg(progress.total()));
    });

    progress.setText("Agora Reconstruindo os Índices...");
    const TableCopy backup{old, "$" + zeroPadded(layoutNumber, 3).toStdString()};
    store.drop(backup);
    store.rename(old, backup);
    store.rename(draft, table);
}

} // namespace

void ConvertTableLayout(Store& store, const Table& table, Progress& progress) {
    if (olderLayouts(table).empty())
        return;
    // One transaction, so that nobody changes a row that has been copied, or converts the table a second
    // time.
    Transaction transaction{store, std::chrono::seconds{1}};
    if (store.check(table) == Layout::Other)
        ReorganizaArquivosDC(store, table, findLayout(store, table), progress);
    transaction.commit();
}

QString conversionCaption(const QString& file) {
    return "Conversão de Arquivos - " + file;
}

Message conversionFailure(const Error& error, const QString& file) {
    const QString title = "Erro na Conversão";
    if (error.fault() == Fault::Locked) {
        const QString text = "Conversão não pôde terminar porque o arquivo de dados\n\"%1\"\n"
                             "está travado por outra estação de rede.\n"
                             "Solicite a outros usuários que saiam do programa que está usando o Arquivo\n"
                             "\"%1\"\ne tente outra vez.";
        return {text.arg(file), title, Icon::Question, {Button::Abort, Button::Retry}, Button::Retry};
    }
    const QString cause = error.fault() == Fault::OtherLayout
                              ? error.text() + "\nArquivo: "
                              : "Erro: " + error.text() + "\nArquivo com Erro: ";
    return {
        "Conversão Impossível !\n" + cause + file, title, Icon::Exclamation, {Button::Abort}, Button::Abort};
}

} // namespace varenso
