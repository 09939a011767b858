// The quick help that users write, with its tags.

#include "base/error.h"
#include "fuzz/target.h"
#include "ui/help/quick_help_markup.h"

#include <QTextDocument>

VARENSO_FUZZ_TARGET(quick_help) {
    using namespace varenso;
    QTextDocument document;
    try {
        markup::write(QString::fromUtf8(input), document);
    } catch (const Error&) {
        // A tag it does not know.
    }
    document.toHtml();
}
