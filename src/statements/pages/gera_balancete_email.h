#pragma once

#include "statements/rules/demonstrativo.h"

#include <map>

namespace varenso {

/// The pages that one run wrote whole, by their owner's code. Only these are mailed, whatever else lies in
/// the folder, so nobody can get another's page.
using PaginasHtml = std::map<int, QByteArray>;

/// Replaces the pages in the program folder with one for each landlord, in his share. After a cancel or a
/// failure, `pages` holds those that were finished.
void GeraBalanceteEmail(Store& store, const CriteriosDoRazao& criteria, PaginasHtml& pages,
                        Progress& progress);

/// The same for the statements that `GravaArquivoTrabalhoAdi` gathered.
void GeraBalanceteEmailAdi(const Demonstrativos& statements, const CriteriosDoRazao& criteria,
                           PaginasHtml& pages, Progress& progress);

} // namespace varenso
