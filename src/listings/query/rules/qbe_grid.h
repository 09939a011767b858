#pragma once

#include "store/schema.h"

#include <QStringList>

#include <vector>

namespace varenso {

/// What a cell does with its field. The numbers are stored with saved queries, and their order is their rank.
enum class QbeMode : std::uint8_t {
    Unset,
    Off,
    OffUp,
    OffDown,
    On,
    OnUp,
    OnDown,
    OnSum,
    OnCount,
    OnAvrg,
    OnMin,
    OnMax,
    OnBreak,
};

constexpr bool shows(QbeMode mode) {
    return mode >= QbeMode::On && mode <= QbeMode::OnMax;
}
constexpr bool totals(QbeMode mode) {
    return mode >= QbeMode::OnSum && mode <= QbeMode::OnMax;
}
constexpr bool sortsUp(QbeMode mode) {
    return mode == QbeMode::OffUp || mode == QbeMode::OnUp;
}
constexpr bool sortsDown(QbeMode mode) {
    return mode == QbeMode::OffDown || mode == QbeMode::OnDown;
}

enum class QbeAction { View, Report, Delete };

/// In the order of `QbeAction`.
inline const QStringList qbeActionNames{"Visão", "Relatório", "Exclusão"};

inline constexpr int mostQbeRows = 15;

/// A field of the table, and what each row of the grid asks of it.
struct QbeColumn {
    /// The field's place in the record, from 1.
    int number = 0;
    QString name;
    QString header;
    QString picture;
    /// "L", "R", "C" or "D".
    QString justify;

    std::array<QbeMode, mostQbeRows> modes{};
    std::array<QString, mostQbeRows> criteria;

    /// What the rows come to together. `BuildQueryOrder` works these out.
    QbeMode combined = QbeMode::Unset;
    bool breaks = false;
};

/// A query as the user draws it. Rows count from 0; those past `rows` keep what they held.
struct QbeGrid {
    /// The columns of the fields, without the first.
    std::span<QbeColumn> fields() { return std::span{columns}.subspan(1); }
    std::span<const QbeColumn> fields() const { return std::span{columns}.subspan(1); }
    std::span<const QbeMode> modesOf(const QbeColumn& column) const {
        return std::span{column.modes}.first(rows);
    }

    /// A mode given to the first column goes to its whole row.
    void setMode(int column, int row, QbeMode mode) {
        for (QbeColumn& target : column == 0 ? std::span{columns} : std::span{columns}.subspan(column, 1))
            target.modes.at(row) = mode;
    }

    /// Null until one is chosen.
    const Table* table = nullptr;
    std::vector<QbeColumn> columns{{.header = "MARCA TODOS"}};
    int rows = 1;
    QbeAction action = QbeAction::View;
};

} // namespace varenso
