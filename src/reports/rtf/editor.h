#pragma once

#include "base/own_files.h"
#include "ui/kit/window.h"

class QTextDocument;

namespace varenso::rtf {

class TextBox;

/// A small word processor for one RTF file. Whoever opens it adds the buttons at its foot.
class Editor : public Window {
public:
    Editor(Activity& activity, WindowSpec spec);

    /// A bare name lies in the program folder. A file that is missing starts empty, and Save creates it. One
    /// that is there but cannot be read, or is no regular file (a pipe, a device), starts empty too, and Save
    /// asks for a name, so that what is typed is never lost nor written over what could not be read.
    void load(const QString& name);
    QTextDocument& document() const;
    /// The text is no longer what its file is for: the next Save asks for a name, and proposes this one.
    void saveAsNext(const QString& proposedName) { proposedName_ = proposedName; }
    /// The text is a letter made from a model, and no longer a model: until another text is opened or begun,
    /// Save asks for a name, proposes this one, and refuses the models as any writer does.
    void saveAsLetter(const QString& proposedName);

private:
    void addCommandTools(Panel& row);
    void addParagraphTools(Panel& row);
    void addFontTools(Panel& row);
    void addStatusLine(Panel& row);

    PushButton& addTool(Panel& row, const QString& name, const char* iconName, const QString& tip,
                        Action action);
    /// A button that stays down while `isOn` holds.
    PushButton& addSwitch(Panel& row, const QString& name, const char* iconName, const QString& tip,
                          Predicate isOn, std::function<void(bool)> set);
    QComboBox& addList(Panel& row, const QString& name, const QString& tip, Binding binding, Options options);
    void addColourList(Panel& row, const QString& name, const QString& tip, const char* iconName,
                       int property);

    Task<> startNew();
    Task<> openAnother();
    /// These two throw `Cancelled` when the user thinks better of it.
    Task<> save();
    Task<> offerToSave();
    Task<> print();

    TextBox* box_;
    QString path_;
    std::optional<QString> proposedName_;
    /// This is the models' editor: of the program's own files, it may replace those alone.
    OwnFiles mayReplace_ = OwnFiles::Models;
};

} // namespace varenso::rtf
