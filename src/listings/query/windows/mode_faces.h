#pragma once

#include "listings/query/rules/qbe_grid.h"

#include <QIcon>

namespace varenso {

/// Those that the user can choose, in the order of the palette.
inline constexpr std::array choosableModes{
    QbeMode::Off,   QbeMode::OffUp,   QbeMode::OffDown, QbeMode::On,    QbeMode::OnUp,  QbeMode::OnDown,
    QbeMode::OnSum, QbeMode::OnCount, QbeMode::OnAvrg,  QbeMode::OnMin, QbeMode::OnMax, QbeMode::OnBreak};

inline constexpr QSize modeIconSize{18, 18};

QIcon iconOf(QbeMode mode);
QString meaningOf(QbeMode mode);

QIcon iconOf(QbeAction action);

} // namespace varenso
