#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace varenso {

struct Topic {
    QString name;
    QString title;
    QString html;
    /// Those to which it shows the way.
    QStringList commands;
};

/// The topics of "Ajuda/guia.html", each of which begins at an `<h1 id="name">`. An `<h1 id="name"
/// data-windows="Procedure ...">` also names windows that are not in the menu. In the file, "{{Command}}"
/// stands for the way through the menu and "{{#CAMPOS#}}" for the contracts' placeholders, so that neither
/// can fall behind the program. Throws `Error` when there is nothing to read.
std::vector<Topic> readGuide();

} // namespace varenso
