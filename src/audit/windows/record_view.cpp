/*
 * Shows the contents of an audit row in a window that only reads. A row about a message is shown
 * as plain text; for other rows the record is compared with the one before it and listed field by
 * field, changed fields in red and the rest in dark blue. The list gives the window its current
 * field, which decides the colour of the highlight and whether the full text of a memo can be
 * opened.
 */
#include "audit/windows/record_view.h"

#include "audit/rules/history.h"
#include "audit/rules/inspect_record.h"
#include "ui/kit/message_window.h"
#include "ui/kit/window.h"

#include <QHeaderView>
#include <QTableWidget>

namespace varenso {
namespace {

QColor colourOf(const InspectedField& field) {
    return field.changed ? Qt::red : Qt::darkBlue;
}

// A row that holds no record gives an empty list, so the window opens with its titles and no
// lines.
std::vector<InspectedField> fieldsOf(Store& store, const AuditRow& row) {
    const AnyRow record = auditedRecord(row);
    if (!record)
        return {};
    return InspectRecord(*AuditTableSwitch(row.filename), *recordBefore(store, row), *record);
}

/// Opens wide enough for long contents, and gives up some of that width on a small screen.
class FieldTable : public QTableWidget {
public:
    FieldTable(int lines, int columns) : QTableWidget{lines, columns} {}

    // Qt's own hint for a table does not follow these contents, so the size worked out in
    // `arrange` is given instead.
    QSize sizeHint() const override { return preferred; }

    QSize preferred;
};

/// The fields in their colours, which the highlighted line has as its background.
class FieldList : public Control {
public:
    // The number of titles sets the number of columns. The base is built first and reads
    // `fields.size()`, and only afterwards are the fields moved into `fields_`; reading the size
    // after the move would give a table without lines.
    FieldList(Window& window, std::vector<InspectedField> fields, const QStringList& titles)
        : Control{window, new FieldTable{static_cast<int>(fields.size()), static_cast<int>(titles.size())}},
          table_{static_cast<FieldTable&>(widget())},
          fields_{std::move(fields)} {
        table_.setHorizontalHeaderLabels(titles);
        for (int line = 0; line < table_.rowCount(); ++line)
            fill(line, fields_[line]);
        arrange(window.widget().fontMetrics());
        // Selected before the signal is connected, so this first selection does not call the
        // handler.
        table_.setCurrentCell(0, 0);
        QObject::connect(&table_, &QTableWidget::currentCellChanged, &window.context(),
                         [&window] { window.post([] {}); });
    }

    // With no line selected this gives an empty field, which has no memo, so the command to show
    // one stays disabled.
    InspectedField current() const {
        return table_.currentRow() < 0 ? InspectedField{} : fields_[table_.currentRow()];
    }

private:
    // There are always three texts, but the loop stops at the table's columns, so the original is
    // left out when only two titles were given.
    void fill(int line, const InspectedField& field) {
        const QStringList texts{field.caption, field.current, field.original};
        for (int column = 0; column < table_.columnCount(); ++column) {
            auto* cell = new QTableWidgetItem{texts[column]};
            cell->setForeground(colourOf(field));
            cell->setBackground(Qt::white);
            // The caption in column 0 stays to the left even when the field is a number.
            if (column > 0 && field.isNumber)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_.setItem(line, column, cell);
        }
    }

    void arrange(const QFontMetrics& metrics) {
        table_.setSelectionBehavior(QTableView::SelectRows);
        table_.setSelectionMode(QTableView::SingleSelection);
        table_.setEditTriggers(QTableView::NoEditTriggers);
        table_.setTabKeyNavigation(false);
        table_.setWordWrap(false);
        table_.verticalHeader()->hide();
        table_.verticalHeader()->setMinimumSectionSize(1);
        table_.verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
        QHeaderView& header = *table_.horizontalHeader();
        header.setSectionsClickable(false);
        header.setHighlightSections(false);
        header.setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // This sets every column, so the line for column 0 must come after it. The captions then
        // take the width they need and the contents share the rest.
        header.setSectionResizeMode(QHeaderView::Stretch);
        header.setSectionResizeMode(0, QHeaderView::ResizeToContents);
        const int lineHeight = metrics.height() + 6;
        const int digit = metrics.horizontalAdvance(u'0');
        // Widths are counted in digits of the window's font. Three columns prefer 3 * 40 + 10 =
        // 130 digits and accept 70; two prefer 90 and accept 50. The heights are 20 lines and 8.
        table_.preferred = {(table_.columnCount() * 40 + 10) * digit, 20 * lineHeight};
        table_.setMinimumSize((table_.columnCount() * 20 + 10) * digit, 8 * lineHeight);
    }

    // A highlighted line is drawn in the palette's colours and not in its cells' own, so the
    // highlight has to take the current field's colour each time.
    void update() override {
        QPalette palette = table_.palette();
        palette.setColor(QPalette::Highlight, colourOf(current()));
        palette.setColor(QPalette::HighlightedText, Qt::white);
        table_.setPalette(palette);
    }

    FieldTable& table_;
    std::vector<InspectedField> fields_;
};

/// What is only being read is neither counted nor remembered as an answer.
Task<> showText(Activity& activity, QString text, QString title) {
    co_await MessageWindow(activity, {text, title}, QStringList{"Mensagem"});
}

} // namespace

// The row is taken by value, so it stays valid while the windows wait for the operator.
Task<> viewAuditedRecord(Activity& activity, AuditRow row) {
    if (isAboutMessage(row))
        co_return co_await showText(activity, answeredMessage(activity.store(), row), "Mensagem...");

    // Only a change has an earlier content to compare with, so other operations get neither the
    // third column nor the procedure and control names that go with it.
    const bool isChange = row.operation == AuditOperation::changed;
    QStringList titles{"Campo", "Conteúdo atual"};
    if (isChange)
        titles << "Original";
    auto fields = fieldsOf(activity.store(), row);

    Window window{activity,
                  {.procedure = isChange ? "FldListaCamposM" : "FldListaCamposD",
                   .title = "Conteúdo do registro",
                   .kind = WindowKind::Viewer,
                   .isProcedure = false}};
    FieldList& list = window.add(std::make_unique<FieldList>(window, std::move(fields), titles), {}, 1);
    list.named(isChange ? "?FLDCCM" : "?FLDCCD");
    window
        .command({"Exibir &Histórico", "view-list-text", "Mostra todo o texto da observação"},
                 [&] { return showText(activity, list.current().memo.value_or(""), list.current().caption); })
        .enabledWhen([&] { return list.current().memo.has_value(); });
    window.alignCommandsRight();
    window.closeCommand({"Fechar", faces::close.iconName, faces::close.tip});
    co_await window.run();
}

} // namespace varenso
