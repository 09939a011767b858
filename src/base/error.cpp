/*
 * Builds errors, and copies of them that carry a numbered warning.
 */
#include "base/error.h"

namespace varenso {

// `what_` must read the member, as the parameter is already moved from, and `text_` must stay
// declared before it.
Error::Error(Fault fault, QString text) : fault_{fault}, text_{std::move(text)}, what_{text_.toStdString()} {}

Error Error::refusal(QString text, QString title, Icon icon) {
    Error error{Fault::Refused, std::move(text)};
    error.title_ = std::move(title);
    error.icon_ = icon;
    return error;
}

Error Error::as(int warning, QString name, QString second) const {
    Error error = *this;
    error.warning_ = {warning, std::move(name), std::move(second)};
    return error;
}

} // namespace varenso
