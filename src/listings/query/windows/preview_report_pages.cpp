/*
 * Shows a report before printing and returns the pages chosen for it. A few values hold the whole
 * state: the page, the zoom, the grid and the marks. Menus, keys, mouse and tool bar change them
 * as actions of the window, and the refresh that follows brings widgets, ticks and texts into
 * line. Two views share the space, a spread of several pages with their marks and a single zoomed
 * page. Printing fills the result and closes the window, and the coroutine hands the result on.
 */
#include "listings/query/windows/preview_report_pages.h"

#include "listings/query/windows/command_bars.h"
#include "listings/query/windows/page_spread.h"
#include "listings/query/windows/spread_size.h"
#include "ui/report/page_view.h"
#include "ui/report/report_preview.h"

#include <QMenu>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolBar>

namespace varenso {
namespace {

/// Without a zoom the pages stand side by side.
constexpr int noZoom = 0;

struct Zoom {
    int percent;
    const char* item;
    const char* shortName;
};

constexpr std::array zooms{
    Zoom{noZoom, "&1-Sem Zoom", "S/ Zoom"}, Zoom{fitWidth, "&2-Largura da página", "Larg. página"},
    Zoom{50, "&50 porcento", "50%"},        Zoom{75, "&75 porcento", "75%"},
    Zoom{100, "&100 porcento", "100%"},     Zoom{200, "&200 porcento", "200%"},
    Zoom{300, "&300 porcento", "300%"}};

/// Fits its page to its width again when that changes.
class ZoomedPage : public PageView {
public:
    using PageView::PageView;

    std::function<void()> onResized;

private:
    // The callback may still be empty, as the view exists before addPages() sets it.
    bool viewportEvent(QEvent* event) override {
        if (event->type() == QEvent::Resize && onResized)
            onResized();
        return PageView::viewportEvent(event);
    }
};

class Preview : public Window {
public:
    // marks_ counts the pages of document_, and bars_ puts the tool bar in place before the body
    // runs, so both depend on the order of the members. Calls in the body fix the order of the
    // menus, of the buttons, and of the pages above the status bar.
    Preview(Activity& activity, Document document)
        : Window{activity,
                 {.procedure = "PreviewReportPages",
                  .title = "Previsão do relatório",
                  .kind = WindowKind::Viewer,
                  .followsEnterAsTab = false,
                  .isProcedure = false,
                  .offersHelp = false}},
          document_{std::move(document)},
          marks_{count()} {
        addFileMenu();
        addViewMenu();
        addZoomMenu();
        addPageNumber();
        addPages();
        addKeys();
        bars_.addStatusBar([this] { return pagesText(); }, [this] { return zoomText(); });
        onRefresh([this] { showPages(); });
        onOpen([this] {
            framed().showMaximized();
            spread_->setFocus();
        });
    }

    // The view is not deleted here, so a resize during the rest of the tear-down could still reach
    // the callback.
    ~Preview() override { view_->onResized = nullptr; }

    // Stays as constructed when the user leaves without printing.
    MarkedPages chosen;

private:
    int count() const { return static_cast<int>(document_.pages.size()); }
    bool isZoomed() const { return zoom_ != noZoom; }
    int pagesShown() const { return isZoomed() ? 1 : grid_.width() * grid_.height(); }
    bool hasNext() const { return page_ + pagesShown() <= count(); }

    // Needs a document with at least one page, since std::clamp requires its upper bound not to be
    // below 1.
    void goTo(int page) { page_ = std::clamp(page, 1, count()); }
    void previous() { goTo(page_ - pagesShown()); }
    // Stays put when the last page is already shown. With ten pages, four at a time and page 7
    // first, moving on would be clamped to 10 and show that page alone.
    void next() { goTo(hasNext() ? page_ + pagesShown() : page_); }

    void addFileMenu() {
        bars_.menu("&Arquivo");
        bars_.command({"&1-Imprime...", {}, "document-print", "Imprime o relatório"}, [this] {
            // The second value is the place of the current page among the marked ones, counted
            // from 1. With pages 2, 5 and 7 marked and page 5 current it is 2; if the current page
            // is not marked, indexOf() gives -1 and the value is 0.
            chosen = {marks_.pages(), static_cast<int>(marks_.pages().indexOf(page_)) + 1};
            finish();
        });
        bars_.command({"&9-Saída", {}, "dialog-cancel", "Sai sem imprimir"}, [this] { finish(); });
    }

