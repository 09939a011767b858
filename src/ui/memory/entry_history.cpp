#include "ui/memory/entry_history.h"

#include "ui/memory/history_file.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>

#include <algorithm>

namespace varenso {
namespace {

constexpr int listRows = 6;

/// The list under an entry. As a pop-up it gets every key, and passes on those that are meant for the entry.
class CandidateList : public QListWidget {
public:
    explicit CandidateList(QLineEdit& entry) : QListWidget{&entry}, entry_{entry} {
        setWindowFlags(Qt::Popup);
        setFocusPolicy(Qt::NoFocus);
        setFocusProxy(&entry);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(this, &QListWidget::itemDoubleClicked, this, [this] { choose(); });
    }

    void offer(const QStringList& lines) {
        clear();
        addItems(lines);
        setFont(entry_.font());
        resize(entry_.width(), std::min(listRows, count() + 1) * sizeHintForRow(0) + 4);
        QPoint corner = entry_.mapToGlobal(QPoint{0, entry_.height() + 2});
        if (corner.y() + height() > entry_.screen()->availableGeometry().bottom())
            corner = entry_.mapToGlobal(QPoint{0, -height() - 2});
        move(corner);
        show();
    }

    std::function<void(const QString&)> onChosen;
    std::function<void(const QString&)> onDeleted;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            takeKey(static_cast<QKeyEvent&>(*event));
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress &&
            !rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            hide();
        return QListWidget::event(event);
    }

private:
    void takeKey(QKeyEvent& key) {
        const bool inList = !selectedItems().isEmpty();
        if (key.key() == Qt::Key_Escape)
            hide();
        else if (inList)
            takeKeyInList(key);
        else if (key.key() == Qt::Key_Down)
            setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        else if (key.key() != Qt::Key_Up)
            passToEntry(key);
    }

    void takeKeyInList(QKeyEvent& key) {
        switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: choose(); break;
        case Qt::Key_Delete: deleteLine(); break;
        case Qt::Key_Left:
        case Qt::Key_Right: backToEntry(); break;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End: keyPressEvent(&key); break;
        default: passToEntry(key);
        }
    }

    /// Typing keeps the list up. Any other key closes it first, so that the window acts on that key.
    void passToEntry(QKeyEvent& key) {
        const bool isModifier = key.key() >= Qt::Key_Shift && key.key() <= Qt::Key_CapsLock;
        if (!isModifier && (key.text().isEmpty() || !key.text().front().isPrint()))
            hide();
        QApplication::sendEvent(&entry_, &key);
    }

    /// The list stays up while the clerk types on.
    void backToEntry() {
        clearSelection();
        entry_.end(false);
    }

    void choose() {
        hide();
        onChosen(currentItem()->text());
    }

    void deleteLine() {
        onDeleted(currentItem()->text());
        delete currentItem();
        if (count() == 0)
            hide();
        else
            currentItem()->setSelected(true);
    }

    QLineEdit& entry_;
};

} // namespace

class EntryHistory::Control : public QObject {
public:
    Control(QLineEdit& entry, QString section, QString name, Picture picture)
        : entry_{&entry}, section_{std::move(section)}, name_{std::move(name)}, picture_{std::move(picture)} {
        entry.installEventFilter(this);
        connect(&entry, &QLineEdit::textEdited, this, [this] { takeEdit(); });
    }
    ~Control() override { delete list_; }

    bool is(const QLineEdit& entry, const QString& name) const { return entry_ == &entry || name_ == name; }

    /// A line is kept in the form in which it can be typed again.
    std::optional<history_file::Line> lineToSave() const {
        if (!touched_ || !isRecordable())
            return {};
        const std::optional<Value> value = picture_.parse(entry_->text());
        if (!value || isBlank(*value))
            return {};
        return line(picture_.kind() == Picture::Kind::Pattern ? toText(*value) : entry_->text().trimmed());
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->keyCombination() == (Qt::ALT | Qt::Key_Delete))
                return forgetCompletion();
            if (const int by = stepOf(*key); by != 0 && stepping_)
                return step(by);
            if (!isModifier(*key))
                stopStepping();
        }
            [[fallthrough]];
        case QEvent::InputMethod:
            typedLength_ = entry_->hasSelectedText() ? entry_->selectionStart() : entry_->text().size();
            return false;
        case QEvent::FocusIn: typedLength_ = 0; [[fallthrough]];
        case QEvent::FocusOut:
            stopStepping();
            // The clerk has not left the entry while its list is up.
            return list_ && static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
        case QEvent::MouseButtonPress: stopStepping(); return false;
        case QEvent::Hide: hideList(); return false;
        default: return false;
        }
    }

