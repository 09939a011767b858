/*
 * Lays out a form in a grid of two columns, prompts on the left and controls on the right. The
 * factory methods build a control, `adopt` gives it to the window and makes its label, and `place`
 * finds its cell, either in a new row or at the end of the last line after `sameLine`. Groups,
 * tabs and columns are child panels, which pass their need for height up to their parents.
 * `finishLayout` must come last, once the rows are in place, because it measures the prompts and
 * may put an empty stretching row after them. Bindings and callbacks hold references to the
 * caller's variables, which must outlive their use by the window.
 */
#include "ui/kit/panel.h"

#include "base/words.h"
#include "ui/kit/calendar.h"
#include "ui/kit/window.h"

#include <QGroupBox>
#include <QTabWidget>

namespace varenso {
namespace {

// Also part of the indent in `finishLayout`, which has to match the left margin that `group` sets.
constexpr int margin = 10;

QString withoutAccessKey(QString text) {
    return text.remove(u'&').trimmed();
}

// The entry is written only after `PickDate` has returned, so an exception from it leaves the old
// date in place.
Task<> pickDateFor(Entry& entry) {
    const Date shown = std::get<Date>(convertedLike(entry.value(), Date{}));
    entry.setValue(co_await PickDate(entry.window().activity(), shown, &entry.widget()));
}

} // namespace

// Month and year are edited apart but stored together, so each setter rebuilds the whole and keeps
// the other half. No range is checked here; `Panel::month` does that on accepting.
Binding monthNumberOf(Month& month) {
    return {[&month] { return month.month(); },
            [&month](const Value& typed) { month = {std::get<int>(typed), month.year()}; }};
}

Binding yearOf(Month& month) {
    return {[&month] { return month.year(); },
            [&month](const Value& typed) { month = {month.month(), std::get<int>(typed)}; }};
}

// A panel aligned with another shares its list of prompts, so that both arrive at the same column
// width; otherwise it starts a list of its own. Column 1 takes the spare width, which keeps the
// prompts' column as narrow as its content.
Panel::Panel(Window& window, QWidget& host, Panel* alignedWith)
    : window_{window},
      host_{host},
      grid_{new QGridLayout{&host}},
      prompts_{alignedWith ? alignedWith->prompts_ : std::make_shared<std::vector<QLabel*>>()} {
    grid_->setContentsMargins({});
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(6);
    grid_->setColumnStretch(1, 1);
}

Entry& Panel::entry(const QString& prompt, Binding binding, Picture picture) {
    Entry& entry = add(std::make_unique<Entry>(window_, std::move(binding), std::move(picture)), prompt);
    // The picture is asked of the entry because the parameter has been moved away by now.
    if (entry.picture().kind() == Picture::Kind::Date)
        entry.sideButton([&entry] { return pickDateFor(entry); }, "Seleciona data", "view-calendar");
    return entry;
}

Entry& Panel::combo(const QString& prompt, Binding binding, const QStringList& texts) {
    return add(std::make_unique<Combo>(window_, std::move(binding), texts), prompt);
}

Control& Panel::dropList(const QString& prompt, Binding binding, Options options) {
    return add(std::make_unique<DropList>(window_, std::move(binding), std::move(options)), prompt);
}

Control& Panel::options(const QString& prompt, Binding binding, Options options,
                        Qt::Orientation orientation) {
    return add(std::make_unique<RadioGroup>(window_, std::move(binding), std::move(options), orientation),
               prompt);
}

// The text stands on the box itself, so no label is made, and `prompt_` has to be set by hand
// afterwards.
Control& Panel::check(const QString& text, Binding binding, Value on, Value off) {
    Control& box =
        add(std::make_unique<CheckBox>(window_, text, std::move(binding), std::move(on), std::move(off)));
    box.prompt_ = withoutAccessKey(text);
    return box;
}

Control& Panel::spin(const QString& prompt, Binding binding, Range<int> range, Picture picture) {
    return add(std::make_unique<Spin>(window_, std::move(binding), range, std::move(picture)), prompt);
}

// The stretch of 1 gives the memo a share of the spare height. It also means that nothing can join
// its line through `sameLine`.
Control& Panel::memo(const QString& prompt, Binding binding, int lines) {
    return add(std::make_unique<Memo>(window_, std::move(binding), lines), prompt, 1);
}

Display& Panel::display(const QString& prompt, std::function<Value()> compute, Picture picture) {
    return add(std::make_unique<Display>(window_, std::move(compute), std::move(picture)), prompt);
}

// With no prompt and a stretch, the image spans both columns. Beside a memo's stretch of 1 it
// takes three parts of the spare height to the memo's one.
Control& Panel::image(std::function<QString()> fileName, QSize size) {
    return add(std::make_unique<ImageView>(window_, std::move(fileName), size), {}, 3);
}

PushButton& Panel::button(const ButtonFace& face, Action action) {
    PushButton& button = add(std::make_unique<PushButton>(window_, face, std::move(action)));
    button.prompt_ = withoutAccessKey(face.text);
    return button;
}

QLabel& Panel::note(const QString& text) {
    auto* label = new QLabel{text};
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    // A short note asks for its own width and stays on one line; a longer one asks for no more
    // than the width of "@s50" and may wrap.
    label->setMinimumWidth(
        std::min(label->fontMetrics().horizontalAdvance(text) + 2, widthFor("@s50", label->fontMetrics())));
    return add(label);
}

// An entry for a code, with the name it stands for shown beside it. `lookup` ends with this call,
// so the callbacks keep copies of its functions, while `code` is held by reference. An empty
// result of `nameOf` marks the code as unknown.
Entry& Panel::code(const QString& prompt, int& code, CodeLookup lookup) {
    Activity& activity = window_.activity();
    const auto name = [&activity, &code, nameOf = lookup.nameOf] { return nameOf(activity.store(), code); };
    Entry& entry = this->entry(prompt, code, pictures::code);
    entry.lookup([name] { return name().has_value(); },
                 [&activity, &code, choose = lookup.choose]() -> Task<> {
                     const std::optional<int> chosen = co_await choose(activity, code);
                     // Leaving the choice without a result throws before the assignment, so the
                     // code keeps its value.
                     if (!chosen)
                         throw Cancelled{};
                     code = *chosen;
                 });
    // Code 0 shows a blank name without a lookup; an unknown code shows a blank as well.
    sameLine().display({}, [name, &code] { return code ? name().value_or("") : ""; });
    return entry;
}

// Braces evaluate their elements from left to right, so the row of the lower limit comes first.
// Parentheses would not promise that.
EntryPair Panel::codeRange(const QString& prompt, Range<int>& codes, const CodeLookup& lookup, bool copies) {
    const EntryPair pair{code(prompt, codes.first, lookup), code("Até:", codes.last, lookup)};
    pair.first.tip("Limite menor");
    pair.last.tip("Limite superior");
    if (copies)
        pair.first.onEdit([&codes, &first = pair.first] {
            if (!first.wasPicked())
                codes.last = codes.first;
        });
    return pair;
}

// The order of evaluation in braces matters here: `sameLine` needs the line that the first entry
// has just started.
EntryPair Panel::dateRange(const QString& prompt, Range<Date>& dates, const QString& secondPrompt) {
    return {entry(prompt, dates.first), sameLine().entry(secondPrompt, dates.last)};
}

EntryPair Panel::month(const QString& prompt, Month& month) {
    const EntryPair pair{entry(prompt, monthNumberOf(month), "@n02"),
                         sameLine().entry({}, yearOf(month), "@n04")};
    // An impossible value is refused only while the window is confirming. Until then a month such
    // as 13 can be left standing while the user moves to another field.
    const auto refuse = [this](bool wrong, const char* name, const char* limits) {
        if (wrong && window_.isConfirming())
            throw Error{Fault::OutOfRange, "Período inválido"}.as(10, name, limits);
    };
    pair.first.onAccept(
        [&month, refuse] { refuse(month.month() < 1 || month.month() > 12, "Mês", "1 e 12"); });
    pair.last.onAccept([&month, refuse] { refuse(!month.isValid(), "Ano", "1801 e 9999"); });
    return pair;
}

Control& Panel::monthList(const QString& prompt, QString& name) {
    return dropList(prompt, name, {monthChoices().begin(), monthChoices().end()});
}

// Applies to the next widget placed. Without an open line, as at the start or after a row that
// stretches or spans both columns, the flag stays off and that widget gets a row of its own.
Panel& Panel::sameLine() {
    sameLine_ = lastLine_ != nullptr;
    return *this;
}

// The box is placed before `child` is called, since `child` takes the last row as the one that
// holds the new panel. Passing `this` makes the prompts inside line up with those outside.
Panel& Panel::group(const QString& title) {
    auto* box = new QGroupBox{title.trimmed()};
    place(nullptr, box, 0, true);
    Panel& panel = child(box, this);
    panel.grid_->setContentsMargins(margin, 8, margin, margin);
    return panel;
}

QTabWidget& Panel::sheet(const QString& name) {
    sheet_ = &add(new QTabWidget, 1);
    sheet_->setUsesScrollButtons(false);
    // Remembered because further rows may be added before a later `tab` needs it.
    sheetRow_ = rows_ - 1;
    window_.rememberTab(*sheet_->tabBar(), name);
    return *sheet_;
}

Panel& Panel::tab(const QString& title) {
    if (!sheet_)
        sheet("CurrentTab");
    auto* page = new QWidget;
    sheet_->addTab(page, title);
    Panel& panel = child(page, nullptr);
    // `child` assumed the last row. With the sheet in row 2 and two rows after it, that would be
    // 4, and a memo on the page would stretch the wrong row. Set before anything is placed on the
    // page.
    panel.parentRow_ = sheetRow_;
    panel.grid_->setContentsMargins(margin, margin, margin, margin);
    return panel;
}

QHBoxLayout& Panel::newColumns() {
    auto* row = new QHBoxLayout{&add(new QWidget)};
    row->setContentsMargins({});
    row->setSpacing(margin + 2);
    return *row;
}

// To be called before another row is added after `newColumns`, because `child` records the last
// row as the column's own. `share` is the column's part of the width relative to its neighbours.
Panel& Panel::column(QHBoxLayout& row, int share) {
    auto* widget = new QWidget;
    row.addWidget(widget, share);
    return child(widget, nullptr);
}

Panel& Panel::child(QWidget* widget, Panel* alignedWith) {
    // Callers keep the returned reference and children keep `parent_`, so panels must not move in
    // memory when `children_` grows.
    Panel& panel = children_.emplace_back(window_, *widget, alignedWith);
    panel.parent_ = this;
    panel.parentRow_ = rows_ - 1;
    return panel;
}

Control& Panel::adopt(std::unique_ptr<Control> owned, const QString& prompt, int stretch) {
    Control& control = window_.keep(std::move(owned));
    control.prompt_ = withoutAccessKey(prompt);
    if (!prompt.isEmpty()) {
        control.label_ = new QLabel{prompt};
        control.label_->setTextFormat(Qt::PlainText);
        // The buddy lets the access key in the prompt move the focus to the control.
        control.label_->setBuddy(&control.widget());
    }
    // A stretching control without a prompt takes both columns; with one it stays in the second.
    place(control.label_, control.holder_, stretch, stretch > 0 && prompt.isEmpty());
    return control;
}

void Panel::place(QLabel* label, QWidget* widget, int stretch, bool across) {
    // The flag is cleared as it is read, so one call of `sameLine` joins one widget. `stretch` and
    // `across` have no effect on this path.
    if (std::exchange(sameLine_, false)) {
        // Before the spacer that ends the line.
        if (label) {
            // Each position is counted anew, as each insertion moves the spacer. A line of control
            // and spacer has 2 items: the gap goes in at 1, the label at 2 and the widget at 3,
            // with the spacer still last. These labels stay out of `prompts_` and so do not widen
            // the first column.
            lastLine_->insertSpacing(lastLine_->count() - 1, margin);
            lastLine_->insertWidget(lastLine_->count() - 1, label);
        }
        lastLine_->insertWidget(lastLine_->count() - 1, widget);
        return;
    }

    const int row = rows_++;
    lastLine_ = nullptr;
    if (label) {
        // Beside a label 16 pixels high, a widget of more than 40 counts as tall. Its prompt then
        // stands at the top, 4 pixels down, instead of halfway along the widget.
        const bool tall = stretch > 0 || widget->sizeHint().height() > 2 * label->sizeHint().height() + 8;
        label->setAlignment(Qt::AlignLeft | (tall ? Qt::AlignTop : Qt::AlignVCenter));
        label->setContentsMargins(0, tall ? 4 : 0, 0, 0);
        grid_->addWidget(label, row, 0);
        prompts_->push_back(label);
    }
    if (across) {
        grid_->addWidget(widget, row, 0, 1, 2);
    } else if (stretch > 0) {
        grid_->addWidget(widget, row, 1);
    } else {
        lastLine_ = new QHBoxLayout;
        lastLine_->setSpacing(6);
        lastLine_->addWidget(widget);
        // The spacer takes the rest of the line, which keeps the controls together on the left.
        lastLine_->addStretch(1);
        grid_->addLayout(lastLine_, row, 1);
    }
    if (stretch > 0) {
        grid_->setRowStretch(row, stretch);
        takeHeight(stretch);
    }
}

// Walks from this panel up to the outermost, since a row can grow only if the rows around it do. A
// parent's row is raised but never lowered: an image of 3 in a group lifts the group's row from 1
// to 3, and a later memo of 1 leaves it there.
void Panel::takeHeight(int stretch) {
    for (Panel* panel = this; panel; panel = panel->parent_) {
        panel->stretches_ = true;
        if (panel->parent_ && panel->parent_->grid_->rowStretch(panel->parentRow_) < stretch)
            panel->parent_->grid_->setRowStretch(panel->parentRow_, stretch);
    }
}

void Panel::finishLayout() {
    int widest = 0;
    for (const QLabel* label : *prompts_)
        widest = std::max(widest, label->sizeHint().width());
    // The list may hold prompts of aligned panels too, so only labels whose parent is this host
    // count as its own.
    const bool hasPrompts =
        std::ranges::any_of(*prompts_, [&](const QLabel* label) { return label->parentWidget() == &host_; });
    // A group's prompts start inside its box, so those outside it need that much more room.
    int indent = 0;
    for (const Panel& panel : children_)
        if (panel.prompts_ == prompts_)
            indent = panel.host_.contentsMargins().left() + margin;
    // With a widest prompt of 80 and a group whose box has a left margin of 3, the outer column is
    // 93 wide and the group's own 80, so the controls line up. Without prompts the empty column
    // must not leave a gap, so the spacing goes.
    if (hasPrompts)
        grid_->setColumnMinimumWidth(0, widest + indent);
    else
        grid_->setHorizontalSpacing(0);
    // When nothing stretches, an empty row below the last takes the spare height and keeps the
    // controls at the top.
    if (!stretches_)
        grid_->setRowStretch(rows_, 1);
    for (Panel& panel : children_)
        panel.finishLayout();
}

} // namespace varenso
