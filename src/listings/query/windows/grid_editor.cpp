/*
 * Shows a query grid as a scrolling sheet of headings, mode buttons and criteria, and writes the
 * user's changes back into it. rebuild() makes the widgets from the grid's size, and update() then
 * copies the grid's values into them. Clicks and typing pass through edit(), which changes the
 * grid, tells the owner and posts an empty action so that the window refreshes. Positions are
 * worked out from the number of headings, so a grid that gains or loses columns or rows needs
 * rebuild() before the next update().
 */
#include "listings/query/windows/grid_editor.h"

#include "listings/query/windows/mode_faces.h"

#include <QComboBox>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>

namespace varenso {
namespace {

constexpr int longestCriterion = 255;
/// The headings and the move buttons stand above the first row, and the rows' numbers before the first
/// column.
constexpr int firstRowPlace = 2, firstColumnPlace = 1;

class GridArea : public QScrollArea {
    QSize sizeHint() const override { return {960, 300}; }
};

QToolButton* newFlatButton(const QIcon& picture = {}) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(picture);
    button->setIconSize(modeIconSize);
    button->setStyleSheet("QToolButton { border: none; padding: 0 }");
    return button;
}

} // namespace

GridEditor::GridEditor(Window& window, QbeGrid& grid, std::function<void()> onEdited)
    : Control{window, new GridArea},
      grid_{grid},
      onEdited_{std::move(onEdited)},
      area_{static_cast<QScrollArea*>(&widget())} {
    named("?QbeGrid");
    area_->setFocusPolicy(Qt::NoFocus);
    area_->setBackgroundRole(QPalette::Base);
}

void GridEditor::rebuild() {
    auto* sheet = new QWidget;
    auto* layout = new QGridLayout{sheet};
    // Keeps the sheet at the size its cells ask for, so that the area scrolls instead of squeezing
    // them.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(3);
    // These point into the old sheet, which lives until setWidget() below replaces and deletes it.
    headings_.clear();
    cells_.clear();

    const int columns = static_cast<int>(grid_.columns.size());
    for (int column = 0; column < columns; ++column)
        addHeading(*layout, column);
    for (int row = 0; row < grid_.rows; ++row) {
        layout->addWidget(new QLabel{QString{"<b>%1.</b>"}.arg(row + 1)}, firstRowPlace + row, 0,
                          Qt::AlignRight);
        for (int column = 0; column < columns; ++column)
            addCell(*layout, column, row);
    }
    // Fills the new cells before they are shown. The sheet must have its layout by the time
    // setWidget() takes it over.
    update();
    area_->setWidget(sheet);
}

void GridEditor::addHeading(QGridLayout& layout, int column) {
    QLabel* heading = headings_.emplace_back(new QLabel);
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFixedSize(widthFor("@s16", heading->fontMetrics()), 2 * heading->fontMetrics().height() + 6);
    heading->setStyleSheet(
        "QLabel { background: #FFF176; color: black; font-weight: bold; border-radius: 3px }");
    layout.addWidget(heading, 0, firstColumnPlace + column);

    // Adds a button that swaps this column with a neighbour. Column 0 keeps its place: it gets no
    // button, and no other column can move into it. With four columns, column 1 can move only
    // right, column 2 both ways and column 3 only left.
    const auto mover = [&](int step, const char* iconName, const char* status, Qt::Alignment side) {
        if (column == 0 || column + step == 0 || column + step == std::ssize(grid_.columns))
            return;
        QToolButton* button = newFlatButton(icon(iconName));
        button->setObjectName(QString{"%1 %2"}.arg(status).arg(column));
        button->setStatusTip(status);
        QObject::connect(button, &QToolButton::clicked, &window().context(), [=, this] {
            // Whole columns change places in the grid while the widgets stay where they are;
            // update() then shows each column's contents at its new place.
            edit([&] { std::swap(grid_.columns[column], grid_.columns[column + step]); });
        });
        layout.addWidget(button, 1, firstColumnPlace + column, side);
    };
    mover(-1, "go-previous", "Move Column Left", Qt::AlignLeft);
    mover(1, "go-next", "Move Column Right", Qt::AlignRight);
}

void GridEditor::addCell(QGridLayout& layout, int column, int row) {
    QToolButton* mode = newFlatButton();
    mode->setObjectName(QString{"mode %1 %2"}.arg(column).arg(row + 1));
    mode->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(mode, &QToolButton::clicked, &window().context(), [=, this] {
        // Relies on the order of the modes, where those from On upwards include the field. A click
        // on OffUp therefore asks for On, and a click on OnSum asks for Off. The finer modes are
        // chosen in the palette, on a right click.
        const bool wasOn = grid_.columns[column].modes.at(row) >= QbeMode::On;
        edit([&] { grid_.setMode(column, row, wasOn ? QbeMode::Off : QbeMode::On); });
    });
    QObject::connect(mode, &QWidget::customContextMenuRequested, &window().context(),
                     [=, this] { showPalette(*mode, column, row); });

    // The first column has no criteria. Its first row holds the action chooser instead, and its
    // other rows a stretch that keeps the mode button at the left.
    QLineEdit* criterion = column > 0 ? newCriterion(column, row) : nullptr;
    auto* cell = new QHBoxLayout;
    layout.addLayout(cell, firstRowPlace + row, firstColumnPlace + column);
    cell->setSpacing(3);
    cell->addWidget(mode);
    if (criterion)
        cell->addWidget(criterion, 1);
    else if (row == 0)
        cell->addWidget(newActionChooser(), 1);
    else
        cell->addStretch(1);
    // Added row by row, because update() works out row and column from the index. `drawn` stays
    // empty, so the first update() draws the icon whatever the mode is.
    cells_.push_back({mode, criterion});
}

