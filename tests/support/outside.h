#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

// Stand-ins for the programs that ours starts.

namespace varenso {

/// Takes the place of the desktop's browser and viewers while it lives.
class OpenedByDesktop {
public:
    OpenedByDesktop();
    ~OpenedByDesktop();
    Q_DISABLE_COPY_MOVE(OpenedByDesktop)

    /// The addresses, and the paths of the files, in the order in which they were opened.
    const QStringList& all() const { return opened_; }

private:
    QStringList opened_;
    std::unique_ptr<QObject> handler_;
};

/// Makes an executable of these shell commands.
void writeScript(const QString& path, const QByteArray& commands);

/// An executable that only notes how it was started.
class RecordingProgram {
public:
    explicit RecordingProgram(const QString& path);

    /// Waits until it has run `count` times. Each run is its arguments, as "[first][second]".
    QStringList runs(int count) const;

private:
    QString log_;
};

} // namespace varenso
