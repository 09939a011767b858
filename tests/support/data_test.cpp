/*
 * Opens a data folder inside the fixture's sandbox, then its store.
 */
#include "support/data_test.h"

#include "core/opening.h"

namespace varenso {

DataTest::DataTest() : database{openDataFolder(sandbox.path("data"))}, store{database} {}

} // namespace varenso
