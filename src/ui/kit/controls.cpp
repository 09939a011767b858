/*
 * Builds the widgets in which a window's values are shown and typed, and carries those values to
 * and from the variables bound to them. For a bound control, show() puts a value on the widget and
 * read() takes one back. The widget's signals report typing through edited(), and a finished
 * choice through acceptNow(). Displays and image views instead ask a function for their content in
 * update(). Buttons hand their action to the window, which runs it in its own turn. Pictures
 * decide the format, the width and the characters that a line takes.
 */
#include "ui/kit/controls.h"

#include "base/code_page.h"
#include "print/image_file.h"
#include "ui/kit/window.h"
#include "ui/memory/entry_history.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QValidator>

namespace varenso {
namespace {

/// Longer texts scroll in their entry.
constexpr int widestEntry = 50;

/// A text shown for reading keeps its width while the window has room, and gives some up, scrolling in its
/// line, where a large font would push the window beyond the screen.
class ShownText : public QLineEdit {
public:
    // The layout may shrink the line to half its width but not stretch it: a width of 400 can go
    // down to 200.
    explicit ShownText(int width) : width_{width} {
        setMinimumWidth(width / 2);
        setMaximumWidth(width);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // QLineEdit would suggest a width of its own, unrelated to the picture. The height still
    // follows font and style.
    QSize sizeHint() const override { return {width_, QLineEdit::sizeHint().height()}; }

private:
    int width_;
};

/// Keeps out the characters that the picture or the code page cannot take, and types a date's slashes.
class PictureValidator : public QValidator {
public:
    // The line edit owns its validator as a child, so nobody has to delete it.
    PictureValidator(const Picture& picture, QLineEdit* edit) : QValidator{edit}, picture_{picture} {}

    // Answers Acceptable or Invalid and nothing between, so a half-typed number or date passes
    // while a wrong character is refused at once. Whether the text makes a value is left to the
    // picture's parse() in Entry::read(). Both arguments are references: what is changed here
    // appears in the line.
    State validate(QString& text, int& cursor) const override {
        if (upperCase)
            text = text.toUpper();
        if (picture_.kind() == Picture::Kind::Text)
            return cp1252::canEncode(text) ? Acceptable : Invalid;
        // A pattern allows the marks of its own text and of a formatted zero; the other kinds
        // share one fixed set. Letters in these marks do not count, since the test below leaves
        // letters out.
        const QString marks = picture_.kind() == Picture::Kind::Pattern
                                  ? picture_.format(QString{"0"}) + picture_.text()
                                  : QString{".,-/:"};
        if (!std::ranges::all_of(text, [&](QChar c) {
                return c.isDigit() || c == u' ' || (!c.isLetter() && marks.contains(c));
            }))
            return Invalid;
        // Matches when a third digit has been typed where a day or month holds two. With "123" and
        // the cursor at 3, the slash goes in at 2, giving "12/3" and cursor 4; "12/345" becomes
        // "12/34/5". The cursor must stand at the end, so a correction in the middle gets no
        // slash.
        static const QRegularExpression pastAField{R"(^(\d{3}|\d{1,2}/\d{3})$)"};
        if (picture_.kind() == Picture::Kind::Date && cursor == text.size() &&
            pastAField.match(text).hasMatch())
            text.insert(cursor++ - 1, u'/');
        return Acceptable;
    }

    bool upperCase = false;

private:
    Picture picture_;
};

// Shows its number through the picture, if that is valid. Typed text is still turned into a number
// by QSpinBox itself.
class PicturedSpinBox : public QSpinBox {
public:
    explicit PicturedSpinBox(Picture picture) : picture_{std::move(picture)} {}

private:
    QString textFromValue(int number) const override {
        return picture_.isValid() ? picture_.show(number) : QSpinBox::textFromValue(number);
    }

