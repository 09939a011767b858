/*
 * Runs the window in which a query is drawn, saved, loaded and executed. Editor keeps the open
 * query in grid_, with its name and a mark for unsaved changes, and the menus, table chooser and
 * cell editor all work on that state. A new or loaded query comes in through open, which resets
 * the state and rebuilds the cells. To execute, the grid is turned into filter and order texts,
 * and these go with the grid to the view, the report or the deletion. QbeConsulta loads the setup
 * into the session before the editor starts, because execute reads it from there.
 */
#include "listings/query/windows/qbe_consulta.h"

#include "listings/query/rules/offered_tables.h"
#include "listings/query/rules/qbe_setup.h"
#include "listings/query/rules/saved_queries.h"
#include "listings/query/windows/command_bars.h"
#include "listings/query/windows/grid_editor.h"
#include "listings/query/windows/mode_faces.h"
#include "listings/query/windows/qbe_ajuda.h"
#include "listings/query/windows/qbe_exclui_registros.h"
#include "listings/query/windows/qbe_file_dialog.h"
#include "listings/query/windows/qbe_opcoes.h"
#include "listings/query/windows/qbe_relatorio.h"
#include "listings/query/windows/qbe_visao.h"
#include "ui/kit/message_window.h"
#include "ui/report/report_output.h"

#include <QComboBox>
#include <QMenu>
#include <QToolBar>

namespace varenso {
namespace {

// The texts are taken by value, so they live in the coroutine's frame for as long as the window is
// open, whatever happens to the caller's copy.
Task<> showSource(Activity& activity, QbeTexts texts) {
    Window window{activity,
                  {.procedure = "QbeFonte",
                   .title = "Visão do QBE fonte",
                   .resizable = true,
                   .isProcedure = false,
                   .offersHelp = false}};
    for (const auto& [prompt, text] :
         {std::pair{"Filtro", &texts.filter}, std::pair{"Ordem", &texts.order}}) {
        QWidget& box = window.memo(prompt, *text, 7).readOnly().widget();
        box.setStyleSheet("font-family: 'Courier New', 'Liberation Mono'");
        box.setMinimumWidth(640);
    }
    window.setDefault(window.closeCommand(faces::close));
    co_await window.run();
}

class Editor : public Window {
public:
    explicit Editor(Activity& activity)
        : Window{activity,
                 {.procedure = "RelatoriosRapidos",
                  .title = "QBE-(Q)uery (B)y (E)xample",
                  .kind = WindowKind::Viewer,
                  .offersHelp = false}} {
        // The file menu has to come before the view menu, which puts the exit_ action made here on
        // the tool bar.
        addFileMenu();
        addEditMenu();
        addViewMenu();
        addHelpMenu();
        addTableChooser();
        // Edits in the cells write to grid_ directly; the callback is how the editor learns that
        // there is something to save.
        cells_ = &add(std::make_unique<GridEditor>(*this, grid_, [this] { modified_ = true; }), {}, 1);
        bars_.addStatusBar([this] { return name_; }, [this] { return modified_ ? "Alterado" : ""; });
        // A false answer covers both Cancel and a save that was given up for want of a name. It is
        // turned into Cancelled so that the window does not go on closing over unsaved changes.
        onCloseRequest([this]() -> Task<> {
            if (!co_await AskSaveQbe())
                throw Cancelled{};
        });
    }

private:
    void addFileMenu() {
        QMenu& menu = bars_.menu("&Arquivo");
        bars_.command({"&Carregando QBE...", "Abre um arquivo QBE", "document-open", "Abre QBE gravada"},
                      [this] { return load(); });
        // An unsaved query has an empty name_, so this asks for a name just as the next item does.
        // The next item passes an empty name on purpose, to ask even when there is one.
        bars_.command(
            {"&Grava QBE...", "Salva o arquivo QBE aberto", "document-save", "Grava QBE corrente"},
            [this] { return save(name_); }, hasTable_);
        bars_.item(
            {"Grava QBE &como...", "Salva o arquivo QBE aberto com um novo nome", "document-save-as"},
            [this] { return save({}); }, hasTable_);
        // Starts afresh on the same table. Dereferencing grid_.table relies on hasTable_ keeping
        // the command disabled until a table is chosen.
        bars_.command(
            {"&Novo QBE", "Cria um novo QBE", "document-new", "Cria nova QBE"},
            [this] { return startQuery(*grid_.table); }, hasTable_);
        menu.addSeparator();
        bars_.item({"Co&nfiguração da impressora...", "Tamanho do papel, tipo etc."},
                   [this] { return printerSetup(activity()); });
        menu.addSeparator();
        exit_ = &bars_.item({"Sai&da", "Abandona esta aplicação", "application-exit", "Saida"},
                            [this] { requestClose(); });
    }

