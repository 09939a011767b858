/*
 * Passes automation requests to a Python process, the bridge, and waits for each reply. A request
 * is a JSON array on one line, and its reply a JSON object on one line, with "ok" and "text".
 * Control::Create starts the bridge; until then assign and read answer notConnected. Replies are
 * matched to requests by order alone, so a bridge that misses its deadline is ended rather than
 * kept.
 */
#include "services/word_processor/writer_channel.h"

#include "base/folders.h"
#include "base/settings.h"
#include "services/desktop.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace varenso {
namespace {

using namespace std::chrono_literals;

// A setting that is missing or not a number counts as 0 and is raised to one second.
std::chrono::seconds patience() {
    return std::chrono::seconds{std::max(1, setting("WordProcessor", "TimeOut").toInt())};
}

} // namespace

WriterChannel::~WriterChannel() {
    disconnect();
}

QString WriterChannel::profileFolder() {
    return userFolder() + "/writer";
}

AutomationChannel::Answer WriterChannel::assign(const QString& path, const QString& value) {
    return ask({"assign", path, value});
}

AutomationChannel::Answer WriterChannel::read(const QString& path) {
    return ask({"read", path});
}

AutomationChannel::Answer WriterChannel::control(Control control, const QString& value) {
    if (control == Control::Create && value == "Word.Application")
        return connect();
    if (control == Control::Deactivate) {
        disconnect();
        return {true};
    }
    // Numbers travel the American way, and failures are answered, never shown.
    if ((control == Control::Language && value == "1033") ||
        (control == Control::ReportExceptions && value == "0"))
        return {true};
    return {false, notSupported};
}

// Ends an earlier bridge first, since a QProcess cannot start while it is running.
AutomationChannel::Answer WriterChannel::connect() {
    disconnect();
    const auto python = findProgram(setting("WordProcessor", "Python"));
    const auto writer = findProgram(setting("WordProcessor", "Program"));
    if (!python || !writer)
        return {false, notConnected};

    // With -I Python ignores its environment variables and the user's own packages. The bridge
    // gets the time limit too, to apply it to Writer.
    QStringList arguments{"-I", programFile("writer_bridge.py"), QString::number(patience().count()),
                          profileFolder(), *writer};
    if (QGuiApplication::platformName() == "offscreen")
        arguments << "--headless";
    bridge_.setStandardErrorFile(QProcess::nullDevice());
    bridge_.start(*python, arguments);
    // The result can be ignored: after a failed start, ask finds no running process and answers
    // notConnected.
    bridge_.waitForStarted();

    const Answer answer = ask({"connect"});
    if (!answer.ok)
        disconnect();
    return answer;
}

// Does no harm when nothing runs. The wait lets the process end, so that the next start is
// accepted.
void WriterChannel::disconnect() {
    bridge_.kill();
    bridge_.waitForFinished();
}

AutomationChannel::Answer WriterChannel::ask(const QStringList& request) {
    if (bridge_.state() != QProcess::Running)
        return {false, notConnected};
    // Compact JSON escapes line breaks within texts, so the newline added here is the only one and
    // marks the end of the request.
    bridge_.write(QJsonDocument{QJsonArray::fromStringList(request)}.toJson(QJsonDocument::Compact) + '\n');

    // The bridge gives up on Writer by itself; this longer wait is for a bridge that hangs.
    const QDeadlineTimer deadline{patience() + 10s};
    // Data may arrive in pieces, so it waits for a whole line. All waits share one deadline: a
    // TimeOut of 30 gives 40 seconds altogether.
    while (!bridge_.canReadLine())
        if (!bridge_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            // Otherwise a late reply would be taken for the answer to the next request.
            disconnect();
            return {false, notConnected};
        }
    // A line that is not valid JSON gives false and an empty text, and so counts as a failure.
    const auto answer = QJsonDocument::fromJson(bridge_.readLine());
    return {answer["ok"].toBool(), answer["text"].toString()};
}

} // namespace varenso
