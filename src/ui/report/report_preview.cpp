/*
 * Shows a document in a window where the user turns, zooms, searches and marks pages, and hands
 * back the marked pages with a number of copies. ReportPreview runs the window and then reads its
 * `order`, which stays empty unless print() has filled it. Buttons, keys and mouse change plain
 * fields such as page_, zoom_ and the marks; showState(), registered with onRefresh, carries those
 * fields to the widgets. The two tables store nothing: their models call back into the document
 * and found_, so a row count may not exceed the data behind it.
 */
#include "ui/report/report_preview.h"

#include "base/ini_file.h"
#include "ui/kit/window.h"
#include "ui/report/page_marks.h"
#include "ui/report/page_view.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTableView>

namespace varenso {
namespace {

using Direction = PageView::Direction;

// Percent, for the steps of zoomIn and zoomOut. A fitted zoom, or one given in the spec, is not
// held to them.
constexpr Range<int> zoomLimits{25, 300};
/// The window takes its events between so many searched pages.
constexpr int pagesPerSlice = 200;
constexpr const char* markIcon = "emblem-checked";
constexpr const char* unmarkIcon = "emblem-error";

/// Rows that are worked out when they are shown, so that thousands cost nothing.
class RowsModel : public QAbstractTableModel {
public:
    using Cell = std::function<QVariant(int row, int column, int role)>;

    RowsModel(QObject* parent, QStringList titles, Cell cell)
        : QAbstractTableModel{parent}, titles_{std::move(titles)}, cell_{std::move(cell)} {}

    // Resets even when the count stays the same, which makes the views forget what they showed and
    // their current row. Lower the count before the data behind it goes, and raise it after the
    // new data is in.
    void setRowCount(qsizetype rows) {
        beginResetModel();
        rows_ = static_cast<int>(rows);
        endResetModel();
    }

    int rowCount(const QModelIndex&) const override { return rows_; }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(titles_.size()); }

    // The cell is first asked for what it displays, whatever the role, because the type decides
    // the alignment: page 12 as an int goes to the right, the text "12" would not.
    QVariant data(const QModelIndex& index, int role) const override {
        const QVariant shown = cell_(index.row(), index.column(), Qt::DisplayRole);
        if (role == Qt::TextAlignmentRole && shown.typeId() != QMetaType::QString)
            return (Qt::AlignRight | Qt::AlignVCenter).toInt();
        return cell_(index.row(), index.column(), role);
    }

