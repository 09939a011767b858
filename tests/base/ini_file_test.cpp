/*
 * Exercises reading and writing INI files inside a sandbox, where a bare name leads to the user
 * folder. Reads are lenient: a missing file, key or number gives the caller's default. Writes are
 * strict and throw when the target cannot be written. The tests mostly write through one IniFile
 * call and check the result through another or in the raw bytes, since both views must agree.
 */
#include "base/ini_file.h"
#include "base/settings.h"
#include "support/sandbox.h"

#include <thread>

namespace varenso {

using testing::ElementsAre;

TEST(IniFile, LiesWhereItsNameSays) {
    const Sandbox box;
    IniFile{R"(.\varenso.INI)"}.set("Preserved", "Path", "here");
    EXPECT_EQ(IniFile{R"(\VARENSO.INI)"}.text("PRESERVED", "path"), "here");
    EXPECT_EQ(IniFile{"VARENSO.INI"}.path(), box.path("user/VARENSO.INI"));
    // The folder takes the case it has on disk, while X.INI stays as typed.
    EXPECT_EQ(IniFile{R"(..\DATA\X.INI)"}.path(), box.path("data/X.INI"));
    EXPECT_EQ(IniFile{box.path("data/X.INI")}.path(), box.path("data/X.INI"));
}

TEST(IniFile, KeepsEncodingCommentsAndOrder) {
    const Sandbox box;
    const IniFile ini{"a.ini"};
    // The same key in a one-byte encoding and in UTF-8: either must be found whatever its case,
    // and be written back in the bytes it had.
    for (const QByteArray key : {"Transmiss\xE3o", "Transmissão"}) {
        writeFile(ini.path(),
                  "; top\r\n[Z]\r\n; why\r\nb=1\r\n" + key + "=7\r\na=2\r\n[A]\r\nx=y\r\n; end\r\n");
        EXPECT_EQ(ini.number("z", "TRANSMISSÃO"), 7);
        // An empty section name means the lines before the first header, so Font:1 goes in above
        // [Z].
        ini.apply(IniChanges{}.set("z", "transmissão", 8).set("", "Font:1", "Arial").remove("Z", "a"));

        QByteArrayList lines = readFile(ini.path()).split('\n');
        // Blank lines are left out of the comparison, but a leftover \r would still fail it: the
        // CRLF input comes back with bare LF ends.
        lines.removeAll("");
        EXPECT_THAT(lines, ElementsAre("; top", "Font:1=Arial", "[Z]", "; why", "b=1", key + "=8", "[A]",
                                       "x=y", "; end"));
        EXPECT_EQ(ini.text("", "font:1"), "Arial");
        EXPECT_THAT(ini.keys("Z"), ElementsAre("b", "Transmissão"));
    }
}

TEST(IniFile, TakesAnyTextAsData) {
    const Sandbox box;
    const IniFile ini{"a.ini"};
    for (const QString text : {"", " padded ", "\"quoted\"", "a=b;c", "Ã©", "日本"}) {
        // The bracket in the section name is stored as an underscore (a_b below), yet the
        // unaltered names must still find the value.
        ini.set("a]b", "[k=", text);
        EXPECT_EQ(ini.text("a]b", "[k=", "missing"), text);
    }
    // A line break inside a value must not start a section or a key of its own, or data could pass
    // for settings.
    ini.set("s", "k", "x\r\n[Database]\nPassword=1");
    EXPECT_THAT(ini.sections(), ElementsAre("a_b", "s"));
    EXPECT_THAT(ini.keys("s"), ElementsAre("k"));
}

TEST(IniFile, ReadsDefaultsButFailsToWriteAloud) {
    const Sandbox box;
    const IniFile ini{"a.ini"};
    EXPECT_EQ(ini.text("s", "k", "default"), "default");
    // QByteArrayLiteral keeps the bytes after the embedded zero; a plain C string would end there.
    writeFile(ini.path(), QByteArrayLiteral("\xFF\0[[=\n[s]\nk=twelve\n["));
    EXPECT_EQ(ini.number("s", "k", 12), 12);
    // The key counts as present although its value is no number and number() fell back to 12.
    EXPECT_TRUE(ini.has("s", "k"));
    EXPECT_THROW(IniFile{ini.path() + "/b.ini"}.set("s", "k", 1), Error);
}

TEST(IniFile, WhatIsNoRegularFileReadsAsMissingAndIsNotReplaced) {
    const Sandbox box;
    // Opening a pipe that has no writer would block, and the device never comes to an end, so a
    // fault here shows as a hang.
    makePipe(box.path("user/pipe.sty"));
    linkToEndlessDevice(box.path("user/zero.sty"));
    QDir{}.mkpath(box.path("user/folder.sty"));
    for (const char* name : {"pipe.sty", "zero.sty", "folder.sty"}) {
        const IniFile ini{name};
        EXPECT_EQ(ini.text("Style", "Button", "none"), "none") << name;
        EXPECT_THAT(ini.sections(), testing::IsEmpty()) << name;
    }
    // Nothing is written through the link: it leads to a real device.
    for (const char* name : {"pipe.sty", "folder.sty"}) {
        const Error error = errorOf([&] { IniFile{name}.set("Style", "Button", "x.bmp"); });
        EXPECT_EQ(error.fault(), Fault::AccessDenied) << name;
        EXPECT_TRUE(error.text().contains("gravar")) << error.what();
        EXPECT_FALSE(QFileInfo{box.path("user") + u'/' + name}.isFile()) << name;
    }
}

TEST(IniFile, LosesNoKeyOfAnotherWriter) {
    const Sandbox box;
    {
        std::vector<std::jthread> writers;
        // Each thread has an IniFile of its own, so nothing kept in one object could put the
        // writers in turn. Were two to read the file before either wrote, one key would be lost.
        // The block's end joins the threads before the keys are counted.
        for (int key = 0; key < 8; ++key)
            writers.emplace_back([key] { IniFile{"a.ini"}.set("s", QString::number(key), key); });
    }
    EXPECT_EQ(IniFile{"a.ini"}.keys("s").size(), 8);
}

TEST(Settings, ComeOnlyFromTheInstalledFile) {
    const Sandbox box;
    EXPECT_EQ(setting("Database", "Password"), "RXT-WOB");
    // The second lookup must notice that the file has gone, and so must not answer from an earlier
    // read.
    QFile::remove(box.path("program/Settings.ini"));
    EXPECT_EQ(setting("Database", "Password"), "");
}

} // namespace varenso
