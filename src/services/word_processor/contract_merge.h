#pragma once

#include <QString>

#include <vector>

namespace varenso {

struct Placeholder {
    /// "#NOME_DO_LOCADOR#"
    QString name;
    QString value;
};

enum class ContractOutput { Preview, Print };

/// Fills a working copy of `model` in the word processor, and leaves it on the screen or prints it. The model
/// itself is only read; a relative one lies in the program folder.
///
/// It blocks for some seconds, so call it on a worker thread. On any failure it throws an `Error` with the
/// clerk's message, and nothing half filled is printed or left open.
void mergeContract(const QString& model, const std::vector<Placeholder>& placeholders, ContractOutput output);

} // namespace varenso
