#include "support/outside.h"

#include "support/sandbox.h"

#include <QDesktopServices>
#include <QFile>
#include <QTest>
#include <QTextBrowser>

namespace varenso {
namespace {

// Besides those that the program opens, some that it must never hand over.
constexpr std::array schemes{"file", "http", "https", "mailto", "smb", "ssh", "data", "javascript"};

} // namespace

OpenedByDesktop::OpenedByDesktop() {
    // Qt calls an address handler by name, and we have no moc: borrow a signal that carries an address.
    auto relay = std::make_unique<QTextBrowser>();
    QObject::connect(relay.get(), &QTextBrowser::highlighted,
                     [this](const QUrl& url) { opened_ << url.toString(QUrl::PreferLocalFile); });
    for (const char* scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, relay.get(), "highlighted");
    handler_ = std::move(relay);
}

OpenedByDesktop::~OpenedByDesktop() {
    for (const char* scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void writeScript(const QString& path, const QByteArray& commands) {
    writeFile(path, "#!/bin/sh\n" + commands + '\n');
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

RecordingProgram::RecordingProgram(const QString& path) : log_{path + ".runs"} {
    writeFile(log_, "");
    writeScript(path, R"(for argument; do run="$run[$argument]"; done; echo "$run" >> "$0.runs")");
}

QStringList RecordingProgram::runs(int count) const {
    EXPECT_TRUE(QTest::qWaitFor([&] { return readFile(log_).count('\n') >= count; }, 30'000));
    QStringList lines = QString::fromUtf8(readFile(log_)).split(u'\n');
    lines.removeLast();
    return lines;
}

} // namespace varenso
