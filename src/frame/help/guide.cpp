/*
 * Reads the help guide from one HTML file and cuts it into topics at its main headings. Marks in
 * the text are replaced by the menu path of a command or by the list of contract placeholders, so
 * the guide follows the menu and the fields as the program defines them.
 */
#include "frame/help/guide.h"

#include "base/folders.h"
#include "base/text_file.h"
#include "frame/menu.h"
#include "registers/rules/campos_do_contrato.h"

namespace varenso {
namespace {

/// Empty for a command that is not in the menu.
QString wayTo(const QString& command) {
    QStringList steps;
    for (const MenuItem& item : mainMenu()) {
        // Cuts the path back to the item's parents: after "A › B › C", an item of depth 1 leaves
        // "A" and adds itself. The empty step of a separator is dropped likewise.
        steps.resize(item.depth);
        steps << QString{item.text}.remove(u'&').toHtmlEscaped();
        if (item.command && command == item.command)
            return "<span class=\"menu\">" + steps.join(" › ") + "</span>";
    }
    return {};
}

QString placeholderList() {
    QString html;
    for (const auto& [titulo, campos] : camposDosContratos()) {
        QStringList names;
        for (const Placeholder& campo : campos)
            names << campo.name;
        html += "<h3>" + titulo + "</h3><p><code>" + names.join("<br>") + "</code></p>";
    }
    return html;
}

void fillIn(Topic& topic) {
    static const QRegularExpression mark{R"(\{\{(\w+)\}\})"};
    // The search runs over this copy, as topic.html changes during the loop.
    const QString written = topic.html;
    for (const QRegularExpressionMatch& match : mark.globalMatch(written)) {
        // A mark that names no menu command stays in the text as written.
        if (const QString way = wayTo(match.captured(1)); !way.isEmpty()) {
            topic.commands << match.captured(1);
            topic.html.replace(match.captured(), way);
        }
    }
    if (const QString list = "{{#CAMPOS#}}"; topic.html.contains(list))
        topic.html.replace(list, placeholderList());
}

} // namespace

std::vector<Topic> readGuide() {
    // Captures the id, the optional window names and the title; the whole match runs from one
    // heading to just before the next, or to the end of the text.
    static const QRegularExpression topicForm{
        R"re(<h1 id="(\w+)"(?: data-windows="([\w ]*)")?>(.*?)</h1>.*?(?=<h1 |\z))re",
        QRegularExpression::DotMatchesEverythingOption};
    const QString path = programFile("Ajuda\\guia.html");
    // A missing file counts as an empty text and so ends in the same refusal as a file without
    // topics.
    const QString text = QFile::exists(path) ? decodeText(readWholeFile(path)) : QString{};
    std::vector<Topic> topics;
    for (const QRegularExpressionMatch& match : topicForm.globalMatch(text)) {
        Topic& topic = topics.emplace_back(match.captured(1), match.captured(3), match.captured());
        topic.commands = match.captured(2).split(u' ', Qt::SkipEmptyParts);
        fillIn(topic);
    }
    if (topics.empty())
        throw Error::refusal("Não foi possível ler o arquivo de ajuda:|" + path, "Ajuda");
    return topics;
}

} // namespace varenso
