#pragma once

#include "clerk/clerk.h"
#include "frame/frame.h"
#include "support/data_test.h"

namespace varenso {

/// A stop of the tour: the real program, logged in to a fresh copy of the small sample agency, on 26/12/2026.
///
/// Every window is photographed, with each of its tabs, as it closes for the first time. A stop fails on a Qt
/// warning, on a text that is clipped in a picture, and when it leaves a message unanswered. Every report
/// that it runs is checked for layout faults and kept as a PDF, named after the procedure that the menu
/// started.
class Tour : public DataTest {
protected:
    Tour();
    ~Tour() override;

    /// Fills in the login window, waits for the frame, and leaves the welcome window.
    void logIn();
    /// Chooses the menu item or presses the tool-bar button of a command.
    Clerk& open(const QString& command);

    /// Photographs the window in front now, in place of any earlier picture.
    void photograph(const QString& name = {});
    /// Keeps the last report under a name of its own: "reports/<procedure>.<variant>.pdf".
    void keepReport(const QString& variant);
    /// Keeps a copy of a file that the program wrote, or a mail that it sent.
    void keepFile(const QString& name, const QByteArray& contents);

    /// A path below the tour's output folder: "reports/Balancete.pdf".
    static QString output(const QString& name);

    Session session;
    Clerk clerk{session};
    Frame* frame = nullptr;
    /// Off while a stop arranges windows for a picture of its own, which is not theirs.
    bool photographsWindows = true;

private:
    void writeReports() const;

    /// By the place of their report among the clerk's.
    QHash<std::size_t, QString> variants_;
};

} // namespace varenso
