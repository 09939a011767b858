#pragma once

#include "listings/query/rules/qbe_grid.h"
#include "ui/kit/window.h"

class QComboBox;
class QGridLayout;
class QScrollArea;
class QToolButton;

namespace varenso {

/// The columns and rows of a query on screen. What the user does goes straight into the grid.
class GridEditor : public Control {
public:
    GridEditor(Window& window, QbeGrid& grid, std::function<void()> onEdited);

    /// Makes the cells anew, for a grid with other columns or rows.
    void rebuild();

private:
    struct Cell {
        QToolButton* mode;
        /// The first column has none.
        QLineEdit* criterion;
        std::optional<QbeMode> drawn;
    };

    void update() override;

    void addHeading(QGridLayout& layout, int column);
    void addCell(QGridLayout& layout, int column, int row);
    QComboBox* newActionChooser();
    QLineEdit* newCriterion(int column, int row);
    void showPalette(QWidget& cell, int column, int row);
    void edit(const std::function<void()>& change);

    QbeGrid& grid_;
    std::function<void()> onEdited_;
    QScrollArea* area_;
    QComboBox* action_ = nullptr;
    std::vector<QLabel*> headings_;
    /// Row by row.
    std::vector<Cell> cells_;
};

} // namespace varenso
