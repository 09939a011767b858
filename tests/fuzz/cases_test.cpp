/*
 * Looks up the fuzz target registered under each listed name and runs it on each case file of that
 * name, in name order. A case passes by returning, since the targets abort when a rule breaks.
 */
#include "fuzz/target.h"
#include "support/sandbox.h"

#include <QDir>

#include <gtest/gtest.h>

namespace varenso {
namespace {

// The cases of each reader: what its fuzzer starts from, and every input that once broke it.
class FuzzCases : public testing::TestWithParam<const char*> {};

TEST_P(FuzzCases, AreReadWithoutFault) {
    const Sandbox sandbox;
    const QString name = GetParam();
    const auto target = std::ranges::find(fuzz::targets(), name, &fuzz::Target::name);
    ASSERT_NE(target, fuzz::targets().end());
    const QFileInfoList files = QDir{testFile("fuzz/cases/" + name)}.entryInfoList(QDir::Files, QDir::Name);
    // A misspelt or missing folder lists nothing, and the loop would then pass without reading a
    // case.
    EXPECT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files) {
        SCOPED_TRACE(qPrintable(file.fileName()));
        target->run(readFile(file.filePath()));
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCases,
                         testing::Values("audit_image", "criteria", "image_file", "picture", "quick_help",
                                         "return_file", "rtf", "style"),
                         [](const auto& info) { return std::string{info.param}; });

} // namespace
} // namespace varenso