    void addEditMenu() {
        QMenu& menu = bars_.menu("&Editar");
        bars_.tools().addSeparator();
        // The two conditions keep the row count between 1 and mostQbeRows; setRows itself checks
        // nothing.
        bars_.command(
            {"&Inclui linha", "Acrescenta linha ao QBE", "edit-table-insert-row-below", "Inclui linha"},
            [this] { setRows(grid_.rows + 1); }, [this] { return grid_.table && grid_.rows < mostQbeRows; });
        bars_.command(
            {"&Exclui linha", "Retira linha do QBE", "edit-table-delete-row", "Exclui linha"},
            [this] { setRows(grid_.rows - 1); }, [this] { return grid_.rows > 1; });
        menu.addSeparator();
        bars_.command({"&Opções...", "Edita Opções", "configure", "Opções"},
                      [this] { return QbeOpcoes(activity()); });
        menu.addSeparator();
        const auto clipboard = [this](const BarCommand& item, auto use) {
            bars_.item(item, [this, use] {
                // Asks the window for its own focus widget, which it remembers even while a menu
                // is open. If that is not a line edit, the command does nothing.
                if (auto* entry = qobject_cast<QLineEdit*>(widget().focusWidget()))
                    (entry->*use)();
            });
        };
        clipboard({"C&orta", "Move a seleção para a área de transferência", "edit-cut"}, &QLineEdit::cut);
        clipboard({"&Copia", "Copia a seleção para a área de transferência", "edit-copy"}, &QLineEdit::copy);
        clipboard({"Co&la", "Cola o conteúdo da área de transferência", "edit-paste"}, &QLineEdit::paste);
    }

    void addViewMenu() {
        bars_.menu("&Visão");
        bars_.tools().addSeparator();
        bars_.command(
            {"Vê &Fonte", "Vê fonte do QBE", "code-context", "Vê fonte"}, [this] { return viewSource(); },
            hasTable_);
        bars_.command(
            {"&Executa QBE", "Executa o QBE", "media-playback-start", "Executa"},
            [this] { return execute(); }, hasTable_);
        bars_.tools().addSeparator();
        bars_.tools().addAction(exit_);
    }

    void addHelpMenu() {
        bars_.menu("Aju&da");
        bars_.item({"Ajuda na Ordem e &Filtro", "Ajuda no uso da Ordem e do Filtro", "help-contents"},
                   [this] { return QbeAjuda(activity()); });
        bars_.item({"&Como usar a Ajuda", "Como usar a ajuda do Windows"}, [this] {
            return tell(
                activity(),
                "F1 explica a ordem e o filtro.|Pare o mouse sobre um botão ou uma marca para ver o que faz.",
                "Como usar a Ajuda", Icon::Information);
        });
        onKey(Qt::Key_F1, [this] { post([this] { return QbeAjuda(activity()); }); });
    }

    void addTableChooser() {
        Options labels;
        for (const Table* table : offeredTables())
            labels.emplace_back(table->label());
        Control& chooser = dropList("Arquivo:", chosen_, labels).named("?ListFiles");
        // By now chosen_ holds the new label. The exchange hands that to offeredTable and puts the
        // old label back, or an empty one when no table is open. If the user then cancels the
        // question about saving, the chooser already shows the right table; otherwise open sets
        // the new label.
        chooser.onEdit([this] {
            // The chooser shows the new table only once the old query has been let go.
            const Table* table =
                offeredTable(std::exchange(chosen_, grid_.table ? grid_.table->label() : ""));
            post([this, table] { return startQuery(*table); });
        });
        // Makes the list tall enough to show all tables without scrolling.
        static_cast<QComboBox&>(chooser.widget()).setMaxVisibleItems(static_cast<int>(labels.size()));

        QLabel& image = sameLine().add(new QLabel);
        // Drawn again at each refresh, so the icon also follows when execute or save sets the
        // action back to View.
        onRefresh([this, &image] { image.setPixmap(iconOf(grid_.action).pixmap(22)); });
    }

    // The grid needs a table, since its label is read here. grid_ must be replaced before chosen_
    // is derived from it and before the cells are rebuilt from it.
    void open(QbeGrid grid, QString name) {
        grid_ = std::move(grid);
        name_ = std::move(name);
        chosen_ = grid_.table->label();
        modified_ = false;
        cells_->rebuild();
    }

    Task<> startQuery(const Table& table) {
        if (co_await AskSaveQbe())
            open(newQuery(table), {});
    }

    void setRows(int rows) {
        grid_.rows = rows;
        modified_ = true;
        cells_->rebuild();
    }

    // The dialog can delete queries as well as name them. If the open query is deleted, its grid
    // stays on screen but has no stored copy any more, so it loses its name and counts as unsaved.
    // This happens at once, even if the dialog is cancelled afterwards.
    Task<std::optional<QString>> askName(QString title) {
        return QbeFileDialog(activity(), std::move(title), [this](const QString& deleted) {
            if (deleted == name_) {
                name_.clear();
                modified_ = true;
            }
        });
    }