QLineEdit* GridEditor::newCriterion(int column, int row) {
    auto* entry = new QLineEdit;
    entry->setObjectName(QString{"criterion %1 %2"}.arg(column).arg(row + 1));
    entry->setMaxLength(longestCriterion);
    // The entry's own width is ignored, so the fixed width of the heading decides how wide the
    // column is.
    entry->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // textEdited reports typing but not setText(), so update() can fill the entry without causing
    // another edit.
    QObject::connect(entry, &QLineEdit::textEdited, &window().context(), [=, this](const QString& text) {
        edit([&] { grid_.columns[column].criteria.at(row) = text; });
    });
    return entry;
}

QComboBox* GridEditor::newActionChooser() {
    action_ = new QComboBox;
    action_->setObjectName("action");
    action_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The index in the list is cast to and from QbeAction, so this order must match the values of
    // the enumerators.
    for (const QbeAction action : {QbeAction::View, QbeAction::Report, QbeAction::Delete})
        action_->addItem(iconOf(action), qbeActionNames[qToUnderlying(action)]);
    QObject::connect(action_, &QComboBox::activated, &window().context(),
                     [this](int index) { edit([&] { grid_.action = static_cast<QbeAction>(index); }); });
    return action_;
}

// Opens a strip of all choosable modes under the mode button. It is a popup, so a click elsewhere
// closes it, and closing deletes it.
void GridEditor::showPalette(QWidget& cell, int column, int row) {
    auto* palette = new QFrame{&cell, Qt::Popup};
    palette->setAttribute(Qt::WA_DeleteOnClose);
    palette->setFrameShape(QFrame::StyledPanel);
    auto* strip = new QHBoxLayout{palette};
    strip->setContentsMargins(4, 4, 4, 4);
    strip->setSpacing(2);
    for (const QbeMode mode : choosableModes) {
        QToolButton* button = newFlatButton(iconOf(mode));
        button->setToolTip(meaningOf(mode));
        button->setStyleSheet("QToolButton { border: 2px solid #C0C0C0; border-radius: 4px; padding: 0 }"
                              "QToolButton:hover { border-color: #008000 }");
        QObject::connect(button, &QToolButton::clicked, &window().context(), [=, this] {
            // Deletion on close waits for the event loop, so this button still exists while its
            // handler finishes.
            palette->close();
            edit([&] { grid_.setMode(column, row, mode); });
        });
        // A right click on a mode closes the palette without choosing.
        QObject::connect(button, &QWidget::customContextMenuRequested, palette, &QWidget::close);
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        strip->addWidget(button);
    }
    // The width must be settled before the place is worked out. If the screen ends at x 1919 and
    // the palette is 300 wide, it starts at 1619 at the latest.
    palette->adjustSize();
    const int rightmost = cell.screen()->availableGeometry().right() - palette->width();
    const QPoint below = cell.mapToGlobal(cell.rect().bottomLeft());
    palette->move(std::min(below.x(), rightmost), below.y());
    palette->show();
}

// Calls `change` before it returns, so callers can capture their locals by reference.
void GridEditor::edit(const std::function<void()>& change) {
    change();
    onEdited_();
    // The window shows the change after any action.
    window().post({});
}

void GridEditor::update() {
    // Without cells there may be no action chooser either: action_ is null before the first
    // rebuild(), and a grid without rows makes none.
    if (cells_.empty())
        return;
    action_->setCurrentIndex(qToUnderlying(grid_.action));
    for (std::size_t column = 0; column < headings_.size(); ++column)
        headings_[column]->setText(grid_.columns[column].header);
    for (std::size_t index = 0; index < cells_.size(); ++index) {
        Cell& cell = cells_[index];
        // With five columns, index 7 is row 1, column 2.
        const QbeColumn& column = grid_.columns[index % headings_.size()];
        const std::size_t row = index / headings_.size();
        if (const QbeMode mode = column.modes.at(row); std::exchange(cell.drawn, mode) != mode) {
            cell.mode->setIcon(iconOf(mode));
            cell.mode->setToolTip(meaningOf(mode));
        }
        // Setting the same text again would move the cursor while the user types, so only a text
        // changed from elsewhere is written. The cursor then goes to the start, to show the
        // beginning of a long criterion.
        if (cell.criterion && cell.criterion->text() != column.criteria.at(row)) {
            cell.criterion->setText(column.criteria.at(row));
            cell.criterion->setCursorPosition(0);
        }
    }
}

} // namespace varenso