    QVariant headerData(int section, Qt::Orientation, int role) const override {
        return role == Qt::DisplayRole ? titles_.value(section) : QVariant{};
    }

private:
    QStringList titles_;
    Cell cell_;
    int rows_ = 0;
};

QTableView* newTable() {
    auto* table = new QTableView;
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    // The last column stretches from its default size, and never shrinks below that.
    table->horizontalHeader()->setDefaultSectionSize(0);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setHighlightSections(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setShowGrid(false);
    table->setTabKeyNavigation(false);
    return table;
}

/// A list of two columns that remembers where the user put the line between them.
class TwoColumnList : public Control {
public:
    TwoColumnList(Window& window, QWidget* widget, QTableView& table, int firstWidth)
        : Control{window, widget}, table_{table}, design_{QString::number(firstWidth)} {}

private:
    // The leading "?" of the name is cut off: "?List2" is stored under "List2". The control must
    // have its name before open() and close() run, or the lists would share one entry.
    QString key() const { return window().preferenceKey("ktBrowseFormat", name().mid(1)); }

    // A saved width counts only while the design it was saved under still holds. With a design of
    // 80 and a user's 120, both are stored; if a larger font makes the design 90, the 120 is
    // dropped and the column starts at 90. A missing or unreadable number reads as 0 and also
    // falls back to the design.
    void open() override {
        const int saved =
            window().preference(key() + "_Default") == design_ ? window().preference(key()).toInt() : 0;
        table_.setColumnWidth(0, saved > 0 ? saved : design_.toInt());
    }

    void close(IniChanges& changes) override {
        changes.set("Preferences", key(), table_.columnWidth(0))
            .set("Preferences", key() + "_Default", design_);
    }

    QTableView& table_;
    QString design_;
};

PushButton& tool(Panel& row, const char* name, const char* iconName, const QString& tip, Action action) {
    PushButton& tool = row.sameLine().button({{}, iconName, tip}, std::move(action)).skipped();
    tool.button().setIconSize({22, 22});
    tool.button().setFixedSize(32, 30);
    tool.named(name);
    return tool;
}

void separator(Panel& row) {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setForegroundRole(QPalette::Mid);
    line->setFixedSize(13, 24);
    row.sameLine().add(line);
}

class Preview : public Window {
public:
    // Members are set up in the order they are declared: document_ must come before marks_, which
    // counts its pages, and options_ before zoomMode_ and showsList_. The title is read from
    // `options` before the move, as the base class is built first.
    Preview(Activity& activity, Document document, PreviewSpec options)
        : Window{activity,
                 {.procedure = "ReportPreview",
                  .title = options.title.isEmpty() ? "Previsão do Relatório" : options.title,
                  .number = 6,
                  .kind = WindowKind::Viewer,
                  .followsEnterAsTab = false}},
          document_{std::move(document)},
          options_{std::move(options)},
          marks_{pageCount()},
          zoomMode_{options_.zoom},
          showsList_{options_.showsList} {
        widget().layout()->setContentsMargins(8, 6, 8, 0);
        widget().layout()->setSpacing(0);
        addMenu();
        auto [top] = columns(1);
        auto [bottom] = columns(1);
        addActions(top);
        addNavigation(top);
        addZoom(top);
        addMarking(bottom);
        addSearch(bottom);
        auto [side, desk] = columns(0, 1);
        addPageList(side);
        addPage(desk);
        addStatusBar();
        addKeys();
        onRefresh([this] { showState(); });
        onOpen([this] { takeScreen(); });
    }

    ~Preview() override {
        // The widgets outlive this object by a moment, and their models read from it.
        close();
        pageRows_->setRowCount(0);
        foundRows_->setRowCount(0);
    }

    std::optional<PrintOrder> order;

private:
    struct Found {
        QString text;
        int page;
    };

    // At least 1, since ReportPreview turns away a document without pages. The clamp in goTo and
    // the range of the page box rely on it.
    int pageCount() const { return static_cast<int>(document_.pages.size()); }

    void addMenu() {
        auto* bar = new QMenuBar;
        bar->setNativeMenuBar(false);
        QMenu* menu = bar->addMenu("&Arquivo");
        // Prints with the set-up as it stands; the toolbar's two print buttons open the printer
        // dialog first.
        menu->addAction("&Imprimir", &context(), [this] { perform([this] { print(); }); });
        menu->addAction("&Sair", &context(), [this] { requestClose(); })
            ->setToolTip("Sai sem imprimr o relatório");
        menu->setToolTipsVisible(true);
        widget().layout()->setMenuBar(bar);
        // The frame's menu has the same letter.
        onKey(Qt::ALT | Qt::Key_A, [bar, menu] { bar->setActiveAction(menu->menuAction()); });
    }

    void addActions(Panel& row) {
        tool(row, "?PrintAllButton", "document-print", "Imprime o relatório", [this]() -> Task<> {
            if (co_await choosePrinter(activity(), printer()))
                print();
        });
        tool(row, "?PrintOneButton", "document-print-direct", "Imprime apenas a página mostrada",
             [this]() -> Task<> {
                 if (!co_await choosePrinter(activity(), printer()))
                     co_return;
                 // The marks are replaced after the dialog, so that cancelling it keeps the pages
                 // the user had chosen.
                 marks_.setOnly({page_});
                 print();
             });
        tool(row, "?CancelButton", "dialog-cancel", "Sai sem imprimir", [this] { finish(); }).unchecked();
        if (!options_.offersFiles)
            return;
        separator(row);
        const auto exportButton = [&](const char* name, const char* iconName, DocumentFormat format) {
            tool(row, name, iconName, nameOf(format), [this, format] {
                const QString file = format == DocumentFormat::Pdf ? options_.pdfName : QString{};
                // A new document with the marked pages, so that the title can be changed while
                // document_ stays as it is.
                Document marked = document_.selection(marks_.pages());
                if (!options_.fileTitle.isEmpty())
                    marked.title = options_.fileTitle;
                return savePages(activity(), std::move(marked), format, file);
            });
        };
        exportButton("?ExportButton1", "text-html", DocumentFormat::Html);
        exportButton("?ExportButton2", "application-pdf", DocumentFormat::Pdf);
        exportButton("?ExportButton3", "text-plain", DocumentFormat::Text);
    }

    void addNavigation(Panel& row) {
        separator(row);
        tool(row, "?JumpFirstButton", "go-first", "Recupa para a primeira página",
             [this] { jump(PageView::Back); });
        tool(row, "?JumpPrevButton", "go-previous", "Recupera para a página anterior",
             [this] { goTo(page_ - 1); });
        tool(row, "?JumpNextButton", "go-next", "Avança para a próxima pagina", [this] { goTo(page_ + 1); });
        tool(row, "?JumpLastButton", "go-last", "Avança para a última página",
             [this] { jump(PageView::Forward); });
        // The box is bound to page_ and does not pass through goTo, so its own range has to keep
        // page_ inside the document.
        row.sameLine()
            .spin("Pág.:", page_, {1, pageCount()})
            .named("?PVW:CurrentPage")
            .tip("Seleciona página a mostrar")
            .suffix("de " + QString::number(pageCount()))
            .enabledWhen([this] { return pageCount() > 1; });
        // The list takes width from the page, so the last mode is fitted again. A zoom reached by
        // steps is replaced: fitted to the height at 60% and stepped up to 100%, the page goes
        // back to fitting the height.
        listButton_ = &tool(row, "?PVW:ShowPageList", "view-list-details", "Mostra lista", [this] {
                           showsList_ = !showsList_;
                           applyZoom(zoomMode_);
                       }).button();
        listButton_->setCheckable(true);
    }

    void addZoom(Panel& row) {
        separator(row);
        tool(row, "?ZoomInButton", "list-add", "Mais Zoom", [this] { zoomIn(); });
        tool(row, "?ZoomOutButton", "list-remove", "Menos Zoom", [this] { zoomOut(); });
        tool(row, "?ZoomToPageWidth", "zoom-fit-width", "Zoom para a largura da página",
             [this] { applyZoom(fitWidth); });
        tool(row, "?ZoomToPageHeight", "zoom-fit-height", "Zoom para a altura da página",
             [this] { applyZoom(fitHeight); });
        tool(row, "?Zoom100Percent", "zoom-original", "Zoom 100%", [this] { zoom_ = 100; });
        row.sameLine().spin("+/-:", zoomStep_, {1, 255}).named("?PVW:ZoomStepValue").tip("Escala de Zooms");
    }

    void addMarking(Panel& row) {
        Entry& pages = row.entry("Págs. Imprimir:", pagesText_, "@s60").width(16).remembered();
        // The entry works as a command: std::exchange passes the typed text to the marks and
        // leaves pagesText_ empty. After "1-5" the icons show what is chosen, and the entry is
        // ready for the next text.
        pages.named("?PVW:PagesToPrint")
            .tip(
                "Opções válidas:  Todas, Nada, Pares, Ímpares, páginas individuais (1,2,5) e intervalo de páginas (1-5)")
            .onEdit([this] { marks_.setFromText(std::exchange(pagesText_, {})); });
        // Any command accepts the entry that is being typed in.
        onKey(Qt::Key_Return, [this] { perform({}); }, [&pages] { return pages.widget().hasFocus(); });
        row.sameLine()
            .spin("Cópias:", copies_, {0, 255})
            .named("?PVW:CopiesToPrint")
            .tip("Digite o nº de cópias a imprimir");
    }

    void addSearch(Panel& row) {
        Entry& sought = row.sameLine().entry("Acha:", sought_, "@s50").width(20).remembered();
        sought.named("?PVW:SearchString").tip("Digite texto a pesquisar").onEdit([this] { return search(); });
        PushButton& button = tool(row, "?SearchButton", "edit-find", "Pesquisa", [this] { return search(); });
        // Return has a second meaning in the entry of pages to print. The focus test of each
        // binding keeps the two apart.
        onKey(
            Qt::Key_Return, [&button] { button.press(); }, [&sought] { return sought.widget().hasFocus(); });

        searchBar_ = &row.sameLine().add(new QProgressBar);
        searchBar_->setRange(0, pageCount());
        searchBar_->setFixedWidth(widthFor("@s20", searchBar_->fontMetrics()));
        searchBar_->hide();

        const Predicate anyFound = [this] { return !found_.empty(); };
        addFoundList(row).visibleWhen(anyFound);
        tool(row, "?TagAllFound", markIcon, "Marcar todas as páginas com o texto a imprimir", [this] {
            markFound(true);
        }).visibleWhen(anyFound);
        tool(row, "?UntagAllFound", unmarkIcon, "Marcar todas as páginas sem o texto a imprimir", [this] {
            markFound(false);
        }).visibleWhen(anyFound);
    }

    Control& addFoundList(Panel& row) {
        foundBox_ = new QComboBox;
        foundRows_ = new RowsModel{
            foundBox_, {"Localizado...", "...na Pág."}, [this](int index, int column, int role) {
                if (role != Qt::DisplayRole)
                    return QVariant{};
                // There is no bounds check, so foundRows_ may not have more rows than found_ has
                // entries; search() sees to that by its order of steps. The page goes out as an
                // int, which RowsModel aligns to the right.
                return column == 0 ? QVariant{found_[index].text} : QVariant{found_[index].page};
            }};
        QTableView* table = newTable();
        foundBox_->setModel(foundRows_);
        foundBox_->setView(table);
        foundBox_->setStyleSheet("combobox-popup: 0");
        foundBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        foundBox_->setFixedWidth(widthFor("@s30", foundBox_->fontMetrics()));
        // `activated` comes from the user's choice and not from setCurrentIndex, so search() can
        // select the first result without coming through here. The page number is read now and not
        // in the posted action, as a new search could have emptied found_ by then.
        QObject::connect(foundBox_, &QComboBox::activated, &context(),
                         [this](int index) { post([this, page = found_[index].page] { goTo(page); }); });
        auto list =
            std::make_unique<TwoColumnList>(*this, foundBox_, *table, widthFor("@s16", table->fontMetrics()));
        return row.sameLine().add(std::move(list)).named("?PVW:FoundPage").tip("Resultados");
    }

    void addPageList(Panel& side) {
        listPanel_ = &side.host();
        list_ = newTable();
        // Rows count from 0 and pages from 1, so row 0 is page 1. The icon is looked up when the
        // view paints, which lets a change of marks show after a plain repaint.
        pageRows_ = new RowsModel{list_, {"Página", "Tamanho"}, [this](int index, int column, int role) {
                                      if (role == Qt::DecorationRole && column == 0)
                                          return QVariant{iconOf(index + 1)};
                                      if (role != Qt::DisplayRole)
                                          return QVariant{};
                                      return column == 0 ? QVariant{index + 1}
                                                         : QVariant{document_.pages[index].byteSize()};
                                  }};
        pageRows_->setRowCount(pageCount());
        list_->setModel(pageRows_);
        list_->setFixedWidth(widthFor("@n22", list_->fontMetrics()));
        side.add(std::make_unique<TwoColumnList>(*this, list_, *list_, widthFor("@n8", list_->fontMetrics())),
                 {}, 1)
            .named("?List2");

        // showState selects the row of page_, which raises this signal as well. The comparison
        // stops the echo: on page 3 it selects row 2, and 2 + 1 equals page_, so nothing is
        // posted.
        QObject::connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, &context(),
                         [this](const QModelIndex& row) {
                             if (row.isValid() && row.row() + 1 != page_)
                                 post([this, page = row.row() + 1] { goTo(page); });
                         });
        QObject::connect(list_, &QTableView::doubleClicked, &context(), [this](const QModelIndex& row) {
            post([this, page = row.row() + 1] { marks_.toggle(page); });
        });
    }

    void addPage(Panel& desk) {
        view_ = &desk.add(new PageView{document_.paper}, 1);
        view_->onWheel = [this](Direction direction) {
            post([this, direction] {
                if (!view_->scrollNotch(direction))
                    turn(direction);
            });
        };
        view_->onClick = [this](Qt::MouseButton button) {
            if (button == Qt::LeftButton || button == Qt::RightButton)
                post([this, button] { button == Qt::LeftButton ? zoomIn() : zoomOut(); });
        };

        toggle_ = new QPushButton{view_};
        toggle_->setObjectName("?TogglePrintButton");
        toggle_->setFlat(true);
        toggle_->setToolTip("Selecione Imprimir/Não imprimir esta página");
        toggle_->setIconSize({22, 22});
        toggle_->setGeometry(10, 10, 32, 32);
        QObject::connect(toggle_, &QPushButton::clicked, &context(),
                         [this] { post([this] { marks_.toggle(page_); }); });
    }

    void addStatusBar() {
        qsizetype bytes = 0;
        for (const Page& page : std::as_const(document_.pages))
            bytes += page.byteSize();
        auto* bar = new QStatusBar;
        bar->setSizeGripEnabled(false);
        bar->addWidget(searchStatus_ = new QLabel, 1);
        // search() puts the user's own text in this label; as rich text, a typed tag would be
        // taken as markup.
        searchStatus_->setTextFormat(Qt::PlainText);
        bar->addPermanentWidget(zoomStatus_ = new QLabel);
        const double kilobytes = static_cast<double>(bytes) / 1024;
        bar->addPermanentWidget(
            new QLabel{QString{"  %1 págs., %2Kb"}.arg(pageCount()).arg(kilobytes, 0, 'f', 1)});
        add(bar);
    }

    void addKeys() {
        const auto bind = [this](const QKeySequence& key, Direction direction,
                                 void (Preview::*move)(Direction), Predicate applies) {
            onKey(key, [=, this] { perform([=, this] { (this->*move)(direction); }); }, std::move(applies));
        };
        const Predicate inList = [this] { return list_->hasFocus(); };
        bind(Qt::Key_PageDown, PageView::Forward, &Preview::leaf, {});
        bind(Qt::Key_PageUp, PageView::Back, &Preview::leaf, {});
        bind(Qt::CTRL | Qt::Key_End, PageView::Forward, &Preview::jump, inList);
        bind(Qt::CTRL | Qt::Key_Home, PageView::Back, &Preview::jump, inList);
    }

    void takeScreen() {
        // Maximizing comes before applyZoom, because a fitted zoom is measured from the size of
        // the view.
        if (options_.maximized)
            framed().showMaximized();
        applyZoom(zoomMode_);
        (showsList_ ? static_cast<QWidget*>(list_) : toggle_)->setFocus();
    }

    void showState() {
        listPanel_->setVisible(showsList_);
        listButton_->setChecked(showsList_);
        list_->selectRow(page_ - 1);
        // Changed marks send no signal from the model, so the visible icons are repainted by hand.
        list_->viewport()->update();
        toggle_->setVisible(!showsList_);
        toggle_->setIcon(iconOf(page_));
        view_->display(document_.pages.at(page_ - 1), zoom_);
        zoomStatus_->setText(QString{"Zoom: %1%"}.arg(zoom_));
    }

    QIcon iconOf(int page) const { return icon(marks_.isMarked(page) ? markIcon : unmarkIcon); }

    // A reference to the caller's set-up or to the session's, never a copy: what the user changes
    // in the dialog has to reach whoever prints after the preview has closed.
    PrinterSetup& printer() const {
        return options_.printer ? *options_.printer : activity().session().remembered<PrinterSetup>();
    }

    void print() {
        order = PrintOrder{marks_.pages(), copies_};
        finish();
    }

    // A step past an end stays on the end page: with 8 pages, 0 becomes 1 and 9 becomes 8. The
    // view follows at the next showState.
    void goTo(int page) { page_ = std::clamp(page, 1, pageCount()); }

    /// To the very start or end of the document.
    void jump(Direction direction) {
        goTo(direction == PageView::Forward ? pageCount() : 1);
        view_->scrollToEnd(direction);
    }

    /// To the near end of the neighbouring page, if there is one.
    void turn(Direction direction) {
        // Direction serves as a number here: added to page_ it gives the neighbour, and negated it
        // names the opposite end. Going back from page 5 therefore shows the bottom of page 4.
        const int before = page_;
        goTo(page_ + direction);
        // On the first or last page goTo changes nothing, and without this test the view would
        // jump to the page's other end.
        if (page_ != before)
            view_->scrollToEnd(static_cast<Direction>(-direction));
    }

    /// The rest of this page first, and then the next.
    void leaf(Direction direction) {
        view_->canScroll(direction) ? view_->scrollToEnd(direction) : turn(direction);
    }

    // From 290 a step of 20 stops at 300. A fitted zoom already above 300 is left alone; without
    // the test, min would pull it down on a click to enlarge.
    void zoomIn() {
        if (zoom_ <= zoomLimits.last)
            zoom_ = std::min(zoom_ + zoomStep_, zoomLimits.last);
    }

    // From 30 a step of 20 stops at 25, while a fitted zoom of 15 stays at 15; max alone would
    // raise it.
    void zoomOut() {
        if (zoom_ >= zoomLimits.first)
            zoom_ = std::max(zoom_ - zoomStep_, zoomLimits.first);
    }

    void applyZoom(int mode) {
        // The view must have its new size before it is measured.
        showState();
        // Showing or hiding the list only queues the new layout. Handling the queued requests now
        // gives the view its size before percentForHeight or percentForWidth reads it.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        zoomMode_ = mode;
        // The two fits are negative and 0 means 100, so any other mode is a percentage taken as it
        // is: 150 gives 150.
        zoom_ = mode == fitHeight  ? view_->percentForHeight()
                : mode == fitWidth ? view_->percentForWidth()
                : mode == 0        ? 100
                                   : mode;
    }

    Task<std::vector<Found>> pagesWith(QString text) {
        std::vector<Found> found;
        for (int page = 1; page <= pageCount(); ++page) {
            if (QString spelled = document_.pages.at(page - 1).find(text); !spelled.isEmpty())
                found.push_back({std::move(spelled), page});
            if (page % pagesPerSlice == 0) {
                searchBar_->setValue(page);
                searchBar_->show();
                activity().wake();
                // The test answers false once and true from then on, so the search stops for one
                // turn, in which the window can take its events, and then goes on.
                co_await activity().until([woken = false]() mutable { return std::exchange(woken, true); });
            }
        }
        searchBar_->hide();
        co_return found;
    }

    // Also the way to clear a search: blank text drops the old results and stops there. The order
    // matters, as the cells index found_ directly: the rows go before the entries are cleared, and
    // come back after found_ is filled.
    Task<> search() {
        foundRows_->setRowCount(0);
        found_.clear();
        searchStatus_->clear();
        if (sought_.trimmed().isEmpty())
            co_return;
        refresh();
        found_ = co_await pagesWith(sought_);
        foundRows_->setRowCount(std::ssize(found_));

        const QString quoted = u'"' + sought_ + u'"';
        if (found_.empty()) {
            searchStatus_->setText(quoted + " não localizado");
            co_return;
        }
        // The quoted text is added after arg() has run, because a "%1" typed by the user would
        // otherwise be replaced by the count.
        searchStatus_->setText(QString{"Achou %1 págs. contendo "}.arg(found_.size()) + quoted);
        foundBox_->setCurrentIndex(0);
        goTo(found_.front().page);
    }

    void markFound(bool marked) {
        QList<int> pages;
        for (const Found& found : found_)
            pages << found.page;
        marks_.setOnly(pages, marked);
    }

    const Document document_;
    const PreviewSpec options_;
    PageMarks marks_;
    std::vector<Found> found_;
    QString pagesText_, sought_;
    int page_ = 1;
    int copies_ = 1;
    int zoom_ = 100;
    int zoomStep_ = 20;
    /// What showing or hiding the list fits the page to again.
    int zoomMode_;
    bool showsList_;

    PageView* view_ = nullptr;
    QWidget* listPanel_ = nullptr;
    QTableView* list_ = nullptr;
    RowsModel *pageRows_ = nullptr, *foundRows_ = nullptr;
    QPushButton *listButton_ = nullptr, *toggle_ = nullptr;
    QComboBox* foundBox_ = nullptr;
    QProgressBar* searchBar_ = nullptr;
    QLabel *searchStatus_ = nullptr, *zoomStatus_ = nullptr;
};

} // namespace

Task<std::optional<PrintOrder>> ReportPreview(Activity& activity, Document document, PreviewSpec spec) {
    // Returns at once without a window, since a page box from 1 to 0 and the first showState could
    // not work.
    if (document.pages.isEmpty())
        co_return std::nullopt;
    Preview preview{activity, std::move(document), std::move(spec)};
    co_await preview.run();
    co_return preview.order;
}

} // namespace varenso
