#include "ui/kit/file_dialogs.h"

#include "base/folders.h"
#include "ui/kit/message_window.h"
#include "ui/kit/window.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeView>

namespace varenso {
namespace {

enum class Purpose { Open, Save, Folder };

/// "Imagens|*.bmp;*.jpg" as Qt writes it: "Imagens (*.bmp *.jpg)".
QStringList qtFilters(const QString& filters) {
    const QStringList parts = filters.split(u'|');
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString masks = QString{parts[i + 1]}.replace("*.*", "*").replace(u';', u' ');
        result << parts[i].section(u'(', 0, 0).trimmed() + " (" + masks.simplified() + u')';
    }
    return result;
}

/// Qt's file browser as a plain widget. It never closes itself, and leaves the checks of the chosen name to
/// its window, because Qt would make them in message boxes that stop the whole program.
class Browser : public QFileDialog {
public:
    Browser(Purpose purpose, const FileRequest& request) {
        setOptions(DontUseNativeDialog | DontConfirmOverwrite);
        setWindowFlags(Qt::Widget);
        setSizeGripEnabled(false);
        setAcceptMode(purpose == Purpose::Save ? AcceptSave : AcceptOpen);
        if (purpose == Purpose::Folder) {
            setFileMode(Directory);
            setOption(ShowDirsOnly);
        } else {
            setNameFilters(qtFilters(request.filters));
        }
        setOption(ReadOnly, purpose == Purpose::Open);
        // A dialog chooses a name. Its list would otherwise delete, rename or move what it shows, the
        // agency's database and Settings.ini among them, which no writer may replace; it makes no folder
        // either.
        findChild<QFileSystemModel*>()->setReadOnly(true);
        setFilter(filter() & ~QDir::CaseSensitive);
        setSidebarUrls({QUrl::fromLocalFile(QDir::rootPath()), QUrl::fromLocalFile(QDir::homePath()),
                        QUrl::fromLocalFile(programFolder())});
        tidyParts();
        startAt(QFileInfo{request.path.isEmpty() ? programFolder() : programFile(request.path)});
    }

    QSize sizeHint() const override { return {720, 400}; }
    QLineEdit& nameEdit() const { return *findChild<QLineEdit*>("fileNameEdit"); }

    /// What was typed or clicked; with neither, the folder that is shown.
    QFileInfo chosen() const { return QFileInfo{resolvePath(directory().path(), nameEdit().text())}; }

    void enter(const QFileInfo& folder) {
        setDirectory(folder.filePath());
        nameEdit().clear();
    }

    /// ".PDF" for the filter "*.PDF"; empty for one that takes any.
    QString extension() const {
        static const QRegularExpression firstMask{R"(\(\*(\.\w+)[ )])"};
        return firstMask.match(selectedNameFilter()).captured(1);
    }

    std::function<void()> onChosen;

private:
    void tidyParts() {
        findChild<QDialogButtonBox*>()->hide();
        layout()->setContentsMargins({});
        findChild<QSplitter*>()->setSizes({150, 570});
        QHeaderView* header = findChild<QTreeView*>("treeView")->header();
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        // Qt names the types in English.
        constexpr int typeColumn = 2;
        header->hideSection(typeColumn);
    }

    void startAt(const QFileInfo& place) {
        const QString folder = place.isDir() ? place.filePath() : place.path();
        setDirectory(QFileInfo{folder}.isDir() ? folder : programFolder());
        if (!place.isDir() && fileMode() != Directory)
            nameEdit().setText(place.fileName());
    }

    void accept() override { onChosen(); }
    void done(int) override {}
};

/// The path that the browser's choice stands for. It throws when that cannot be taken.
Task<QString> checkedChoice(Activity& activity, Browser& browser, Purpose purpose, QString title,
                            OwnFiles mayReplace) {
    QFileInfo file = browser.chosen();
    if (purpose == Purpose::Folder) {
        if (!file.isDir())
            throw Error::refusal("Pasta não encontrada: " + file.filePath(), title);
    } else if (file.isDir()) {
        browser.enter(file);
        throw Cancelled{};
    } else if (purpose == Purpose::Open) {
        if (!file.exists())
            throw Error::refusal("Arquivo não encontrado: " + file.filePath(), title);
    } else {
        if (!file.dir().exists())
            throw Error::refusal("Pasta não encontrada: " + file.path(), title);
        if (file.suffix().isEmpty())
            file.setFile(resolvePath(file.path(), file.fileName() + browser.extension()));
        try {
            refuseProgramFile(file.absoluteFilePath(), mayReplace);
        } catch (const Error& ownFile) {
            throw Error::refusal(ownFile.text(), title);
        }
        if (file.exists() &&
            !co_await confirm(activity, file.fileName() + " já existe.|Deseja substituí-lo ?", title,
                              Button::No))
            throw Cancelled{};
    }
    co_return QDir::cleanPath(file.absoluteFilePath());
}

ButtonFace faceFor(Purpose purpose) {
    switch (purpose) {
    case Purpose::Open: return {"A&brir", "document-open"};
    case Purpose::Save: return {"&Salvar", "document-save"};
    case Purpose::Folder: return {"&Selecionar", "dialog-ok-apply"};
    }
    Q_UNREACHABLE();
}

Task<std::optional<QString>> browse(Activity& activity, Purpose purpose, FileRequest request) {
    Window window{activity,
                  {.procedure = "FileDialog",
                   .title = request.title,
                   .resizable = true,
                   .followsEnterAsTab = false,
                   .modal = activity.top() && activity.top()->spec().modal,
                   .isProcedure = false}};
    Browser& browser = window.add(new Browser{purpose, request}, 1);

    std::optional<QString> path;
    PushButton& take = window.command(faceFor(purpose), [&]() -> Task<> {
        path = co_await checkedChoice(activity, browser, purpose, request.title, request.mayReplace);
        window.finish();
    });
    take.named("?Choose");
    window.setDefault(take);
    window.closeCommand(faces::cancel);
    browser.onChosen = [&] { take.press(); };
    // In a list, Enter opens what is highlighted.
    const auto focusedList = [&] { return qobject_cast<QAbstractItemView*>(browser.focusWidget()); };
    window.onKey(
        Qt::Key_Return, [&] { Q_EMIT focusedList()->activated(focusedList()->currentIndex()); },
        [&] { return focusedList() && focusedList()->currentIndex().isValid(); });
    window.onOpen([&] {
        browser.nameEdit().setFocus();
        browser.nameEdit().selectAll();
    });
    co_await window.run();
    co_return path;
}

} // namespace

Task<std::optional<QString>> chooseFileToOpen(Activity& activity, FileRequest request) {
    return browse(activity, Purpose::Open, std::move(request));
}

Task<std::optional<QString>> chooseFileToSave(Activity& activity, FileRequest request) {
    return browse(activity, Purpose::Save, std::move(request));
}

Task<std::optional<QString>> chooseFolder(Activity& activity, QString title, QString start) {
    return browse(activity, Purpose::Folder, {.title = std::move(title), .path = std::move(start)});
}

} // namespace varenso
