#pragma once

#include "ui/kit/panel.h"

#include <QPushButton>

namespace varenso {

/// One of a column of wide buttons, each of which is a choice.
inline PushButton& choiceButton(Panel& panel, const ButtonFace& face, const QString& name, Action action) {
    constexpr int characters = 48;
    PushButton& choice = panel.button(face, std::move(action));
    choice.named(name);
    const QFontMetrics metrics = choice.widget().fontMetrics();
    choice.widget().setMinimumSize(characters * metrics.horizontalAdvance(u'0'), 2 * metrics.height() + 4);
    return choice;
}

} // namespace varenso
