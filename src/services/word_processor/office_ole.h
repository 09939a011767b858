#pragma once

#include "services/word_processor/automation_channel.h"

#include <optional>

namespace varenso {

/// The connection to the word processor, and the operations on the application, the selection and its font.
///
/// An operation that fails does not stop the next one; `failure` tells that it happened. Colours are BBGGRR.
class OfficeOleClass {
public:
    explicit OfficeOleClass(AutomationChannel& channel) : channel_{channel} {}
    virtual ~OfficeOleClass() = default;

    /// The first failure since `Init` connected, in the channel's words.
    const std::optional<QString>& failure() const { return failure_; }

    // The three primitives, through which every other operation goes.
    virtual bool SetProperty(const QString& path, const QString& value);
    /// The method's result as a number; nothing when it failed.
    virtual std::optional<double> Execute(const QString& expression);
    /// "0" when there is no connection, and empty after any other failure.
    virtual QString GetProperty(const QString& path);

    /// Puts `prefix` before every path until `EndWith`.
    virtual void With(const QString& prefix);
    virtual void EndWith();

    /// False when any of its steps failed.
    [[nodiscard]] virtual bool Init(bool connect, bool visible, bool activate);
    virtual void StartServer() = 0;
    virtual bool IsConnected();
    virtual void Quit();
    virtual void SetReportException(bool on);

    virtual void Activate();
    virtual void MaximizeApplication();
    virtual void MinimizeApplication();
    /// The caller supplies any quotes.
    virtual void RunMacro(const QString& name);
    /// The major version.
    virtual int GetVersion();
    virtual int GetVisible();
    virtual bool SetVisible(bool on);
    virtual int GetDisplayAlerts();
    virtual void SetDisplayAlerts(bool on);
    virtual void SetScreenUpdating(bool on);

    virtual void Copy();
    virtual void Cut();
    virtual void Paste();

    virtual int GetAlignment();
    virtual int GetBold();
    virtual int GetColorIndex();
    virtual QString GetFontName();
    virtual int GetFontSize();
    virtual int GetItalic();
    virtual int GetUnderline();
    virtual void SetAlignment(int alignment);
    virtual void SetBold(bool on);
    virtual void SetColor(int colour);
    virtual void SetFontName(const QString& name);
    virtual void SetFontSize(int size);
    virtual void SetItalic(bool on);
    virtual void SetUnderline(bool on);
    /// A blank name and alignment 0 leave those as they are.
    virtual void SetFont(const QString& name, int size, int colour, bool bold, bool italic, int alignment);

protected:
    int getNumber(const QString& path);
    bool setNumber(const QString& path, int value);
    void control(AutomationChannel::Control control, const QString& value = {});
    /// Without the prefix, for a path that begins with an object's reference.
    QString readAbsolute(const QString& path);
    /// What follows the name and the size in `SetFont`.
    void setStyle(int colour, bool bold, bool italic, int alignment);

    static QString clipped(QString text);

private:
    AutomationChannel::Answer noted(AutomationChannel::Answer answer);

    AutomationChannel& channel_;
    QString prefix_;
    std::optional<QString> failure_;
};

} // namespace varenso
