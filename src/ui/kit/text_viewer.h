#pragma once

#include "print/document.h"
#include "ui/kit/window.h"

namespace varenso {

struct TextViewerSpec {
    WindowSpec window;
    /// A bare name lies in the program folder.
    QString fileName;
    /// Shown in place of a file's lines when there is no file name.
    QStringList lines;
    /// What the progress window says while a long file is read.
    QString loadingText;
    /// Whether that window also counts the bytes.
    bool showsBytes = false;
    /// Words below the list.
    QString note;
    /// The characters of a line that the list shows across. Longer lines scroll.
    int columns = 71;
    QString findCaption = "&Procura...";
    QString nextCaption = "Pró&ximo";
};

/// Shows the lines of a text file, or the lines given, to be searched and printed, until the user closes the
/// window.
Task<> viewTextFile(Activity& activity, TextViewerSpec spec);

/// What the viewer prints: the lines, without a heading.
Document pagesOfLines(const QStringList& lines, const QString& title);

} // namespace varenso
