#pragma once

#include <QString>

namespace varenso {

/// The line to a word processor. A path names a property, "Selection.Font.Bold", or calls a method,
/// "Documents.Open(...)". Every value travels as text.
class AutomationChannel {
public:
    struct Answer {
        bool ok = false;
        /// The value, or why it failed.
        QString text;
    };

    /// What belongs to the channel itself, not to the word processor.
    enum class Control { Create, Language, ReportExceptions, Deactivate };

    static constexpr auto notConnected = "No ole automation interface";
    static constexpr auto notSupported = "not supported";

    virtual ~AutomationChannel() = default;

    virtual Answer assign(const QString& path, const QString& value) = 0;
    virtual Answer read(const QString& path) = 0;
    virtual Answer control(Control control, const QString& value) = 0;
};

} // namespace varenso
