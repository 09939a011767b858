#pragma once

#include "core/message.h"
#include "ui/kit/session.h"

#include <QColor>

namespace varenso {

struct MessageStyle {
    /// The program's own message window writes its text in bold; the platform's plain box does not.
    bool bold = true;
    QColor background;
    Qt::Alignment alignment = Qt::AlignLeft;
};

/// Shows a message and waits for the answer. A "|" in its text starts a new line. A message that ends the
/// program does not return. A question that may lead to a write, answered by an operator who logged in while
/// it waited and who may not write on behalf of its activity (`mayWriteNow`), is refused with
/// "AccessRestricted", and throws `Cancelled`.
Task<Button> MessageWindow(Activity& activity, Message message, MessageStyle style = {});

/// The same with buttons of the caller's own, counted from 1. A lone "Mensagem" is an "Ok" whose answer is
/// not counted, and a lone "Continua 5" gives 0 by itself after five seconds.
Task<int> MessageWindow(Activity& activity, Message message, QStringList captions, int defaultCaption = 1);

/// A message with only "Ok".
Task<> tell(Activity& activity, QString text, QString title = "Aviso", Icon icon = Icon::Exclamation);
/// A question with "Sim" and "Não".
Task<bool> confirm(Activity& activity, QString text, QString title, Button defaultButton = Button::Yes);
/// One of the numbered warnings.
Task<Button> warn(Activity& activity, int number, QString name = {}, QString second = {});

/// Tells the operator that a right is missing.
Task<> AccessRestricted(Activity& activity);

/// Runs an action and shows the error that it throws. False after an error, or when it was cancelled.
Task<bool> attempt(Activity& activity, Action action);
/// Runs an action and hands back the error that it throws, which cannot be shown from inside a `catch`.
Task<std::optional<Error>> failureOf(Action action);

/// Something is wrong that the user may choose to ignore; otherwise the program ends. Answered by
/// `StopHookHandler` while the program's own handler is installed, otherwise by the platform's plain box,
/// which offers the same choice.
Task<> stop(Activity& activity, QString text);
/// Ends the program, after showing the text if there is one: through `HaltHookHandler` while the program's
/// own handler is installed, otherwise in the platform's plain box. It does not return.
Task<> halt(Activity& activity, QString text);

/// The program's own handlers, in its message window and with captions of their own.
Task<> StopHookHandler(Activity& activity, QString text = {});
Task<> HaltHookHandler(Activity& activity, QString text = {});

} // namespace varenso
