#pragma once

#include "ui/kit/window.h"

#include <QMainWindow>

class QMdiArea;

namespace varenso {

class Frame;

/// What a name in the menu, the tool bar or the quick-access tree starts.
struct Command {
    /// For a procedure that takes the activity, and perhaps the frame or, like a lookup, a last optional row.
    template <class Function>
    Command(QString name, Function function) : name{std::move(name)} {
        start = [function](Activity& activity, [[maybe_unused]] Frame& frame) -> Task<> {
            if constexpr (std::invocable<Function, Activity&>)
                co_await function(activity);
            else if constexpr (std::invocable<Function, Activity&, Frame&>)
                co_await function(activity, frame);
            else
                co_await function(activity, {});
        };
    }

    QString name;
    std::function<Task<>(Activity&, Frame&)> start;
};

using CommandTable = std::vector<Command>;

/// The main window: menu, tool bar, status bar, and the area in which the other windows open.
///
/// An item whose command is not in the table is disabled. The editing and arranging commands are its own.
class Frame : public QMainWindow {
public:
    Frame(Session& session, CommandTable commands);
    ~Frame() override;

    /// Starts a command in an activity of its own, if the operator has the right. Every road leads through
    /// here.
    void start(const QString& command);
    bool has(const QString& command) const;

    /// Reads the operator's rights again and enables the menus by them.
    unsigned applyRights();

    Session& session() const { return session_; }
    QMdiArea& area() const { return *area_; }
    /// The menu item or button of a command; null when there is none.
    QAction* action(const QString& command) const;

    /// Called for the close box and "Saída do Sistema". The frame never closes by itself.
    std::function<void()> onCloseRequest;

private:
    /// Whether these rights in the frame's area let the command start.
    static bool allows(const QString& command, unsigned rights);
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void bind(QAction& action, const QString& command);
    void updateTools();
    void pressHelpKey();
    void arrangeIcons();

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    struct ToolButton {
        Tool tool;
        QAction* action;
        QString tip;
    };

    Session& session_;
    CommandTable commands_;
    std::map<QString, std::function<void()>> ownCommands_;
    QMdiArea* area_;
    std::vector<ToolButton> tools_;
    std::vector<std::pair<QAction*, unsigned>> restricted_;
    unsigned rights_ = 0;
};

} // namespace varenso