    Picture picture_;
};

// The widget must be an editable combo box or a line edit. The cast is unchecked, and a combo box
// that is not editable has no line to return.
QLineEdit* lineOf(QWidget* widget) {
    auto* box = qobject_cast<QComboBox*>(widget);
    return box ? box->lineEdit() : static_cast<QLineEdit*>(widget);
}

// Becoming editable gives the box its line and a completer, so that comes before the completer is
// taken away. With NoInsert, typed text does not join the list when Enter is pressed.
QComboBox* editableBox(const QStringList& texts) {
    auto* box = new QComboBox;
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->addItems(texts);
    return box;
}

/// Looks like part of the window rather than something to type in.
void makeReadOnly(QWidget& widget) {
    // Set by property name because QLineEdit and QPlainTextEdit have no common base with a
    // setReadOnly(). Tab passes the widget by, yet a click still lets its text be selected and
    // copied.
    widget.setProperty("readOnly", true);
    widget.setFocusPolicy(Qt::ClickFocus);
}

// Equal text is left alone, so that a refresh does not disturb the cursor or the selection. New
// text is selected where the user is typing, and elsewhere shown from its beginning rather than
// scrolled to its end.
void setText(QLineEdit& edit, const QString& text) {
    if (edit.text() == text)
        return;
    edit.setText(text);
    if (edit.hasFocus())
        edit.selectAll();
    else
        edit.setCursorPosition(0);
}

} // namespace

// The type that the value holds decides first, and the field, which may be null, then refines the
// choice. A text without a field gets 40 characters.
Picture usualPicture(const Field* field, const Value& value) {
    if (std::holds_alternative<Date>(value))
        return pictures::date;
    if (std::holds_alternative<int>(value))
        return field && field->type.width == 1 ? Picture{"@n3"} : pictures::code;
    if (!std::holds_alternative<Decimal>(value))
        return QString{"@s%1"}.arg(field ? field->type.length() : 40);
    if (!field || field->type.length() == types::Money.length())
        return pictures::money;
    // A field of length 9 with 3 places gives "@n-12.`3", unless money has that same length and
    // was chosen above.
    return QString{"@n-%1.`%2"}.arg(field->type.length() + 3).arg(field->type.places);
}

// Counts in digit widths, with two to spare. A number 10 wide takes 12 digits, a text of 4 takes 4
// + 2 + 2 = 8, and a text of 60 is held to 50 and takes 50 + 3 + 2 = 55.
int widthFor(const Picture& picture, const QFontMetrics& metrics) {
    const int digit = metrics.horizontalAdvance(u'0');
    const int characters = std::min(picture.width(), widestEntry);
    // A short text may be all wide capitals; a long one averages out.
    const int capitals = picture.kind() == Picture::Kind::Text ? std::min(characters, 6) / 2 : 0;
    return (characters + capitals + 2) * digit;
}

Qt::Alignment alignmentFor(const Picture& picture) {
    return (picture.kind() == Picture::Kind::Number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// The width is worked out from picture_, which the other constructor has settled by now; the
// parameter has been moved from and may have been invalid anyway.
Entry::Entry(Window& window, Binding binding, Picture picture)
    : Entry{window, new QLineEdit, std::move(binding), std::move(picture)} {
    edit_->setFixedWidth(widthFor(picture_, window.widget().fontMetrics()));
}

// The usual picture needs field() and value(), which the base class can answer because it is
// constructed before the members.
Entry::Entry(Window& window, QWidget* widget, Binding binding, Picture picture)
    : Control{window, widget, std::move(binding)},
      edit_{lineOf(widget)},
      picture_{picture.isValid() ? std::move(picture) : usualPicture(field(), value())} {
    edit_->setAlignment(alignmentFor(picture_));
    edit_->setValidator(new PictureValidator{picture_, edit_});
    if (picture_.kind() == Picture::Kind::Text)
        edit_->setMaxLength(picture_.width());
    // textEdited comes from the user's typing and not from setText(), so show() does not mark the
    // entry as edited.
    QObject::connect(edit_, &QLineEdit::textEdited, &window.context(), [this] { edited(); });
}

// Just sets a flag that open() looks at, so it has an effect only when called before then.
Entry& Entry::remembered() {
    remembered_ = true;
    return *this;
}

Entry& Entry::password() {
    edit_->setEchoMode(QLineEdit::Password);
    return *this;
}

// A line edit uses one validator at a time, so this one takes the place of the constructor's and
// must make the same checks.
Entry& Entry::upperCase() {
    auto* validator = new PictureValidator{picture_, edit_};
    validator->upperCase = true;
    edit_->setValidator(validator);
    return *this;
}

// Keeps the two spare digits of widthFor(): width(8) gives ten. It sizes the whole widget, which
// for a combo includes its arrow.
Entry& Entry::width(int characters) {
    widget().setFixedWidth((characters + 2) * window().widget().fontMetrics().horizontalAdvance(u'0'));
    return *this;
}

// side_ holds the button for sideTip() and withoutSideButton(); a second call would make them act
// on the newer one.
Entry& Entry::sideButton(Action action, const QString& tip, const char* iconName) {
    auto* button = side_ = new QToolButton;
    button->setText("...");
    if (iconName)
        button->setIcon(icon(iconName));
    button->setToolTip(tip);
    // A click leaves the focus where it was, so pressing the button does not by itself leave an
    // entry.
    button->setFocusPolicy(Qt::NoFocus);
    line().addWidget(button);

    // The typed text is stored first, so that the action sees it, and `before` is taken after
    // that, so that only the action's own change counts. An action that throws skips the rest, and
    // nothing is accepted.
    const Action press = [this, action = std::move(action)]() -> Task<> {
        window().storeEntries();
        focus();
        const Value before = value();
        co_await action.run();
        if (value() != before) {
            // The action may have written the variable behind the control's back, so control and
            // line are brought up to date before the value is accepted.
            setValue(value());
            show(value());
            acceptNow(true);
        }
    };
    QObject::connect(button, &QToolButton::clicked, &window().context(),
                     [this, press] { window().post(press); });
    // Alt+Down works while this entry has the focus and its button is visible. It goes through
    // click(), so a disabled button ignores it.
    window().onKey(
        Qt::ALT | Qt::Key_Down, [button] { button->click(); },
        [this, button] { return widget().hasFocus() && button->isVisible(); });
    return *this;
}

Entry& Entry::sideTip(const QString& tip) {
    if (side_)
        side_->setToolTip(tip);
    return *this;
}

// Hidden rather than deleted, because the Alt+Down handler still holds the button and asks whether
// it is visible.
Entry& Entry::withoutSideButton() {
    if (side_)
        side_->hide();
    return *this;
}

// The button gets its copy of `choose` before the accept handler takes the original by move; the
// other way round it would get an empty action. A blank value is accepted without asking `exists`.
Entry& Entry::lookup(Predicate exists, Action choose) {
    sideButton(choose);
    onAccept([this, exists = std::move(exists), choose = std::move(choose)]() -> Task<> {
        if (!isBlank(value()) && !exists())
            co_await choose.run();
    });
    return *this;
}

// Searches the parent of the widget, and so finds buttons that did not come from sideButton() too.
// A button added afterwards is not hidden.
Entry& Entry::readOnly() {
    makeReadOnly(*edit_);
    for (QToolButton* button : widget().parentWidget()->findChildren<QToolButton*>())
        button->hide();
    return *this;
}

void Entry::show(const Value& value) {
    // An unfilled pattern shows nothing rather than its bare punctuation, and a combo more than it stores.
    const bool bare = picture_.kind() == Picture::Kind::Pattern && isBlank(value);
    // A text is compared as it would be stored. If a list offers 14 characters and the field holds
    // 10, the stored 10 equal the fitted line, and the longer text stays on screen.
    if (picture_.kind() != Picture::Kind::Text || fitted(edit_->text()) != value)
        setText(*edit_, bare ? QString{} : picture_.show(value));
}

// A password is taken as typed, without the picture. For the rest, parse() may find no value in
// the text, and the result is then empty.
std::optional<Value> Entry::read() const {
    return edit_->echoMode() == QLineEdit::Password ? Value{edit_->text()} : picture_.parse(edit_->text());
}

void Entry::open() {
    // A form's field and a cell's are known by now: a text takes no more than the field holds, so that
    // nothing typed is cut away unseen when it is saved.
    if (picture_.kind() == Picture::Kind::Text && field() && field()->type.isText())
        edit_->setMaxLength(std::min(picture_.width(), field()->type.length()));
    // The echo mode is looked at here and not in remembered(), so a password stays out of the
    // history whichever of the two was called first.
    if (remembered_ && edit_->echoMode() == QLineEdit::Normal)
        window().history().AddControl(*edit_, name(), picture_);
}

// Choosing from the list accepts at once, while typing goes through the line's textEdited as in a
// plain entry. `activated` comes from the user's choice, not from changes made by the program.
Combo::Combo(Window& window, Binding binding, const QStringList& texts)
    : Entry{window, editableBox(texts), std::move(binding), "@s60"} {
    QObject::connect(static_cast<QComboBox*>(&widget()), &QComboBox::activated, &window.context(),
                     [this] { acceptNow(); });
}

// The rows are added in the order of options_, and show() and read() use a row's number as an
// index into it. Sorting the box, or adding a row of its own, would pair texts with wrong values.
DropList::DropList(Window& window, Binding binding, Options options)
    : Control{window, new QComboBox, std::move(binding)},
      box_{static_cast<QComboBox*>(&widget())},
      options_{std::move(options)} {
    for (const Option& option : options_)
        box_->addItem(option.text);
    box_->setMaxVisibleItems(15);
    QObject::connect(box_, &QComboBox::activated, &window.context(), [this] { acceptNow(); });
}

// Options are compared as they would be stored, since the variable may hold a text cut to its
// field. The first match wins, and without one the box shows no choice.
void DropList::show(const Value& value) {
    const auto chosen =
        std::ranges::find_if(options_, [&](const Option& option) { return fitted(option.value) == value; });
    box_->setCurrentIndex(chosen == options_.end() ? -1 : static_cast<int>(chosen - options_.begin()));
}

// With no row chosen the variable's own value comes back, so a value missing from the list is not
// lost.
std::optional<Value> DropList::read() const {
    return box_->currentIndex() < 0 ? value() : options_[box_->currentIndex()].value;
}

RadioGroup::RadioGroup(Window& window, Binding binding, Options options, Qt::Orientation orientation)
    : Control{window, new QWidget, std::move(binding)},
      group_{new QButtonGroup{&widget()}},
      options_{std::move(options)} {
    auto* layout = new QBoxLayout{
        orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, &widget()};
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(orientation == Qt::Horizontal ? 12 : 4);
    for (const Option& option : options_) {
        auto* button = new QRadioButton{option.text};
        // The layout's count before the button is added serves as its id: 0, 1, 2 and so on, which
        // is also the option's index in options_.
        group_->addButton(button, layout->count());
        layout->addWidget(button);
    }
    QObject::connect(group_, &QButtonGroup::idClicked, &window.context(), [this] { acceptNow(); });
}

void RadioGroup::show(const Value& value) {
    // An exclusive group refuses to have none checked.
    group_->setExclusive(false);
    // Setting the state by program does not raise idClicked, so nothing is accepted here. A value
    // that fits no option leaves the group without a checked button.
    for (QAbstractButton* button : group_->buttons())
        button->setChecked(fitted(options_[group_->id(button)].value) == value);
    group_->setExclusive(true);
}

std::optional<Value> RadioGroup::read() const {
    return group_->checkedId() < 0 ? value() : options_[group_->checkedId()].value;
}

// The group's own widget is just a frame for the buttons, so the focus goes to the checked one.
// With none checked the id is -1, and max() makes it 0, the first button. There must be at least
// one option.
void RadioGroup::takeFocus() {
    group_->button(std::max(group_->checkedId(), 0))->setFocus(Qt::TabFocusReason);
}

CheckBox::CheckBox(Window& window, const QString& text, Binding binding, Value on, Value off)
    : Control{window, new QCheckBox{text}, std::move(binding)},
      box_{static_cast<QCheckBox*>(&widget())},
      on_{std::move(on)},
      off_{std::move(off)} {
    QObject::connect(box_, &QCheckBox::clicked, &window.context(), [this] { acceptNow(); });
}

// A value that is neither on_ nor off_ shows as unchecked, and read() would then give off_.
void CheckBox::show(const Value& value) {
    box_->setChecked(value == fitted(on_));
}

std::optional<Value> CheckBox::read() const {
    return box_->isChecked() ? on_ : off_;
}

// least_ keeps the true start of the range, because show() may lower the box's minimum beneath it.
Spin::Spin(Window& window, Binding binding, Range<int> range, Picture picture)
    : Control{window, new PicturedSpinBox{std::move(picture)}, std::move(binding)},
      box_{static_cast<QSpinBox*>(&widget())},
      least_{range.first} {
    box_->setRange(range.first, range.last);
    box_->setAlignment(Qt::AlignRight);
    QObject::connect(box_, &QSpinBox::valueChanged, &window.context(), [this] { acceptNow(); });
}

// With a range from 1 to 10 and a variable of 0, the minimum drops to min(0, 1) = 0, so that 0 can
// be shown. Once 5 is shown it returns to min(5, 1) = 1. The minimum changes before the value,
// which setValue() would otherwise clamp. Signals are blocked because valueChanged also fires for
// changes by program, and would accept them.
void Spin::show(const Value& value) {
    const QSignalBlocker byProgram{box_};
    const int number = std::get<int>(convertedLike(value, 0));
    if (const int least = std::min(number, least_); least != box_->minimum())
        box_->setMinimum(least);
    if (number != box_->value())
        box_->setValue(number);
}

std::optional<Value> Spin::read() const {
    return box_->value();
}

Memo::Memo(Window& window, Binding binding, int lines)
    : Control{window, new QPlainTextEdit, std::move(binding)},
      edit_{static_cast<QPlainTextEdit*>(&widget())} {
    const QFontMetrics metrics = window.widget().fontMetrics();
    // Tab goes on to the next control instead of being typed into the text.
    edit_->setTabChangesFocus(true);
    edit_->setMinimumSize(widthFor("@s30", metrics), lines * metrics.lineSpacing() + 12);
    edit_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Text that fits is reported as edited. Anything else is cut to the field and freed of
    // characters without a byte in the code page. setPlainText() then raises textChanged again,
    // and that inner call finds the text fitting and reports it.
    QObject::connect(edit_, &QPlainTextEdit::textChanged, &window.context(), [this] {
        const QString text = edit_->toPlainText();
        if (cp1252::canEncode(text) && (!field() || text.size() <= field()->type.length()))
            return edited();
        QApplication::beep();
        QString kept = toText(fitted(text));
        kept.removeIf([](QChar c) { return !cp1252::byteOf(c); });
        // The cursor goes back by as many characters as were dropped. If a refused character
        // follows "ab" in "abcd", the position is 3 and the sizes are 5 and 4, which gives 2. A
        // large cut could pass the start, hence the clamp.
        const auto position = edit_->textCursor().position() - (text.size() - kept.size());
        edit_->setPlainText(kept);
        QTextCursor cursor = edit_->textCursor();
        cursor.setPosition(static_cast<int>(std::clamp<qsizetype>(position, 0, kept.size())));
        edit_->setTextCursor(cursor);
    });
}

Memo& Memo::readOnly() {
    makeReadOnly(*edit_);
    return *this;
}

// Signals are blocked so that the handler does not take this for typing. Equal text is not set
// again, as that would lose the cursor and the undo steps.
void Memo::show(const Value& value) {
    const QSignalBlocker byProgram{edit_};
    if (edit_->toPlainText() != toText(value))
        edit_->setPlainText(toText(value));
}

std::optional<Value> Memo::read() const {
    return edit_->toPlainText();
}

// A text may shrink when room is short; other kinds get a fixed width. The line stays empty until
// the first update().
Display::Display(Window& window, std::function<Value()> compute, Picture picture)
    : Control{window, picture.kind() == Picture::Kind::Text
                          ? new ShownText{widthFor(picture, window.widget().fontMetrics())}
                          : new QLineEdit},
      edit_{static_cast<QLineEdit*>(&widget())},
      compute_{std::move(compute)},
      picture_{std::move(picture)} {
    makeReadOnly(*edit_);
    edit_->setAlignment(alignmentFor(picture_));
    if (picture_.kind() != Picture::Kind::Text)
        edit_->setFixedWidth(widthFor(picture_, window.widget().fontMetrics()));
}

Display& Display::bold() {
    // A fresh font carries just the weight set here, so family and size still come from the
    // surroundings.
    QFont font;
    font.setBold(true);
    edit_->setFont(font);
    return *this;
}

Display& Display::colour(std::function<QColor()> compute) {
    colour_ = std::move(compute);
    return *this;
}

void Display::update() {
    setText(*edit_, picture_.show(compute_()));
    if (colour_) {
        QPalette palette = edit_->palette();
        palette.setColor(QPalette::Text, colour_());
        edit_->setPalette(palette);
    }
}

class ImageView::Canvas : public QFrame {
public:
    static constexpr const char* unreadable = "Imagem ilegível ou não encontrada";

    explicit Canvas(QSize size) {
        setFrameShape(QFrame::StyledPanel);
        setMinimumSize(size);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    // Called at every update, so the same name must return early or the picture would be loaded
    // each time. A file replaced under the same name is therefore not read again. The accessible
    // name serves as the store for the file name.
    void setFile(const QString& name) {
        if (name == accessibleName())
            return;
        setAccessibleName(name);
        setAccessibleDescription({});
        image_.reset();
        scaled_ = {};
        asked_ = false;
        update();
    }

    // False before the first painting, as on a hidden tab, and false again after a failure, when
    // image_ holds a null picture.
    bool isWaiting() const { return asked_ && !image_; }

private:
    /// Asks for the file only now, so that photos on hidden tabs cost nothing, and paints it once it has
    /// come: a picture from the share may take seconds to draw, and the window goes on meanwhile.
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (accessibleName().isEmpty())
            return;
        if (!image_) {
            if (!asked_) {
                // Set before the request, so that repaints during the wait do not ask again.
                asked_ = true;
                loadImageLater(accessibleName(), this, [this, name = accessibleName()](const QImage& image) {
                    // The name may have changed during the loading; a late answer for the earlier
                    // file is dropped.
                    if (name != accessibleName())
                        return;
                    image_ = image;
                    setAccessibleDescription(image.isNull() ? unreadable : QString{});
                    update();
                });
            }
            return;
        }
        QPainter painter{this};
        const QRect room = contentsRect().adjusted(2, 2, -2, -2);
        if (image_->isNull()) {
            painter.setPen(palette().color(QPalette::PlaceholderText));
            painter.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, unreadable);
            return;
        }
        // A photo of 4000 by 3000 in a room of 400 by 200 becomes 266 by 200, and is then centred.
        // On a screen with a pixel ratio of 2 the kept copy has 532 by 400 pixels, so it stays
        // sharp. Small pictures are enlarged in the same way.
        QRect target{{}, image_->size().scaled(room.size(), Qt::KeepAspectRatio)};
        target.moveCenter(room.center());
        // A camera's photo takes a while to scale: it is scaled again only for another size.
        if (const QSize pixels = target.size() * devicePixelRatio(); scaled_.size() != pixels)
            scaled_ = image_->scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(target, scaled_);
    }

    // Empty until an answer has come, then either the picture or a null one, which stands for
    // failure.
    std::optional<QImage> image_;
    /// The picture as it was last painted.
    QImage scaled_;
    bool asked_ = false;
};

ImageView::ImageView(Window& window, std::function<QString()> fileName, QSize size)
    : Control{window, new Canvas{size}}, fileName_{std::move(fileName)} {}

void ImageView::update() {
    static_cast<Canvas&>(widget()).setFile(fileName_());
}

bool ImageView::isWaiting() const {
    return static_cast<const Canvas&>(widget()).isWaiting();
}

PushButton::PushButton(Window& window, const ButtonFace& face, Action action)
    : Control{window, new QPushButton{face.text}},
      button_{static_cast<QPushButton*>(&widget())},
      action_{std::move(action)} {
    if (face.iconName)
        button_->setIcon(icon(face.iconName));
    button_->setToolTip(face.tip);
    QObject::connect(button_, &QPushButton::clicked, &window.context(), [this] { press(); });
}

// Calls press() directly, since a disabled button would swallow a click. This is how a key can
// still reach the refusal.
PushButton& PushButton::key(QKeySequence key) {
    window().onKey(key, [this] { press(); });
    return *this;
}

PushButton& PushButton::skipped() {
    button_->setFocusPolicy(Qt::NoFocus);
    return *this;
}

PushButton& PushButton::unchecked() {
    checked_ = false;
    return skipped();
}

// `allowed` is copied into the condition before the member takes it by move. The condition joins
// both reasons for being disabled, and press() tells them apart through isRefused().
PushButton& PushButton::allowedWhile(Predicate allowed, Action refusal, Predicate when) {
    enabledWhen([allowed, when = std::move(when)] { return allowed() && (!when || when()); });
    allowed_ = std::move(allowed);
    refusal_ = std::move(refusal);
    return *this;
}

// The tests are inside the action, so they are made when the window runs it and not when the
// button is pressed.
void PushButton::press() {
    const Action whileEnabled = [this]() -> Task<> {
        // Another operator may have logged in since the button was drawn, or while its action waits.
        if (allowed_)
            window().rereadRights();
        // Asked before isEnabled(), because a refused button is disabled as well and would
        // otherwise do nothing instead of running the refusal.
        if (isRefused())
            co_await refusal_.run();
        else if (isEnabled())
            co_await (allowed_ ? window().actUnder(allowed_, action_) : action_.run());
    };
    if (checked_)
        window().perform(whileEnabled);
    else
        window().post(whileEnabled);
}

} // namespace varenso
