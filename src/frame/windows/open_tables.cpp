/*
 * Opens a database and brings its tables into a usable state before handing the database over.
 * Both public functions go through openChecked and differ in how the database is opened and which
 * tables are listed. The tables are inspected in turn and, where needed, converted or given new
 * keys. An error from the opening or from a table is shown once and turned into Halted.
 */
#include "frame/windows/open_tables.h"

#include "billing/rules/plano_de_contas.h"
#include "core/conversion.h"
#include "core/dictionary.h"
#include "core/opening.h"
#include "ui/kit/message_window.h"
#include "ui/kit/process.h"

namespace varenso {
namespace {

/// Gives the error that stopped the conversion.
Task<std::optional<Error>> ReorganizaArquivosDC(Activity& activity, const Store& store, const Table& table) {
    std::optional<Error> failure;
    const ProcessSpec spec{.text = "Registros Processados 0",
                           .title = conversionCaption(fileOf(store, table)),
                           .cancellable = false,
                           .procedure = "ReorganizaArquivosDC"};
    // The conversion works on a Store of its own, built on a captured copy of the database handle.
    // An Error is kept in failure and replaced by Cancelled, so it reaches convert as a result and
    // another try can be offered.
    co_await runProcess(activity, spec, [&, database = store.database()](Store&, Progress& progress) {
        try {
            Store own{database};
            ConvertTableLayout(own, table, progress);
        } catch (const Error& error) {
            failure = error;
            throw Cancelled{};
        }
    });
    co_return failure;
}

Task<> convert(Activity& activity, Store& store, const Table& table) {
    // An empty result ends the loop. So does a button other than Retry, with the table still
    // unconverted, which is why the layout is checked afterwards.
    while (const auto error = co_await ReorganizaArquivosDC(activity, store, table))
        if (co_await MessageWindow(activity, conversionFailure(*error, fileOf(store, table))) !=
            Button::Retry)
            break;
    if (store.check(table) != Layout::Current)
        throw invalidTable(store, table);
}

Task<> makeReady(Activity& activity, Store& store, const Table& table) {
    const Need need = OpenTableChecked(store, table);
    if (need == Need::Conversion) {
        co_await convert(activity, store, table);
    } else if (need == Need::Keys) {
        co_await MessageWindow(activity, rebuildQuestion(store, table)); // "Não" ends the program.
        rebuildKeys(store, table);
    }
}

Task<Database> openChecked(Activity& activity, std::function<Database()> open,
                           std::span<const Table* const> tables) {
    std::optional<Store> store;
    const auto error = co_await failureOf([&]() -> Task<> {
        // Opening inside the guarded part reports a failure here just as one from a table.
        store.emplace(open());
        for (const Table* table : tables)
            co_await makeReady(activity, *store, *table);
    });
    if (error) {
        co_await MessageWindow(activity, openingFailure(*error));
        throw Halted{};
    }
    co_return store->database();
}

} // namespace

Task<Database> openDataTables(Activity& activity, QString folder) {
    return openChecked(
        activity, [folder] { return openDataFolder(folder, planoDeContasInicial); }, dataFolderTables());
}

Task<Database> openProgramTables(Activity& activity) {
    return openChecked(activity, openProgramDatabase, programFolderTables());
}

} // namespace varenso
