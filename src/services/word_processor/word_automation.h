#pragma once

#include "services/word_processor/office_ole.h"

namespace varenso {

/// The operations on documents. They act on the active document and its selection.
///
/// Texts are given as they are and quoted here, except where a comment says that the caller quotes.
class WordAutomationClass : public OfficeOleClass {
public:
    static constexpr int normalView = 1, outlineView = 2, printLayout = 3;
    static constexpr int doNotSave = 0;

    enum class Story { Main, Header, Footer };

    /// A blank font, size 0 and alignment 0 leave those as they are.
    struct Style {
        QString font;
        int size = 0;
        bool bold = false;
        bool italic = false;
        int colour = 0;
        int alignment = 0;
    };

    struct Search {
        bool forward = true;
        int wrap = 0;
        bool fromStart = false;
        bool matchCase = false;
        bool wholeWord = false;
        bool wildcards = false;
        bool soundsLike = false;
        bool allWordForms = false;
    };

    /// The caller quotes its texts.
    struct PrintJob {
        bool background = false;
        bool append = false;
        int range = 0;
        QString outputFile;
        QString from;
        QString to;
        int item = 0;
        int copies = 1;
        QString pages;
        int pageType = 0;
        bool printToFile = false;
        bool collate = true;
    };

    using OfficeOleClass::OfficeOleClass;

    void StartServer() override;

    // Documents
    virtual void NewDocument();
    virtual void NewFromTemplate(const QString& file);
    [[nodiscard]] virtual bool OpenDocument(const QString& file, bool readOnly);
    [[nodiscard]] virtual bool OpenDocumentEx(const QString& file, bool readOnly, const QString& password);
    virtual void ActivateDocument(int index);
    virtual int GetDocumentCount();
    virtual QString GetFirstDocumentName();
    virtual void Save();
    virtual void SaveAs(const QString& file);
    virtual void SaveAsProtected(const QString& file, const QString& password);
    /// The caller quotes the passwords.
    virtual void SaveAsEx(const QString& file, int format, const QString& password,
                          const QString& writePassword, bool readOnlyRecommended);
    virtual void CloseAll();
    virtual void CloseAllSave(int option);
    /// These two address "Document": say which one with `With("Active")`.
    virtual void CloseDocument();
    virtual void CloseDocumentSave(int option);
    virtual QString GetDefaultFilePath(int kind);
    virtual void SetDefaultFilePath(int kind, const QString& path);

    // Page, printing and view
    virtual void PageSetup(int paperSize, int orientation);
    virtual void SetMargins(int top, int bottom, int left, int right);
    virtual void PrintDocument(int copies, bool background);
    virtual void PrintOut(const PrintJob& job);
    virtual int GetViewType();
    virtual void SetViewType(int type);

    // Moving: the result is how many units the selection moved
    virtual int MoveDown(int count, int unit, bool extend);
    virtual int MoveLeft(int count, int unit, bool extend);
    virtual int MoveRight(int count, int unit, bool extend);
    virtual int MoveUp(int count, int unit, bool extend);
    virtual void StartOfDocument();
    virtual void EndOfDocument();

    // Text
    /// The whole text when either position is 0.
    virtual QString GetText(int start, int end);
    virtual void TypeText(const QString& text);
    virtual void HeaderText(const QString& text, const Style& style);
    virtual void FooterText(const QString& text, const Style& style);
    virtual void InsertPageBreak();
    /// The caller quotes the file.
    virtual void AddPicture(const QString& file, bool linkToFile, bool saveWithDocument);
    /// Makes a table of the `lines` above the selection, whose cells are separated by tabs.
    virtual void ConvertToTable(int format, int lines, bool autoFit);
    virtual void CheckGrammar();
    virtual void CheckSpelling();

    // Searching
    virtual bool Find(const QString& text, const Search& search);
    /// Replaces every occurrence, whatever its case, and says whether there was one. With `atBookmark`,
    /// `find` names a bookmark at which the text is inserted, and the result means nothing.
    virtual bool ReplaceText(const QString& find, const QString& text, bool atBookmark, Story story);

    // Mail merge
    /// Turns every occurrence of `find` into the merge field `field`.
    virtual void InsertMergeFields(const QString& find, const QString& field, bool headersAndFooters,
                                   bool matchCase, bool wholeWord, bool fromStart, bool wildcards);
    virtual void OpenDataSource(const QString& file);
    virtual QString GetDataSourceName();
    virtual void SetRecordRange(int first, int last);
    virtual int GetMainDocumentType();
    virtual void SetMainDocumentType(int type);
    virtual QString GetMailAddressField();
    virtual void SetMailAddressField(const QString& name);
    virtual QString GetMailSubject();
    virtual void SetMailSubject(const QString& text);
    virtual void SetDestination(int destination, bool suppressBlankLines);
    virtual bool MergeExecute(bool pause, bool suppressBlankLines);

private:
    enum class Seek { Main = 0, Header = 9, Footer = 10 };

    void seek(Seek view);
    void typeIn(Seek view, const QString& text, const Style& style);
    void insertAtBookmark(const QString& bookmark, const QString& quotedText);
    void prepareSearch(const QString& text, const Search& search);
    void makeFields(const QString& find, const QString& field, const Search& search);
};

} // namespace varenso
