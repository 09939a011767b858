#include "services/word_processor/contract_merge.h"

#include "base/error.h"
#include "base/folders.h"
#include "base/text_file.h"
#include "services/word_processor/word_automation.h"
#include "services/word_processor/writer_channel.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <mutex>

namespace varenso {
namespace {

Error stopped(const QString& text) {
    return Error::refusal(text, "Aviso");
}

void stopOnFailure(const WordAutomationClass& word, const QString& text) {
    if (word.failure())
        throw stopped(text + "||" + *word.failure());
}

QString copyInto(const QTemporaryDir& folder, const QString& model) {
    const QFileInfo file{programFile(model)};
    if (!isRegularFile(file.filePath()))
        throw stopped("Modelo de contrato não encontrado:|" + model);
    if (!folder.isValid())
        throw stopped("Não foi possível copiar o modelo de contrato.||" + folder.errorString());
    const QString copy = folder.filePath(file.fileName());
    writeWholeFile(copy, readWholeFile(file.filePath()));
    return copy;
}

void fill(WordAutomationClass& word, const std::vector<Placeholder>& placeholders) {
    // A value's own "#" goes in disguise until the end, so that no value is taken for a placeholder.
    const QString disguise = QChar{0xFDD0};
    const auto replace = [&](const QString& find, const QString& text) {
        word.ReplaceText(find, text, false, WordAutomationClass::Story::Main);
        stopOnFailure(word, "Não foi possível preencher o contrato.");
    };
    for (const auto& [name, value] : placeholders)
        replace(name, QString{value}.replace(u'#', disguise));
    replace(disguise, "#");
}

/// The clerk may still be working on an earlier preview: only our own document is closed.
void leave(WordAutomationClass& word) {
    word.With("Active");
    word.CloseDocumentSave(WordAutomationClass::doNotSave);
    word.EndWith();
    if (word.GetProperty("Documents.Count") == "0")
        word.Quit();
}

} // namespace

void mergeContract(const QString& model, const std::vector<Placeholder>& placeholders,
                   ContractOutput output) {
    // One merge must not quit the word processor just as another is about to open its document.
    static std::mutex oneAtATime;
    const std::scoped_lock lock{oneAtATime};

    QTemporaryDir folder;
    const QString copy = copyInto(folder, model);

    WriterChannel channel;
    WordAutomationClass word{channel};
    auto leaving = qScopeGuard([&] { leave(word); });
    if (!word.Init(true, true, true))
        stopOnFailure(word, "Não foi possível iniciar o processador de textos.|"
                            "Verifique se o LibreOffice Writer está instalado.");
    if (!word.OpenDocumentEx(copy, false, {}))
        stopOnFailure(word, "Não foi possível abrir o modelo de contrato:|" + model);
    fill(word, placeholders);

    if (output == ContractOutput::Print) {
        word.PrintDocument(1, false);
        stopOnFailure(word, "Não foi possível imprimir o contrato.");
        return;
    }
    word.SetViewType(WordAutomationClass::normalView);
    stopOnFailure(word, "Não foi possível mostrar o contrato.");
    leaving.dismiss();
    folder.setAutoRemove(false);
}

} // namespace varenso