    /// Without a name it asks for one. False when that is cancelled.
    Task<bool> save(QString name) {
        if (name.isEmpty())
            name = (co_await askName("Save QBE Source")).value_or("");
        if (name.isEmpty())
            co_return false;
        // The name is settled before anything is written, so giving up the dialog leaves name_ and
        // modified_ to what they were, unless the open query was deleted there.
        SaveQbeQuery(name, grid_);
        name_ = name;
        modified_ = false;
        // Done after saving, so the stored query keeps Delete while the open one goes back to View
        // and does not delete again unasked.
        if (grid_.action == QbeAction::Delete)
            grid_.action = QbeAction::View;
        co_return true;
    }

    Task<> load() {
        co_await AskSaveQbe();
        const std::optional<QString> name = co_await askName("Load QBE Source");
        if (!name)
            co_return;
        std::optional<QbeGrid> grid = LoadQbeQuery(*name);
        // Thrown before open is called, so the query on screen stays as it was.
        if (!grid)
            throw Error::refusal("    Não foi possível localizar a QBE.", "Erro");
        open(std::move(*grid), *name);
    }

    /// False when the user wants to keep the changes that are not saved.
    Task<bool> AskSaveQbe() {
        if (!modified_)
            co_return true;
        const QString query = name_.isEmpty() ? "nova consulta" : name_;
        const Message question{"    Você fez modificações em " + query + ".|    Você deseja gravar está QBE.",
                               "Aviso",
                               Icon::Exclamation,
                               {Button::Yes, Button::No, Button::Cancel},
                               Button::Yes};
        const Button answer = co_await MessageWindow(activity(), question);
        // Yes passes on the result of save, which is false when no name is given.
        if (answer == Button::Yes)
            co_return co_await save(name_);
        // No drops the mark, so the changes are not asked about again, and returns true. Cancel
        // leaves the mark set and returns false.
        modified_ = answer != Button::No;
        co_return !modified_;
    }

    /// Shows each fault. True when there is none.
    Task<bool> passes(QStringList faults) {
        // One message after another, each waiting for the user before the next appears.
        for (const QString& fault : faults)
            co_await tell(activity(), fault, "Erro");
        co_return faults.isEmpty();
    }

    Task<> viewSource() {
        // Faults are shown but do not stop the source from being shown, unlike in execute.
        co_await passes(BuildQueryFilter(grid_, QbePurpose::Reading, texts_));
        co_await passes(BuildQueryOrder(grid_, QbePurpose::Reading, texts_));
        co_await showSource(activity(), texts_);
    }

    Task<> execute() {
        // A fault in the filter ends the run before the order is built, so the user sees the
        // faults of one text at a time.
        if (!co_await passes(BuildQueryFilter(grid_, QbePurpose::Execution, texts_)))
            co_return;
        if (!co_await passes(BuildQueryOrder(grid_, QbePurpose::Execution, texts_)))
            co_return;
        if (activity().session().remembered<QbeSetup>().layout.showsSource)
            co_await showSource(activity(), texts_);

        // Copied before the reset below, because the switch still has to know that a delete was
        // asked for.
        const QbeAction action = grid_.action;
        // Each delete has to be chosen anew.
        if (action == QbeAction::Delete)
            grid_.action = QbeAction::View;
        // Shows the reset action in the window before the next one opens on top of it.
        refresh();
        const QueryRun run{grid_, texts_};
        switch (action) {
        case QbeAction::View: co_await QbeVisao(activity(), run); break;
        case QbeAction::Report: co_await QbeRelatorio(activity(), run); break;
        case QbeAction::Delete: co_await QbeExcluiRegistros(activity(), run); break;
        }
    }

    QbeGrid grid_;
    // Overwritten whenever the source is viewed or the query executed; between those it may lag
    // behind grid_.
    QbeTexts texts_;
    /// Empty until the query is saved.
    QString name_;
    /// The label in the table chooser.
    QString chosen_;
    // Set by edits in cells, by adding or removing rows and by deleting the stored query; cleared
    // by opening, by saving and by answering No in AskSaveQbe.
    bool modified_ = false;

    const Predicate hasTable_ = [this] { return grid_.table != nullptr; };
    CommandBars bars_{*this};
    // Null until the constructor adds the grid editor to the window; open and setRows rely on it
    // being set.
    GridEditor* cells_ = nullptr;
    QAction* exit_ = nullptr;
};

} // namespace

Task<> QbeConsulta(Activity& activity) {
    // The options window edits this same object, so changed options apply to the next execution
    // without loading again.
    activity.session().remembered<QbeSetup>() = QbeSetup::load();
    activity.soundsMessages = true;
    Editor editor{activity};
    co_await editor.run();
}

} // namespace varenso
