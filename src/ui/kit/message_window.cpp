/*
 * Puts messages on screen as coroutines and turns the pressed button into the answer the caller
 * awaits. The public functions fill a `Box`; the two `MessageWindow` forms hand it to
 * `showAndCount`, which prepares the text, sounds, shows the box, checks who answered and counts
 * the answer. `stop`, `halt` and their hook handlers go straight to `show`, so they neither sound
 * nor count, and a failure while counting can be reported without starting another count. Inside,
 * an answer is an index into `Box::captions`, or -1 when no button was pressed. The program is
 * ended by throwing `Halted`, and a refused answer throws `Cancelled`.
 */
#include "ui/kit/message_window.h"

#include "base/code_page.h"
#include "base/progress.h"
#include "base/version.h"
#include "core/tables/support.h"
#include "core/warnings.h"
#include "ui/kit/window.h"

#include <QApplication>
#include <QStyle>
#include <QTimer>

using namespace std::chrono_literals;

namespace varenso {
namespace {

// The text is cut to this length before each "|" becomes two characters, so the prepared text may
// be slightly longer.
constexpr int longestText = 1500;
constexpr int widestLine = 78;

// An enumerator added to `Button` needs a case here, since the end of the function is declared
// unreachable.
QString captionOf(Button button) {
    switch (button) {
    case Button::Ok: return "&Ok";
    case Button::Yes: return "&Sim";
    case Button::No: return "&Não";
    case Button::Abort: return "A&bortar";
    case Button::Retry: return "&Tentar de novo";
    case Button::Ignore: return "&Ignorar";
    case Button::Cancel: return "&Cancelar";
    case Button::Help: return "&Ajuda";
    }
    Q_UNREACHABLE();
}

/// What a screen reader says of the picture.
QString nameOf(Icon kind) {
    // Indexed by the numeric value of `Icon`, so the order must match the enumeration, here and in
    // `pictureOf`. A value past the end makes `at` throw.
    constexpr std::array names{"", "Informação", "Pergunta", "Atenção", "Parar"};
    return names.at(static_cast<std::size_t>(kind));
}

QPixmap pictureOf(Icon kind) {
    constexpr std::array names{"", "dialog-information", "dialog-question", "dialog-warning", "dialog-error"};
    return icon(names.at(static_cast<std::size_t>(kind))).pixmap(40, 40);
}

/// Takes a leading "@C@", "@R@" or "@B@" off the text and into the style, and breaks the lines. Where the
/// caller's alignment and the text's differ, right wins over centred, and either over left.
QString prepared(QString text, MessageStyle& style) {
    // "@C@Total|10" is centred and becomes "Total", a line break and "10". Any character between
    // the two signs is taken off, even one that sets no style. The prefix can add bold but not
    // remove it.
    if (text.size() >= 3 && text[0] == u'@' && text[2] == u'@') {
        const QChar format = text[1].toUpper();
        style.bold |= format == u'B';
        const bool right = format == u'R' || style.alignment.testFlag(Qt::AlignRight);
        const bool centred = format == u'C' || style.alignment.testFlag(Qt::AlignHCenter);
        style.alignment = right ? Qt::AlignRight : centred ? Qt::AlignHCenter : style.alignment;
        text.remove(0, 3);
    }
    return text.left(longestText).replace(u'|', "\r\n");
}

/// Counts one more answer to a text. All operators share the counts.
void count(Store& store, const QString& text) {
    // The search, the choice of a new number and both writes stand in one transaction.
    Transaction transaction{store, 100ms};
    // Both the search and the insert use the text as code page 1252 carries it, cut to the field's
    // length, so that the same message finds its record the next time. Texts that differ only
    // beyond that length share one count.
    const QString key = cp1252::decode(cp1252::encode(text.left(NMF::message.type.length())));
    auto known = store.find(NMF::xmessage, key);
    if (!known) {
        // The next number follows the highest in use: after 41 comes 42. With no messages yet, a
        // default record supplies the number to count from.
        const int highest = store.select(NMF::xmessageid).last().value_or(MessageText{}).messageid;
        known = store.insert(MessageText{.messageid = highest + 1, .message = key});
    }
    if (auto counted = store.find(NMC::xuserid_messageid, 0, known->messageid))
        store.set(*counted, NMC::ranking, counted->ranking + 1);
    else
        store.insert(MessageControl{.messageid = known->messageid, .ranking = 1});
    transaction.commit();
}

/// Measured in the window's font, which the label takes on.
QLabel* textLabel(const QString& text, const MessageStyle& style, QFont windowFont) {
    // `prepared` breaks lines with "\r\n", of which the label needs only the "\n". The caller's
    // text keeps both, and that is the form which is counted.
    auto* label = new QLabel{QString{text}.remove(u'\r')};
    label->setObjectName("message");
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(style.alignment | Qt::AlignVCenter);
    // Only the weight is set on this fresh font, so family and size are still inherited from the
    // window once the label is inside it.
    QFont font;
    font.setBold(style.bold);
    label->setFont(font);
    windowFont.setBold(style.bold);
    // With an "n" 7 pixels wide the limit is 546 pixels. Wider texts wrap, and the minimum width
    // keeps the wrapped label from shrinking into a narrow column; shorter ones keep their natural
    // width.
    const int limit = widestLine * QFontMetrics{windowFont}.horizontalAdvance(u'n');
    if (label->sizeHint().width() > limit) {
        label->setWordWrap(true);
        label->setMinimumWidth(limit);
    }
    return label;
}

// What one box shows and how it may be answered. Callers fill it by position, so the order of the
// members matters. Both indexes count `captions` from 0.
struct Box {
    QString text;
    QString title;
    Icon icon;
    QStringList captions;
    int defaultIndex = 0;
    /// The button that Esc and the close box press; without one they do nothing.
    int cancelIndex = -1;
    MessageStyle style;
    /// When not zero, the box closes by itself after this long, and its answer is -1.
    std::chrono::seconds patience{};
    bool isCounted = true;
    bool leadsToWrite = true;
};

// Gives the index of the pressed button, or -1. The box is taken by value because the callbacks
// below refer to it, and to `answer`, while the coroutine is suspended in `run`.
Task<int> show(Activity& activity, Box box) {
    Window window{activity,
                  {.procedure = "MessageWindow",
                   .title = box.title.isEmpty() ? "Mensagem" : box.title,
                   .kind = WindowKind::Message,
                   .followsEnterAsTab = false,
                   .isProcedure = false,
                   .themed = false}};
    if (box.style.background.isValid())
        window.setBackground(box.style.background);

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout{row};
    layout->setContentsMargins(4, 6, 8, 6);
    layout->setSpacing(14);
    if (box.icon != Icon::None) {
        auto* picture = new QLabel;
        picture->setPixmap(pictureOf(box.icon));
        picture->setAccessibleName(nameOf(box.icon));
        layout->addWidget(picture);
    }
    layout->addWidget(textLabel(box.text, box.style, window.widget().font()), 1);
    window.add(row);

    int answer = -1;
    for (int index = 0; index < box.captions.size(); ++index) {
        // The index is captured by value, as the loop variable is gone when the button is pressed.
        // The answer is set before `finish` lets `run` end.
        PushButton& button = window.command({box.captions[index]}, [&, index] {
            answer = index;
            window.finish();
        });
        if (index == box.defaultIndex) {
            window.setDefault(button);
            window.startAt(button);
        }
    }
    // Throwing refuses the close and leaves the box open. Otherwise closing counts as pressing the
    // cancel button.
    window.onCloseRequest([&] {
        if (box.cancelIndex < 0)
            throw Cancelled{};
        answer = box.cancelIndex;
    });
    // Qt drops the timer's call if the context object is gone by then. `answer` is left at -1,
    // which tells a box that timed out from one that was answered.
    if (box.patience > 0s)
        QTimer::singleShot(box.patience, &window.context(), [&] { window.post([&] { window.finish(); }); });
    co_await window.run();
    co_return answer;
}

void sound(Activity& activity, Icon icon) {
    if (!activity.soundsMessages)
        return;
    QApplication::beep();
    if (const auto& sounded = activity.session().hooks.sounded)
        sounded(icon);
}

Task<int> showAndCount(Activity& activity, Box box) {
    sound(activity, box.icon);
    // Read once before the wait, so that the style and the count go by the same setting.
    const bool own = activity.session().ownMessages;
    // The plain box needs this too, to lose the prefix and gain its line breaks. Its style is
    // reset only afterwards, or the prefix could bring bold or an alignment back.
    box.text = prepared(box.text, box.style);
    if (!own)
        box.style = {.bold = false};
    const int asked = activity.session().user.number;
    const int answer = co_await show(activity, box);
    // Another operator logged in while the question waited, and the answer is his. What it leads to is
    // written only for whoever may write there now.
    const bool isQuestion = box.captions.size() > 1;
    // The right is looked up only when the operator has changed. Throwing before the count leaves
    // a refused answer uncounted.
    if (isQuestion && box.leadsToWrite && activity.session().user.number != asked &&
        !co_await allowedToWrite(activity))
        throw Cancelled{};

    if (own && box.isCounted && answer >= 0 && activity.session().data) {
        // A count is not worth waiting for another workstation.
        const auto error = co_await failureOf([&] { count(activity.store(), box.text); });
        // Whoever chooses to ignore this message still gets his answer returned below; aborting
        // throws `Halted` instead.
        if (error && error->fault() != Fault::Locked)
            co_await stop(activity, "Erro durante o ADD() ao arquivo de Mensagens: " + error->text());
    }
    co_return answer;
}

} // namespace

// Sorting fixes the order on screen whatever order the caller gave, and must come before the loop:
// the answer's index is looked up in this same sorted list. A default button that is not in the
// list leaves the first one as default.
Task<Button> MessageWindow(Activity& activity, Message message, MessageStyle style) {
    std::ranges::sort(message.buttons);
    Box box{message.text, message.title, message.icon, {}, 0, -1, style};
    box.leadsToWrite = message.leadsToWrite;
    for (const Button button : message.buttons) {
        if (button == message.defaultButton)
            box.defaultIndex = static_cast<int>(box.captions.size());
        if (button == Button::Cancel)
            box.cancelIndex = static_cast<int>(box.captions.size());
        box.captions << captionOf(button);
    }
    // This form sets no patience, so no timer can end the box with -1, on which `at` would throw.
    const Button answer = message.buttons.at(co_await showAndCount(activity, box));
    // Any answer but Yes ends the program, a lone Ok included; `halt` throws, so the answer is
    // then not returned.
    if (!message.haltText.isEmpty() && answer != Button::Yes)
        co_await halt(activity, message.haltText);
    co_return answer;
}

// Callers count from 1 and the box from 0: a default of 2 becomes index 1, and the answer is
// raised by one again on return. No caption is tied to Esc here, so it does nothing.
Task<int> MessageWindow(Activity& activity, Message message, QStringList captions, int defaultCaption) {
    Box box{message.text, message.title, message.icon, captions, defaultCaption - 1};
    box.leadsToWrite = message.leadsToWrite;
    // Left empty when there are several captions, so that neither special case below applies to
    // them.
    const QString only = captions.size() == 1 ? captions.front() : QString{};
    if (only.startsWith("Mensagem", Qt::CaseInsensitive)) {
        box.captions = {"Ok"};
        box.isCounted = false;
    } else if (const QString goOn = "Continua"; only.startsWith(goOn, Qt::CaseInsensitive)) {
        box.captions = {goOn};
        // For "Continua 5" the part from position 9 is "5", so the box waits five seconds.
        // "Continua" alone leaves nothing to convert, which gives 0 and no timer.
        box.patience = std::chrono::seconds{only.mid(goOn.size() + 1).toInt()};
    }
    co_return 1 + co_await showAndCount(activity, box);
}

Task<> tell(Activity& activity, QString text, QString title, Icon icon) {
    co_await MessageWindow(activity, {.text = text, .title = title, .icon = icon});
}

Task<bool> confirm(Activity& activity, QString text, QString title, Button defaultButton) {
    const Message question{.text = text,
                           .title = title,
                           .icon = Icon::Question,
                           .buttons = {Button::Yes, Button::No},
                           .defaultButton = defaultButton};
    co_return co_await MessageWindow(activity, question) == Button::Yes;
}

// The task is passed on without being awaited here, which works because `MessageWindow` takes its
// message by value and so keeps it in its own frame.
Task<Button> warn(Activity& activity, int number, QString name, QString second) {
    return MessageWindow(activity, ShowFileError(number, name, second));
}

Task<> AccessRestricted(Activity& activity) {
    return tell(activity, "Você não tem permissão de acesso a esta função.", "Acesso Restrito", Icon::Stop);
}

// An `Error` is handed back with its own fault; other standard exceptions become a `System` fault.
// Anything else goes through to the caller, and `attempt` relies on `Cancelled` doing so.
Task<std::optional<Error>> failureOf(Action action) {
    try {
        co_await action.run();
    } catch (const Error& error) {
        co_return error;
    } catch (const std::exception& exception) {
        co_return Error{Fault::System, "Erro inesperado: " + QString::fromUtf8(exception.what())};
    }
    co_return std::nullopt;
}

// The error is kept outside the `try` and shown after it, since a handler may not contain
// `co_await`. A cancelled action shows nothing.
Task<bool> attempt(Activity& activity, Action action) {
    std::optional<Error> error;
    try {
        error = co_await failureOf(std::move(action));
    } catch (const Cancelled&) {
        co_return false;
    }
    if (error)
        co_await MessageWindow(activity, messageFor(*error));
    co_return !error;
}

Task<> stop(Activity& activity, QString text) {
    if (activity.session().ownStops)
        co_return co_await StopHookHandler(activity, std::move(text));
    // Ignore, at index 1, is the default, and Esc does nothing. The text skips `prepared`, so a
    // "|" stays as written.
    const Box box{std::move(text),
                  version::productTitle,
                  Icon::Stop,
                  {captionOf(Button::Abort), captionOf(Button::Ignore)},
                  1,
                  -1,
                  {.bold = false}};
    if (co_await show(activity, box) == 0)
        throw Halted{};
}

Task<> halt(Activity& activity, QString text) {
    // The handler throws `Halted` itself, so the plain box below is not shown as well.
    if (activity.session().ownHalts)
        co_await HaltHookHandler(activity, text);
    if (!text.isEmpty())
        co_await show(
            activity,
            {text, version::productTitle, Icon::Stop, {captionOf(Button::Ok)}, 0, -1, {.bold = false}});
    throw Halted{};
}

// Returns when the user ignores the message and throws `Halted` when he aborts, just as `stop`
// does.
Task<> StopHookHandler(Activity& activity, QString text) {
    const Box box{text.isEmpty() ? "Sair?" : text,
                  "Parar",
                  Icon::Stop,
                  {captionOf(Button::Abort), captionOf(Button::Ignore)},
                  1};
    if (co_await show(activity, box) == 0)
        throw Halted{};
}

Task<> HaltHookHandler(Activity& activity, QString text) {
    if (!text.isEmpty())
        co_await show(activity, {text, "Suspender", Icon::Stop, {captionOf(Button::Ok)}});
    throw Halted{};
}

} // namespace varenso
