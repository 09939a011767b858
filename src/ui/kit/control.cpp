/*
 * Keeps a widget and the variable bound to it in step, and decides when what the user entered is
 * taken over. A change by hand sets two flags: edited_ keeps refresh from overwriting the entry,
 * and unchecked_ makes the next accept run the checks. accept stores the entry through store,
 * tests it, and on refusal shows the control again and takes the focus back. The conditions for
 * required, enabled and visible are evaluated anew at each use.
 */
#include "ui/kit/control.h"

#include "ui/kit/message_window.h"
#include "ui/kit/window.h"

#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>

namespace varenso {

Control::Control(Window& window, QWidget* widget, Binding binding)
    : window_{window},
      widget_{widget},
      holder_{new QWidget{&window.widget()}},
      line_{new QHBoxLayout{holder_}},
      binding_{std::move(binding)} {
    line_->setContentsMargins({});
    line_->setSpacing(4);
    line_->addWidget(widget);
    // The field is found by the variable's address, so a binding made from two functions has
    // neither field nor name from here.
    if (binding_.address)
        std::tie(field_, name_) = window.fieldAt(binding_.address);
}

Control& Control::required() {
    return requiredWhen([] { return true; });
}

Control& Control::requiredWhen(Predicate condition) {
    required_ = std::move(condition);
    return *this;
}

Control& Control::enabledWhen(Predicate condition) {
    enabled_ = std::move(condition);
    return *this;
}

Control& Control::visibleWhen(Predicate condition) {
    visible_ = std::move(condition);
    return *this;
}

Control& Control::readOnly() {
    // Takes the place of any earlier enabledWhen, and a later one undoes it. A read-only control
    // is also never missing.
    return enabledWhen([] { return false; });
}

Control& Control::tip(const QString& text) {
    // The frame's status line shows it too, as it shows the hints of the menus.
    widget_->setToolTip(text);
    widget_->setStatusTip(text);
    return *this;
}

Control& Control::statusText(const QString& text) {
    widget_->setStatusTip(text);
    return *this;
}

Control& Control::suffix(const QString& text) {
    auto* label = new QLabel{text};
    label->setTextFormat(Qt::PlainText);
    line_->addWidget(label);
    return *this;
}

Control& Control::named(QString name) {
    name_ = std::move(name);
    return *this;
}

Control& Control::onAccept(Action action) {
    // The flag lets the check run on confirming too; onEdit passes false and so runs only after a
    // change by hand.
    checks_.emplace_back(std::move(action), true);
    return *this;
}

Control& Control::onEdit(Action action) {
    checks_.emplace_back(std::move(action), false);
    return *this;
}

void Control::focus() {
    // QTabWidget keeps its pages in an inner QStackedWidget, hence the two steps up. The walk goes
    // on to the window so that tabs within tabs all come forward.
    for (QWidget* page = holder_; page && page != &window_.widget(); page = page->parentWidget())
        if (qobject_cast<QStackedWidget*>(page->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget()))
                tabs->setCurrentWidget(page);
    takeFocus();
}

void Control::takeFocus() {
    // With this reason Qt's line edits select their text, so typing replaces it.
    widget_->setFocus(Qt::TabFocusReason);
}

Value Control::fitted(const Value& value) const {
    // The variable's present value decides the type. Text for a field is then cut to its length:
    // "ABCDE" in a field of 3 becomes "ABC".
    Value result = convertedLike(value, binding_.get());
    if (auto* text = std::get_if<QString>(&result); text && field_)
        text->truncate(field_->type.length());
    return result;
}

void Control::setValue(const Value& value) {
    binding_.set(fitted(value));
    // Lets the next refresh show the stored value. unchecked_ is left as it is, so checks that are
    // due still run.
    edited_ = false;
}

bool Control::contains(const QWidget* widget) const {
    return widget && holder_->isAncestorOf(widget);
}

bool Control::isEnabled() const {
    // A condition that was not set counts as true. A hidden control counts as disabled, so
    // isMissing passes it over.
    return (!enabled_ || enabled_()) && (!visible_ || visible_());
}

bool Control::isMissing() const {
    return required_ && required_() && isEnabled() && isBlank(value());
}

QString Control::missingText() const {
    QString tab;
    for (QWidget* page = holder_; page && page != &window_.widget() && tab.isEmpty();
         page = page->parentWidget())
        if (qobject_cast<QStackedWidget*>(page->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
                tabs && tabs->currentWidget() != page)
                tab = tabs->tabText(tabs->indexOf(page)).remove(u'&');
    if (tab.isEmpty())
        return {};
    // An entry beside another on its line, as a check digit is, goes by that one's prompt and its own tip.
    QString what = '"' + prompt_ + '"';
    if (prompt_.isEmpty() || prompt_ == "-") {
        const auto& controls = window_.controls();
        // The reversed search starts at the control just before this one and goes back to the
        // nearest with a real prompt.
        const auto self = std::ranges::find(controls, this, &std::unique_ptr<Control>::get);
        const auto leader =
            std::find_if(std::make_reverse_iterator(self), controls.rend(), [](const auto& other) {
                return !other->prompt_.isEmpty() && other->prompt_ != "-";
            });
        if (leader != controls.rend())
            what = '"' + (*leader)->prompt_ + '"';
        if (!widget_->toolTip().isEmpty())
            what += " (" + widget_->toolTip() + ')';
    }
    return QString{"Campo obrigatório não preenchido: %1, na aba \"%2\"."}.arg(what, tab);
}

void Control::acceptNow(bool picked) {
    edited();
    window_.post([this, picked]() -> Task<> {
        picked_ = picked;
        // Clears the mark however accept ends, so wasPicked() holds only while this choice is
        // being accepted.
        const auto done = qScopeGuard([this] { picked_ = false; });
        co_await accept(false);
    });
}

void Control::refresh() {
    // An entry not yet stored stays on screen; otherwise the variable's value replaces what is
    // shown.
    if (binding_.get && !edited_)
        show(value());
    update();
    for (QWidget* part : std::initializer_list<QWidget*>{holder_, label_}) {
        if (part && enabled_)
            part->setEnabled(enabled_());
        if (part && visible_)
            part->setVisible(visible_());
    }
    if (required_ && widget_->property("required").toBool() != required_()) {
        // The style colours the entry by this.
        widget_->setProperty("required", required_());
        widget_->update();
    }
    if (label_ && required_) {
        QFont font;
        font.setBold(required_());
        label_->setFont(font);
    }
}

bool Control::store() {
    if (!edited_)
        return true;
    const std::optional<Value> entered = read();
    if (!entered)
        return false;
    const auto* whole = std::get_if<int>(&*entered);
    // Thrown before setValue, so the variable keeps its old value: with limits 0 and 99, an entry
    // of 120 stops here. edited_ stays set, and the number remains on screen to be corrected.
    if (whole && field_ && field_->type.kind == FieldType::Integer &&
        (*whole < field_->type.least || *whole > field_->type.most))
        throw Error{Fault::OutOfRange, "Valor fora dos limites"}.as(
            10, QString{prompt_}.remove(u':'),
            QString{"%1 e %2"}.arg(field_->type.least).arg(field_->type.most));
    setValue(*entered);
    return true;
}

Task<bool> Control::accept(bool confirming) {
    const bool byHand = unchecked_;
    const bool accepted = co_await attempt(window_.activity(), [&]() -> Task<> {
        if (!store()) {
            QApplication::beep();
            // An entry that makes no sense is given up: with the flag cleared, the refresh after
            // the refusal shows the variable's value again.
            edited_ = false;
            throw Cancelled{};
        }
        if (confirming && isMissing()) {
            if (const QString text = missingText(); !text.isEmpty())
                throw Error::refusal(text, "Aviso");
            QApplication::beep();
            throw Cancelled{};
        }
        // After a change by hand all checks run, in the order they were added; on confirming an
        // unchanged control, only those from onAccept do.
        for (const auto& [check, always] : checks_)
            if (byHand || (always && confirming))
                co_await check.run();
    });
    if (accepted) {
        // Cleared only on success, so a refused control is checked again at the next accept even
        // if nothing more is typed.
        unchecked_ = false;
    } else {
        window_.dropCommands();
        refresh();
        focus();
    }
    co_return accepted;
}

} // namespace varenso
