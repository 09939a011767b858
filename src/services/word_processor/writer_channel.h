#pragma once

#include "services/word_processor/automation_channel.h"

#include <QProcess>

namespace varenso {

/// The channel to LibreOffice Writer, through the script writer_bridge.py of the program folder.
///
/// It does what a contract needs: connect, open, replace, show, print, close, quit. Every other path answers
/// `notSupported`. Its calls block, and must come from the thread that made it. Writer outlives the channel
/// unless it is told to quit.
class WriterChannel : public AutomationChannel {
public:
    ~WriterChannel() override;

    /// Writer's own settings for our use, apart from those of the user's everyday Writer.
    static QString profileFolder();

    Answer assign(const QString& path, const QString& value) override;
    Answer read(const QString& path) override;
    Answer control(Control control, const QString& value) override;

private:
    Answer connect();
    void disconnect();
    Answer ask(const QStringList& request);

    QProcess bridge_;
};

} // namespace varenso
