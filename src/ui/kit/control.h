#pragma once

#include "base/picture.h"
#include "base/progress.h"
#include "store/schema.h"
#include "ui/kit/action.h"

class QHBoxLayout;
class QLabel;
class QWidget;

namespace varenso {

class IniChanges;
class Window;

/// The variable that a control shows and edits: a field of a form's row, or one of the criteria.
class Binding {
public:
    Binding() = default;

    template <class T>
        requires requires(Value value) { std::get<T>(value) = T{}; } && std::is_constructible_v<Value, T>
    Binding(T& variable)
        : get{[&variable] { return Value{variable}; }},
          set{[&variable](const Value& value) { variable = std::get<T>(value); }},
          address{&variable} {}

    Binding(bool& variable)
        : get{[&variable] { return Value{variable ? 1 : 0}; }},
          set{[&variable](const Value& value) { variable = !isBlank(value); }},
          address{&variable} {}

    Binding(std::function<Value()> get, std::function<void(const Value&)> set)
        : get{std::move(get)}, set{std::move(set)} {}

    std::function<Value()> get;
    /// Takes a value of the type that `get` gives.
    std::function<void(const Value&)> set;
    const void* address = nullptr;
};

/// Something in a window. A `Panel` makes controls, and the calls that describe one can be chained.
///
/// What the user enters goes into the control's variable when the control is *accepted*: on leaving it after
/// a change, and for every control in turn when the window is confirmed. After each action the window shows
/// the variables again, so code changes a control by changing its variable.
class Control {
public:
    virtual ~Control() = default;
    Q_DISABLE_COPY_MOVE(Control)

    /// The window is not confirmed while this is blank or zero.
    Control& required();
    Control& requiredWhen(Predicate condition);
    Control& enabledWhen(Predicate condition);
    Control& visibleWhen(Predicate condition);
    virtual Control& readOnly();
    Control& tip(const QString& text);
    /// What the frame's status bar says while the mouse is over it, for a control without a tip.
    Control& statusText(const QString& text);
    /// Words after the control: "meses".
    Control& suffix(const QString& text);
    /// What help and the entry history call it. A form's controls are named after their fields.
    Control& named(QString name);

    /// Runs whenever the control is accepted, after its variable is set. To refuse the value and keep the
    /// focus here it throws: an `Error` to say why, or `Cancelled` to say nothing.
    Control& onAccept(Action action);
    /// The same, but only after a change by hand, and not again when the window is confirmed.
    Control& onEdit(Action action);

    /// Brings its tab forward and gives it the focus.
    void focus();

    Window& window() const { return window_; }
    QWidget& widget() const { return *widget_; }
    const QString& name() const { return name_; }
    /// Without the mark of its access key.
    const QString& prompt() const { return prompt_; }
    /// The field of the form's row that it edits; null for any other variable.
    const Field* field() const { return field_; }
    Value value() const { return binding_.get(); }
    /// Sets the variable, converting the value to its type.
    void setValue(const Value& value);
    bool contains(const QWidget* widget) const;
    bool isEnabled() const;
    bool isMissing() const;
    /// What says that the control is missing, and where it lies, while it lies on a tab that is not in
    /// front; empty when the clerk sees it, since the focus then shows it.
    QString missingText() const;
    /// While it is accepted: whether the value was chosen with the control's own button rather than typed.
    bool wasPicked() const { return picked_; }

protected:
    Control(Window& window, QWidget* widget, Binding binding = {});

    /// Subclasses call this when the user changes what is shown, and `acceptNow` when that is a whole choice.
    void edited() { edited_ = unchecked_ = true; }
    /// `picked` says that the user chose the value with the control's own button.
    void acceptNow(bool picked = false);
    /// The value as the variable would hold it.
    Value fitted(const Value& value) const;

    virtual void show(const Value&) {}
    /// What is on screen; nothing when it makes no sense.
    virtual std::optional<Value> read() const { return std::nullopt; }
    /// Shows whatever does not come from the variable.
    virtual void update() {}
    virtual void takeFocus();

    // The window has opened, has been come back to, and is closing.
    virtual void open() {}
    virtual void revisit() {}
    virtual void close(IniChanges&) {}

    /// Holds the widget and what stands beside it.
    QHBoxLayout& line() const { return *line_; }

private:
    friend class InPlaceBrowse;
    friend class Panel;
    friend class Window;

    void refresh();
    /// Moves what the user entered into the variable, unchecked. False when it makes no sense.
    bool store();
    /// Stores and checks. False, with the focus here, when the value is refused.
    Task<bool> accept(bool confirming);

    Window& window_;
    QWidget* widget_;
    QWidget* holder_;
    QHBoxLayout* line_;
    QLabel* label_ = nullptr;
    Binding binding_;
    const Field* field_ = nullptr;
    QString name_, prompt_;
    Predicate required_, enabled_, visible_;
    std::vector<std::pair<Action, bool>> checks_;
    bool edited_ = false;
    bool unchecked_ = false;
    bool picked_ = false;
};

} // namespace varenso
