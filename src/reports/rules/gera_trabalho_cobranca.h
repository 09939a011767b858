#pragma once

#include "reports/rules/imoveis_no_periodo.h"

namespace varenso {

class CrossTab;
class Progress;
class Store;

/// Leaves in `work` a `WORK_1` with one row for each rent charge, paid or not, and nothing else.
void GeraTrabalhoCobranca(Store& store, const ImoveisNoPeriodo& criteria, Store& work, Progress& progress);

/// Adds the work rows to a grid of properties by accounts. After a cancel it holds those read so far.
void carregaGrade(Store& work, CrossTab& grade, Progress& progress);

} // namespace varenso