private:
    history_file::Line line(const QString& text) const { return {section_, name_, text}; }
    bool isRecordable() const { return entry_ && entry_->echoMode() == QLineEdit::Normal; }

    void takeEdit() {
        touched_ = true;
        if (writing_ || !isRecordable())
            return;
        stopStepping();
        const QString typed = entry_->text();
        const bool grewAtEnd = typed.size() > typedLength_ && entry_->cursorPosition() == typed.size() &&
                               !entry_->hasSelectedText();
        const QStringList found = grewAtEnd ? history_file::candidates(line(typed)) : QStringList{};
        if (found.size() > 1)
            return list().offer(found);
        hideList();
        if (found.size() == 1)
            complete(found.front());
    }

    void complete(const QString& text) {
        typed_ = entry_->text();
        write(text.sliced(typed_.size()));
        entry_->setSelection(static_cast<int>(entry_->text().size()),
                             static_cast<int>(typed_.size() - entry_->text().size()));
        completion_ = text;
        stepping_ = true;
        entry_->setProperty(completingProperty, true);
    }

    void stopStepping() {
        if (!std::exchange(stepping_, false))
            return;
        completion_.clear();
        if (entry_)
            entry_->setProperty(completingProperty, false);
    }

    static bool isModifier(const QKeyEvent& key) {
        return key.key() >= Qt::Key_Shift && key.key() <= Qt::Key_CapsLock;
    }

    /// Up and Down, with Shift or without, step through the lines that begin as the typed part does.
    static int stepOf(const QKeyEvent& key) {
        if ((key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier)
            return 0;
        return key.key() == Qt::Key_Down ? 1 : key.key() == Qt::Key_Up ? -1 : 0;
    }

    /// The typed part itself is one of them when it was stored, so that Up from the only completion
    /// takes it back. Past the first or the last of them the completion stays as it is.
    bool step(int by) {
        const QStringList found = history_file::candidates(line(typed_), true);
        const auto at = found.indexOf(completion_);
        if (at >= 0 && at + by >= 0 && at + by < found.size()) {
            entry_->setSelection(static_cast<int>(typed_.size()),
                                 static_cast<int>(entry_->text().size() - typed_.size()));
            write({});
            complete(found[at + by]);
        }
        return true;
    }

    bool forgetCompletion() {
        if (!stepping_ || !entry_->hasSelectedText())
            return false;
        history_file::remove(line(completion_));
        stopStepping();
        write({});
        return true;
    }

    /// Replaces the selection, as typing would.
    void write(const QString& text) {
        const QScopedValueRollback writing{writing_, true};
        entry_->insert(text);
    }

    CandidateList& list() {
        if (!list_) {
            auto* list = new CandidateList{*entry_};
            list->onDeleted = [this](const QString& text) { history_file::remove(line(text)); };
            list->onChosen = [this](const QString& text) {
                entry_->selectAll();
                write(text);
            };
            list_ = list;
        }
        return static_cast<CandidateList&>(*list_);
    }

    void hideList() {
        if (list_)
            list_->hide();
    }

    QPointer<QLineEdit> entry_;
    /// Held as a plain widget: the entry hears of the list while the list is being destroyed.
    QPointer<QWidget> list_;
    QString section_;
    QString name_;
    Picture picture_;
    QString completion_;
    /// What the clerk typed of the completion shown.
    QString typed_;
    /// Up and Down step through the lines that go on from `typed_`.
    bool stepping_ = false;
    /// The text's length before the key in hand, not counting a selection that the key replaces.
    qsizetype typedLength_ = 0;
    bool touched_ = false;
    bool writing_ = false;
};

EntryHistory::EntryHistory(QString section) : section_{std::move(section)} {}

EntryHistory::~EntryHistory() = default;

void EntryHistory::AddControl(QLineEdit& entry, QString name, Picture picture) {
    const bool known =
        std::ranges::any_of(controls_, [&](const auto& other) { return other->is(entry, name); });
    if (!known && !name.trimmed().isEmpty() && entry.echoMode() == QLineEdit::Normal)
        controls_.push_back(std::make_unique<Control>(entry, section_, std::move(name), std::move(picture)));
}

void EntryHistory::save() {
    std::vector<history_file::Line> lines;
    for (const auto& control : controls_)
        if (const auto line = control->lineToSave())
            lines.push_back(*line);
    history_file::add(lines);
}

} // namespace varenso
