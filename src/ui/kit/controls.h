#pragma once

#include "ui/kit/control.h"

#include <QColor>
#include <QKeySequence>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace varenso {

/// The picture that suits a field, or a variable of this value's type, when none is given.
Picture usualPicture(const Field* field, const Value& value);
/// The room that a picture's text needs on screen.
int widthFor(const Picture& picture, const QFontMetrics& metrics);
Qt::Alignment alignmentFor(const Picture& picture);

/// A line to type in, through a picture.
class Entry : public Control {
public:
    Entry(Window& window, Binding binding, Picture picture);

    /// Offers what was typed here before.
    Entry& remembered();
    /// Hidden as it is typed, and never remembered.
    Entry& password();
    Entry& upperCase();
    /// Shown narrower or wider than its picture.
    Entry& width(int characters);
    /// A small button beside the entry, also pressed by Alt+Down: "..." unless it has an icon. Its action
    /// sees what was typed, unchecked, and sets the variable; if it did, the entry is accepted.
    Entry& sideButton(Action action, const QString& tip = {}, const char* iconName = nullptr);
    /// Gives the small button beside it, such as a date's calendar, a tip of the window's own.
    Entry& sideTip(const QString& tip);
    /// Takes away the small button that the picture brought, such as a date's calendar.
    Entry& withoutSideButton();
    /// When the entry is accepted, is not blank and `exists` fails, `choose` opens a lookup that sets the
    /// variable, or throws `Cancelled`. A "..." button opens it too.
    Entry& lookup(Predicate exists, Action choose);
    Entry& readOnly() override;

    QLineEdit& edit() const { return *edit_; }
    const Picture& picture() const { return picture_; }

protected:
    /// For a control that has its line inside a larger widget.
    Entry(Window& window, QWidget* widget, Binding binding, Picture picture);

    void show(const Value& value) override;
    std::optional<Value> read() const override;
    void open() override;

private:
    QLineEdit* edit_;
    QToolButton* side_ = nullptr;
    Picture picture_;
    bool remembered_ = false;
};

/// An entry that also offers a list of texts.
class Combo : public Entry {
public:
    Combo(Window& window, Binding binding, const QStringList& texts);
};

/// One of the things to choose from. Without a value it stores its text, cut to the field's width.
struct Option {
    Option(const char* text) : Option{QString{text}} {}
    Option(QString text) : text{text}, value{std::move(text)} {}
    Option(QString text, Value value) : text{std::move(text)}, value{std::move(value)} {}
    template <std::size_t N>
    Option(QString text, const char (&value)[N]) : Option{std::move(text), Value{QString{value}}} {}

    QString text;
    Value value;
};
using Options = std::vector<Option>;

class DropList : public Control {
public:
    DropList(Window& window, Binding binding, Options options);

private:
    void show(const Value& value) override;
    std::optional<Value> read() const override;

    QComboBox* box_;
    Options options_;
};

class RadioGroup : public Control {
public:
    RadioGroup(Window& window, Binding binding, Options options, Qt::Orientation orientation);

private:
    void show(const Value& value) override;
    std::optional<Value> read() const override;
    void takeFocus() override;

    QButtonGroup* group_;
    Options options_;
};

class CheckBox : public Control {
public:
    CheckBox(Window& window, const QString& text, Binding binding, Value on, Value off);

private:
    void show(const Value& value) override;
    std::optional<Value> read() const override;

    QCheckBox* box_;
    Value on_, off_;
};

/// A variable that starts below the range is shown as it is, until a number is chosen.
class Spin : public Control {
public:
    Spin(Window& window, Binding binding, Range<int> range, Picture picture);

private:
    void show(const Value& value) override;
    std::optional<Value> read() const override;

    QSpinBox* box_;
    int least_;
};

/// Several lines of text.
class Memo : public Control {
public:
    Memo(Window& window, Binding binding, int lines);

    Memo& readOnly() override;

private:
    void show(const Value& value) override;
    std::optional<Value> read() const override;

    QPlainTextEdit* edit_;
};

/// A value that is worked out again after every action, and cannot be typed in.
class Display : public Control {
public:
    Display(Window& window, std::function<Value()> compute, Picture picture);

    Display& bold();
    Display& colour(std::function<QColor()> compute);

private:
    void update() override;

    QLineEdit* edit_;
    std::function<Value()> compute_;
    std::function<QColor()> colour_;
    Picture picture_;
};

/// A picture file, fitted to the room that it has. One that gives no picture says so, in its words and in its
/// accessible description.
class ImageView : public Control {
public:
    /// A blank name shows nothing; a bare name lies in the program folder.
    ImageView(Window& window, std::function<QString()> fileName, QSize size);

    /// The picture is being drawn, and shows nothing yet.
    bool isWaiting() const;

private:
    class Canvas;
    void update() override;

    std::function<QString()> fileName_;
};

struct ButtonFace {
    QString text;
    const char* iconName = nullptr;
    QString tip;
};

class PushButton : public Control {
public:
    PushButton(Window& window, const ButtonFace& face, Action action);

    PushButton& key(QKeySequence key);
    /// Left out by the Tab key.
    PushButton& skipped();
    /// Acts without first checking the entry that is being typed in, as "Cancela" must.
    PushButton& unchecked();
    /// Off while `allowed` fails, and otherwise while `when` does. A press meanwhile, by its key, runs
    /// `refusal` instead. While its action runs, whatever checks the moment of writing asks `allowed` again.
    PushButton& allowedWhile(Predicate allowed, Action refusal, Predicate when = {});

    /// Does nothing while the button is disabled.
    void press();
    QPushButton& button() const { return *button_; }
    /// Whether it is off for want of a right, rather than for want of something to act on.
    bool isRefused() const { return allowed_ && !allowed_(); }
    bool isGuarded() const { return static_cast<bool>(allowed_); }

private:
    QPushButton* button_;
    Action action_;
    Predicate allowed_;
    Action refusal_;
    bool checked_ = true;
};

/// The buttons that many windows have.
namespace faces {
inline const ButtonFace yes{"&Sim", "dialog-ok-apply", "Confirma a ação"};
inline const ButtonFace no{"&Não", "dialog-cancel", "Cancela a ação"};
inline const ButtonFace ok{"OK", "dialog-ok-apply", "Grava e Fecha a Tela"};
inline const ButtonFace cancel{"&Cancela", "dialog-cancel", "Cancela Esta Operação"};
inline const ButtonFace help{"&Ajuda", "help-contents", "Ajuda desta Tela"};
inline const ButtonFace select{"&Este", "dialog-ok-apply", "Seleciona o Item Iluminado"};
inline const ButtonFace insert{"F2 Inclui", "list-add", "Inclui Informações"};
inline const ButtonFace change{"F4 Altera", "document-edit", "Altera Informações"};
inline const ButtonFace remove{"F6 Exclui", "edit-delete", "Exclui Informações"};
inline const ButtonFace close{"&Saída", "application-exit", "Fecha Esta Tela"};
} // namespace faces

} // namespace varenso