    void addViewMenu() {
        QMenu& menu = bars_.menu("&Visão");
        menu.setEnabled(count() > 1);
        const Predicate several = [this] { return count() > 1; };
        const Predicate canGoBack = [this] { return page_ > 1; };
        const Predicate canGoOn = [this] { return hasNext(); };
        const auto numbered = [](int number, const QString& text, const char* iconName) {
            return BarCommand{QString{"&%1-"}.arg(number) + text, {}, iconName, text};
        };

        bars_.tools().addSeparator();
        bars_.command(numbered(1, "Primeira(s) página(s)", "go-first"), [this] { goTo(1); }, canGoBack);
        // Made as a menu item first and added to the tool bar after the next command, so the menu
        // has next before previous and the tool bar previous before next.
        QAction& forward =
            bars_.item(numbered(2, "Próxima(s) página(s)", "go-next"), [this] { next(); }, canGoOn);
        bars_.command(
            numbered(3, "Página(s) anteriore(s)", "go-previous"), [this] { previous(); }, canGoBack);
        bars_.tools().addAction(&forward);
        // Fills the spread up to the last page: ten pages, four at a time, start at 7. With fewer
        // pages than places goTo() raises the result to 1.
        bars_.command(
            numbered(4, "Última(s) página(s)", "go-last"), [this] { goTo(count() - pagesShown() + 1); },
            canGoOn);

        menu.addSeparator();
        bars_.tools().addSeparator();
        bars_.command(
            numbered(5, "Marca todas as páginas", "edit-select-all"), [this] { marks_ = PageMarks{count()}; },
            several);
        bars_.command(
            numbered(6, "Desmarca todas as páginas", "edit-select-none"), [this] { marks_.setOnly({}); },
            several);

        menu.addSeparator();
        bars_.tools().addSeparator();
        bars_.command(
            {"&7-Salta para a página...", {}, "go-jump", "Salta para a página"}, [this] { return jump(); },
            several);
        bars_.item(
            {"&8-Mostra miniaturas..."},
            [this]() -> Task<> { spreadOver(co_await askSpreadSize(activity(), grid_)); }, several);
        // The handler reads thumbnails_ when it is clicked, by which time the assignment is done.
        // The size is picked later, outside this action, and so needs a post() of its own.
        thumbnails_ = &bars_.button(
            "view-pages-overview", "Miniaturas",
            [this] {
                pointAtSpreadSize(*bars_.tools().widgetForAction(thumbnails_), context(),
                                  [this](QSize grid) { post([this, grid] { spreadOver(grid); }); });
            },
            several);
    }

    void addZoomMenu() {
        bars_.menu("&Zoom");
        auto* popup = new QMenu{&bars_.tools()};
        for (const Zoom& zoom : zooms) {
            // `zoom` refers into the constant table, so the reference stays valid after the loop.
            QAction* item = &bars_.item({zoom.item}, [this, &zoom] { zoom_ = zoom.percent; });
            // The twin has a short name for the tool bar's popup and just triggers the menu item,
            // so both take the same path.
            QAction* twin = popup->addAction(zoom.shortName, item, &QAction::trigger);
            for (QAction* action : {item, twin}) {
                action->setCheckable(true);
                // A click flips the tick of a checkable action by itself, even on the zoom in use.
                // The refresh sets both ticks again from zoom_.
                onRefresh([this, action, &zoom] { action->setChecked(zoom_ == zoom.percent); });
            }
            if (zoom.percent == noZoom)
                popup->addSeparator();
        }
        zoomButton_ = &bars_.button("zoom-in", "Zoom da página", [this, popup] {
            const QWidget* button = bars_.tools().widgetForAction(zoomButton_);
            popup->popup(button->mapToGlobal(button->rect().bottomLeft()));
        });
    }

    void addPageNumber() {
        QToolBar& tools = bars_.tools();
        auto* number = new QSpinBox;
        number->setRange(1, count());
        number->setEnabled(count() > 1);
        // Reports a typed number once it is complete; otherwise typing 12 would go to page 1
        // first.
        number->setKeyboardTracking(false);
        number->setCorrectionMode(QSpinBox::CorrectToNearestValue);
        number->setStatusTip("Da página nº 1 até " + QString::number(count()));
        QObject::connect(number, &QSpinBox::valueChanged, &context(),
                         [this](int page) { post([this, page] { goTo(page); }); });
        auto* prompt = new QLabel{"&Página:"};
        prompt->setBuddy(number);
        prompt->setMargin(6);
        tools.addSeparator();
        tools.addWidget(prompt);
        tools.addWidget(number);

        auto* spacer = new QWidget;
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        tools.addWidget(spacer);
        QAction& mark =
            bars_.button("emblem-checked", "Marca ou desmarca esta página", [this] { marks_.toggle(page_); });
        onRefresh([this, number, &mark] {
            // Without this, showing the page would count as a change by the user and post another
            // goTo().
            const QSignalBlocker byProgram{number};
            number->setValue(page_);
            // In the spread each page has its own mark to click.
            mark.setVisible(isZoomed());
            mark.setIcon(markIcon(marks_.isMarked(page_)));
        });
    }

