#pragma once

#include "store/store.h"
#include "support/sandbox.h"

namespace varenso {

/// A test on a real data folder, with every table there and empty.
class DataTest : public testing::Test {
protected:
    DataTest();

    Sandbox sandbox;
    Database database;
    Store store;
};

} // namespace varenso
