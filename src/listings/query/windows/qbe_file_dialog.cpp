/*
 * Lets the user choose, type or delete the name of a saved query, for loading as well as for
 * saving. The list, the entry field and the delete command all meet in one name variable: picking
 * a row writes it, typing changes it, and deleting and returning read it. The list is filled anew
 * after each deletion. It returns nothing when the user leaves without OK or a double click.
 */
#include "listings/query/windows/qbe_file_dialog.h"

#include "listings/query/rules/offered_tables.h"
#include "listings/query/rules/saved_queries.h"
#include "ui/kit/message_window.h"
#include "ui/kit/window.h"

#include <QHeaderView>
#include <QTableWidget>

namespace varenso {
namespace {

QTableWidget* newQueryList() {
    auto* list = new QTableWidget{0, 2};
    list->setHorizontalHeaderLabels({"Nome da QBE", "Nome do Arquivo"});
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setTabKeyNavigation(false);
    list->setMinimumSize(460, 240);
    list->setColumnWidth(0, 300);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
    list->horizontalHeader()->setStretchLastSection(true);
    list->horizontalHeader()->setHighlightSections(false);
    list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return list;
}

void fill(QTableWidget& list) {
    list.setRowCount(0);
    for (int row = 0; const SavedQuery& query : savedQueries()) {
        const bool offered = offeredTable(query.table) != nullptr;
        // A query whose table is not offered is still listed, so that it can be seen and deleted.
        auto* table = new QTableWidgetItem{offered ? query.table : "File not found"};
        if (!offered)
            table->setForeground(Qt::red);
        list.insertRow(row);
        list.setItem(row, 0, new QTableWidgetItem{query.name});
        list.setItem(row++, 1, table);
    }
}

/// A query that cannot be loaded stays red under the highlight.
void colourHighlight(QTableWidget& list, int row) {
    QPalette colours;
    if (!offeredTable(list.item(row, 1)->text()))
        colours.setColor(QPalette::Highlight, Qt::red);
    list.setPalette(colours);
}

} // namespace

Task<std::optional<QString>> QbeFileDialog(Activity& activity, QString title,
                                           std::function<void(const QString& name)> onDeleted) {
    // Declared before the window because the entry and the handlers refer to it.
    QString name;
    ParameterWindow window{
        activity,
        {.procedure = "QbeFileDialog", .title = title, .isProcedure = false, .offersHelp = false},
        {"Ok", "dialog-ok-apply"},
        {"Cancela", "dialog-cancel"}};
    QTableWidget& list = window.add(newQueryList(), 1);
    fill(list);
    window.entry("Nome da QBE:", name, "@s255").required().named("?QueryFileName");

    window.command({"Exclui", "edit-delete"}, [&]() -> Task<> {
        const Message question{"    Deseja excluir a QBE:|    '" + name + "'",
                               "Aviso",
                               Icon::Exclamation,
                               {Button::Yes, Button::No},
                               Button::No};
        // Deletes by the name in the entry, which may have been typed, and not by the selected
        // row. An empty name does nothing.
        if (name.isEmpty() || co_await MessageWindow(activity, question) != Button::Yes)
            co_return;
        DeleteQbeQuery(name);
        onDeleted(name);
        fill(list);
    });

    const auto pick = [&](int row) {
        colourHighlight(list, row);
        // The text is copied out of the cell at once, so the action does not depend on the row
        // still being there.
        window.perform([&name, picked = list.item(row, 0)->text()] { name = picked; });
    };
    // Needed beside the selection signal: clicking a row that is already selected does not change
    // the selection, but should still put its name back over typed text.
    QObject::connect(&list, &QTableWidget::cellClicked, &window.context(), pick);
    QObject::connect(&list, &QTableWidget::itemSelectionChanged, &window.context(), [&] {
        // Refilling the list empties the selection, and then there is no row to pick.
        if (const auto selected = list.selectedItems(); !selected.isEmpty())
            pick(selected.front()->row());
    });
    // A double click finishes the window without OK, so accepted alone could not tell it from a
    // cancel.
    bool doubleClicked = false;
    QObject::connect(&list, &QTableWidget::cellDoubleClicked, &window.context(), [&](int row) {
        pick(row);
        window.perform([&] {
            doubleClicked = true;
            window.finish();
        });
    });

    if (!co_await window.accepted() && !doubleClicked)
        co_return std::nullopt;
    // Apostrophes become double quotes: D'Avila is returned as D"Avila.
    co_return name.replace(u'\'', u'"');
}

} // namespace varenso