    void addPages() {
        stack_ = &add(new QStackedWidget, 1);
        stack_->addWidget(spread_ = new PageSpread{document_});
        stack_->addWidget(view_ = new ZoomedPage{document_.paper});
        // Handlers of the widgets post their changes, so that a refresh follows them as it does a
        // command.
        spread_->onMarkClicked = [this](int page) { post([this, page] { marks_.toggle(page); }); };
        // A click opens the page at the width of the window, and a click on the zoomed page goes
        // back. page_ is kept then, so the spread starts at the page just read.
        spread_->onPageClicked = [this](int page) {
            post([this, page] {
                goTo(page);
                zoom_ = fitWidth;
            });
        };
        // An empty action is enough: the refresh works out the percentage for the new width.
        view_->onResized = [this] { post({}); };
        view_->onWheel = [this](PageView::Direction direction) { view_->scrollNotch(direction); };
        view_->onClick = [this](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                post([this] { zoom_ = noZoom; });
        };
    }

    void addKeys() {
        // Moves by as many pages as are shown, which is one when zoomed.
        shortcut(Qt::Key_PageUp, [this] { previous(); });
        shortcut(Qt::Key_PageDown, [this] { next(); });
        shortcut(Qt::Key_Minus, [this] { zoom_ = noZoom; });
        shortcut(Qt::Key_Plus, [this] { zoom_ = fitWidth; });
        const Predicate onPage = [this] { return view_->hasFocus(); };
        onKey(Qt::Key_Home, [this] { view_->scrollToEnd(PageView::Back); }, onPage);
        onKey(Qt::Key_End, [this] { view_->scrollToEnd(PageView::Forward); }, onPage);
    }

    void spreadOver(QSize grid) {
        // Another grid leaves the zoom so that the spread is seen; the same grid changes nothing.
        if (std::exchange(grid_, grid) != grid)
            zoom_ = noZoom;
    }

    Task<> jump() {
        // The window edits this copy, so page_ stays as it was unless the user accepts.
        int page = page_;
        ParameterWindow window{activity(),
                               {.procedure = "PreviewJump",
                                .title = "Salta para a página número",
                                .isProcedure = false,
                                .offersHelp = false},
                               {"OK", "dialog-ok-apply"},
                               faces::cancel};
        window.spin("Pág.", page, {1, count()}).tip("Seleciona da pág. 1 até " + QString::number(count()));
        if (co_await window.accepted())
            goTo(page);
    }

    void showPages() {
        stack_->setCurrentWidget(isZoomed() ? static_cast<QWidget*>(view_) : spread_);
        // Kept current even while hidden, so the spread is ready when the zoom ends.
        spread_->display(page_, grid_, marks_);
        if (isZoomed())
            view_->display(document_.pages.at(page_ - 1),
                           zoom_ == fitWidth ? view_->percentForWidth() : zoom_);
    }

    // With ten pages in fours, page 7 gives "Págs. 7-10 de 10". When the spread starts at the last
    // page it names that page alone.
    QString pagesText() const {
        const QString ofAll = " de " + QString::number(count());
        const QString page = QString::number(page_);
        if (isZoomed())
            return "Pág. " + page + ofAll;
        if (pagesShown() == 1)
            return "Págs. " + page + ofAll;
        if (page_ == count())
            return "Pag. " + page + ofAll;
        return "Págs. " + page + u'-' + QString::number(std::min(page_ + pagesShown() - 1, count())) + ofAll;
    }

    QString zoomText() const {
        // The result is used without a check, so every value given to zoom_ must be in the table.
        const QString name = std::ranges::find(zooms, zoom_, &Zoom::percent)->shortName;
        return isZoomed() ? "Zoom (" + name + u')' : name;
    }

    const Document document_;
    PageMarks marks_;
    /// The first of those shown.
    int page_ = 1;
    int zoom_ = noZoom;
    QSize grid_{1, 1};

    CommandBars bars_{*this};
    QAction *thumbnails_ = nullptr, *zoomButton_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    PageSpread* spread_ = nullptr;
    ZoomedPage* view_ = nullptr;
};

} // namespace

// The preview lives in this coroutine until run() ends, and the choice is read only after that.
Task<MarkedPages> PreviewReportPages(Activity& activity, Document document) {
    Preview preview{activity, std::move(document)};
    co_await preview.run();
    co_return preview.chosen;
}

} // namespace varenso
