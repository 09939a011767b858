#pragma once

#include "ui/kit/controls.h"

#include <list>

class QGridLayout;
class QTabWidget;

namespace varenso {

class Activity;
class Store;
template <class R>
class List;

/// How the codes of a register are named and chosen.
struct CodeLookup {
    /// Nothing when there is no such code.
    std::function<std::optional<QString>(Store&, int code)> nameOf;
    /// Opens the register's browse on a code. Nothing when it is cancelled.
    std::function<Task<std::optional<int>>(Activity&, int code)> choose;
};

/// The two halves of a month, for controls of their own.
Binding monthNumberOf(Month& month);
Binding yearOf(Month& month);

struct EntryPair {
    Entry& first;
    Entry& last;
};

/// A part of a window that lays controls out from top to bottom: prompts in one column, controls in the next.
/// An empty prompt leaves its place blank. A picture that is left out follows from the field or the type.
class Panel {
public:
    Panel(Window& window, QWidget& host, Panel* alignedWith = nullptr);
    Q_DISABLE_COPY_MOVE(Panel)

    /// A date gets its calendar button.
    Entry& entry(const QString& prompt, Binding binding, Picture picture = {});
    Entry& combo(const QString& prompt, Binding binding, const QStringList& texts);
    Control& dropList(const QString& prompt, Binding binding, Options options);
    Control& options(const QString& prompt, Binding binding, Options options,
                     Qt::Orientation orientation = Qt::Horizontal);
    Control& check(const QString& text, Binding binding, Value on = 1, Value off = 0);
    Control& spin(const QString& prompt, Binding binding, Range<int> range, Picture picture = {});
    Control& memo(const QString& prompt, Binding binding, int lines = 4);
    Display& display(const QString& prompt, std::function<Value()> compute, Picture picture = "@s40");
    Control& image(std::function<QString()> fileName, QSize size = {160, 120});
    PushButton& button(const ButtonFace& face, Action action);
    /// An explanation, across the panel.
    QLabel& note(const QString& text);

    /// A code that must be in a register unless it is 0, with a "..." button and the name beside it.
    Entry& code(const QString& prompt, int& code, CodeLookup lookup);
    /// Two such codes, the second after "Até:". Unless told not to, a first code typed by hand is copied to
    /// it.
    EntryPair codeRange(const QString& prompt, Range<int>& codes, const CodeLookup& lookup,
                        bool copies = true);
    EntryPair dateRange(const QString& prompt, Range<Date>& dates, const QString& secondPrompt = "Até:");
    /// A month and a year in digits. Confirming the window refuses one that is not in the calendar.
    EntryPair month(const QString& prompt, Month& month);
    /// The months' names, stored as the name.
    Control& monthList(const QString& prompt, QString& name);

    /// A list of a table's rows; see list.h. `name` is the one under which its layout is remembered.
    template <class R>
    List<R>& list(const QString& name = "List", int stretch = 2);

    /// Any other widget or control, across the panel. With `stretch` it takes the height to spare.
    template <std::derived_from<QWidget> W>
    W& add(W* widget, int stretch = 0) {
        place(nullptr, widget, stretch, true);
        return *widget;
    }
    template <std::derived_from<Control> C>
    C& add(std::unique_ptr<C> control, const QString& prompt = {}, int stretch = 0) {
        return static_cast<C&>(adopt(std::move(control), prompt, stretch));
    }

    /// The next control stands beside the last one.
    Panel& sameLine();
    /// A titled box, whose prompts line up with this panel's.
    Panel& group(const QString& title);
    /// The next tab of this panel's sheet. The window reopens on the tab last used.
    Panel& tab(const QString& title);
    /// Starts a sheet that is not the window's main one, for the calls of `tab` that follow.
    QTabWidget& sheet(const QString& name);
    /// Panels side by side, sharing the width to spare in these proportions: `auto [a, b] = columns(1, 0)`.
    template <class... Shares>
    auto columns(Shares... shares) {
        QHBoxLayout& row = newColumns();
        return std::tuple<std::conditional_t<true, Panel&, Shares>...>{column(row, shares)...};
    }

    QWidget& host() const { return host_; }

protected:
    /// Lines up the prompts and hands out the room to spare, once everything is there.
    void finishLayout();

private:
    Control& adopt(std::unique_ptr<Control> control, const QString& prompt, int stretch);
    void place(QLabel* label, QWidget* widget, int stretch, bool across);
    void takeHeight(int stretch);
    Panel& child(QWidget* widget, Panel* alignedWith);
    QHBoxLayout& newColumns();
    Panel& column(QHBoxLayout& row, int share);

    Window& window_;
    QWidget& host_;
    QGridLayout* grid_;
    Panel* parent_ = nullptr;
    /// Where this panel stands in its parent's grid.
    int parentRow_ = 0;
    std::list<Panel> children_;
    /// The prompts of all the panels that line up together.
    std::shared_ptr<std::vector<QLabel*>> prompts_;
    QHBoxLayout* lastLine_ = nullptr;
    QTabWidget* sheet_ = nullptr;
    int sheetRow_ = 0;
    int rows_ = 0;
    bool sameLine_ = false;
    bool stretches_ = false;
};

} // namespace varenso
