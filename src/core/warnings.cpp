/*
 * Turns a warning number, or an Error, into a Message that a caller can show. A fixed table gives
 * the wording, icon, buttons and default button of the numbers; ShowFileError picks the row, works
 * out the values for the blanks in its text and copies the rest over as it stands. An Error that
 * carries a warning number takes the same path through messageFor, while one without it supplies
 * its own words. Since the rows are searched from the top, the order of two rows with one number
 * matters.
 */
#include "core/warnings.h"

#include "base/text.h"

#include <QHash>

#include <algorithm>

namespace varenso {
namespace {

using enum Button;

// The defaults serve a row that merely informs: an exclamation mark and a single Ok. A row gets
// them by leaving its answers out, as number 6 does, or by writing {} when a later field has to
// follow, as number 1 does for its haltText.
struct Answers {
    Icon icon = Icon::Exclamation;
    std::vector<Button> buttons{Ok};
    Button defaultButton = Ok;
};

// For a question put after a failure: it offers a choice of buttons but keeps the exclamation
// mark, as in numbers 16, 18 and 25. The default button should be one of those listed.
Answers warn(std::vector<Button> buttons, Button defaultButton) {
    return {Icon::Exclamation, std::move(buttons), defaultButton};
}

// For a plain question, with the question mark as its icon. The default differs with what is at
// stake: number 2 proposes Yes for rebuilding a key, while number 32 proposes Cancel for a
// deletion.
Answers ask(std::vector<Button> buttons, Button defaultButton) {
    return {Icon::Question, std::move(buttons), defaultButton};
}

// One row of the table. Rows are filled by position, so a new field belongs at the end or every
// row has to be adjusted. Where a number has two rows, the one with onlyFor has to stand first,
// because the row without it accepts any name and would hide the other.
struct Warning {
    int number;
    const char* title;
    const char* text;
    Answers answers;
    // Copied into the Message as written: blanks are filled in the text alone, so a "{name}" here
    // would stay visible. It is empty for rows that do not give one.
    const char* haltText = "";
    /// Of two wordings of one number, the first is for this name only.
    const char* onlyFor = nullptr;
};

// Serves both as the onlyFor of the first row of number 15 and as the subject that ShowFileError
// sets for a conflict. Sharing the constant keeps the two equal, without which that row would not
// be found.
constexpr const char* changedElsewhere = "Registro modificado por outra estação";

// clang-format off
const Warning warnings[] = {
    {1, "Arquivo Inválido",
        "Erro: ({error}) acessando {name}.  Press OK p/ terminar esta aplicação.",
        {}, "Arquivo Inválido!"},
    {2, "Chave Inválida",
        "{name} chave do arquivo é inválida.  Você deseja reconstruir a chave?",
        ask({Yes, No}, Yes), "Chave Inválida!"},
    {3, "Erro de reconstrução de chave",
        "Erro: ({error}) reparando chave para {name}.  Press OK p/ terminar esta aplicação.",
        {}, "Erro reconstruindo chave!"},
    {4, "Erro de criação de Arquivo",
        "Erro: ({error}) criando {name}.  Press OK p/ terminar esta aplicação.",
        {}, "Erro de criação de Arquivo!"},
    {5, "Erro de Criação de Arquivo",
        "Erro: ({error}) abrindo arquivo criado:{name}.  Press OK p/ terminar esta aplicação.",
        {}, "Erro de Criação de Arquivo!"},
    {6, "Procedure não definida", "A Procedure {name} não foi definida."},
    {7, "", "Incapaz de ler registro chaveado.  Erro: {error}.  Inclusão Abortada"},
    {8, "Erro de Limite", "O valor de {name} deve ser menor do que {second}."},
    {9, "Erro de Limite", "O valor de {name} deve ser maior do que {second}."},
    {10, "Erro de Limite", "O valor de {name} deve estar entre {second}."},
    {11, "Registro contém erro", "O valor de {name} deve estar localizado no arquivo de {second}."},
    {12, "Erro de alteração de Integridade Referencial",
        "Este registro está referenciado do arquivo {name}.  registro(s) linkado(s) não deve(em) sofrer "
        "alteração e deve(em) ser reiniciado(s) com o(s) valore(s) originl(ais)."},
    {13, "Erro de exclusão de Integridade Referencial",
        "Este registro é referenciado no arquivo {name}.  Este registro não pode ser excluído enquanto "
        "essas referencias existirem."},
    {14, "Erro de Inclusão de Registro",
        "Um erro aconteceu durante a atualização do registro.  Erro: {error}."},
    {15, "Erro de Operação de Atualização", "Este registro foi alterado por outra estação.",
        {}, "", changedElsewhere},
    {15, "Erro de Operação de Atualização",
        "Um erro ({error}) aconteceu quando tentava atualizar um registro do arquivo.  "
        "Causa provável: {name}."},
    {16, "Erro de Atualização de Registro",
        "Um erro aconteceu alterando este registro.  Você deseja tentar gravar outra vez?",
        warn({Yes, No, Cancel}, Yes)},
    {17, "Erro de Operação de Exclusão",
        "Um erro ({error}) aconteceu quando tentava excluir um registro do arquivo {name}."},
    {18, "Erro de Atualização de Registro",
        "Um erro aconteceu excluindo este registro.  Você deseja tentar gravar outra vez?",
        warn({Yes, No, Cancel}, Cancel)},
    {19, "Requisição Inválida",
        "Esta procedure foi chamada para incluir um registro, entretanto inclusões não são permitidas "
        "para esta procedure.  Press OK p/ retornar a procedure chamadora"},
    {20, "Requisição Inválida",
        "Esta procedure foi chamada para alterar um registro, entretanto alterações não são permitidas "
        "para esta procedure.  Press OK p/ retornar a procedure chamadora"},
    {21, "Requisição Inválida",
        "Esta procedure foi chamada para excluir um registro, entretanto exclusões não são permitidas "
        "para esta procedure.  Press OK p/ retornar a procedure chamadora"},
    {22, "Criação de Arquivo Não Permitida",
        "O Arquivo {name}não foi localizado, e a criação do arquivo não é permitida.  "
        "Press OK p/ terminar esta aplicação.",
        {}, "Erro de Criação de Arquivo!"},
    {23, "Alteração Cancelada", "Tem certeza que deseja abandonar?", ask({Yes, No}, No)},
    {24, "Erro de Chave Duplicada",
        "A inclusão deste registro cria uma entrada duplicada para a chave:{name}"},
    {25, "Erro de Auto Incremento",
        "A tentativa de numerar automaticamente este registro falhou.  Erro: {error}.",
        warn({Retry, Cancel}, Cancel)},
    {26, "Erro de Carga de Arquivo", "{name} Erro de Carga de Arquivo.  Erro: {error}."},
    {27, "Requisição de Cancelamento", "Tem certeza que deseja parar a carga {name}?",
        ask({Ok, Cancel}, Cancel)},
    {28, "Erro de Carga de Arquivo",
        "{name} Erro de Carga de Arquivo.  O Arquivo que você requisitou não contém texto."},
    {29, "Erro de Fim de Arquivo",
        "O final do arquivo visto foi encontrado.  Você deseja começar outra vez desde o início do arquivo?",
        ask({Yes, No}, Yes), "", "Down"},
    {29, "Erro de Iníco de Arquivo",
        "O início do arquivo visto foi encontrado.  Você deseja começar outra vez desde o final do arquivo?",
        ask({Yes, No}, Yes)},
    {30, "Erro de Acesso de Arquivo", "Arquivo ({name}) não pode ser aberto.  Erro: {error}."},
    {31, "Erro no Processo de 'PUT'",
        "Um erro aconteceu quando alterava um registro no arquivo{second}.  Erro: {error}",
        {}, "", "Put"},
    {31, "Erro no Processo de 'DELETE'",
        "Um erro aconteceu quando excluia um registro do arquivo {second}.  Erro: {error}"},
    {32, "Confirmação de Exclusão",
        "Você selecionou excluir o registro iluminado.  Press OK p/ confirmar a exclusão deste registro.",
        ask({Ok, Cancel}, Cancel)},
    {33, "Alteração Cancelada", "Você deseja gravar as alteraçãoes deste registro?",
        ask({Yes, No, Cancel}, No)},
    {34, "Erro de Composição de Transação",
        "Erro: ({error}) tentando compor {lower name} transação em {second}.  {name} transação cancelada."},
    {35, "Erro de Acesso ao Registro",
        "Erro: ({error}) tentando acessar um registro do arquivo {name}.  Retornando para janela anterior."},
    {36, "Erro de Abertura de 'View'",
        "Erro: ({error}) tentando abrir a 'VIEW' corrente . Nada foi executado."},
    {37, "Registro Incluído", "Este registro foi incluído no arquivo. Você deseja incluir outro registro?",
        ask({Yes, No}, Yes)},
    {38, "Registro Não Foi Atualizado",
        "Este registro foi alterado por outra estação. Essas mudanças serão agora mostradas. "
        "Use o botão 'Ditto' ou 'Ctrl+' p/ recuperar suas alterações."},
};
// clang-format on

/// Fills in each "{blank}" in one pass, so that braces in a value stay as they are.
QString filledIn(const QString& text, const QHash<QString, QString>& values) {
    // Splitting at the opening brace leaves each blank's name at the start of a piece. "Erro:
    // ({error}) criando {name}." gives "Erro: (", "error}) criando " and "name}."; the first is
    // copied, and the others become a value followed by the rest of the piece.
    QString filled;
    for (const QString& piece : text.split(u'{')) {
        // A piece without a closing brace, such as the words before the first blank, gives -1 and
        // is kept whole. A closing brace with no opening one would make the words before it count
        // as a name, so the texts must keep their braces paired.
        const qsizetype end = piece.indexOf(u'}');
        // A name that is not among the values yields an empty string, so a misspelt blank vanishes
        // from the text without an error.
        filled += end < 0 ? piece : values[piece.first(end)] + piece.sliced(end + 1);
    }
    return filled;
}

} // namespace

// The error may be null. The row is then chosen by number and name alone, and a text with an
// "{error}" blank shows just the number of Fault::None in brackets.
Message ShowFileError(int number, const QString& name, const QString& second, const Error* error) {
    const Fault fault = error ? error->fault() : Fault::None;
    // Number 15 covers two situations. With no error, with an error that has no fault, or with
    // ChangedElsewhere, another station altered the record; with a different fault the update
    // itself failed, and the second wording reports the error.
    const bool isConflict = number == 15 && (fault == Fault::None || fault == Fault::ChangedElsewhere);
    // For a conflict the caller's name is dropped in favour of the fixed phrase, which is what
    // leads the search below to the first row of number 15.
    const QString subject = isConflict ? changedElsewhere : clipped(name);

    // The first row that fits wins. Number 29 with "Down" stops at the wording for the end of the
    // file; with another name it passes that row and takes the one for the beginning. The
    // comparison heeds case, so "down" would get the second wording.
    const auto warning = std::ranges::find_if(warnings, [&](const Warning& candidate) {
        return candidate.number == number && (!candidate.onlyFor || subject == candidate.onlyFor);
    });
    // A number without a row gives a default Message instead of failing, so a caller with a wrong
    // number gets no sign of it but the empty text.
    if (warning == std::end(warnings))
        return {};

    // The fault's number follows the error's words in brackets, so a message still tells something
    // when the error has no text. It is seen only where the row's text has an "{error}" blank.
    const QString cause =
        (error ? clipped(error->text()) : QString{}) + " (" + QString::number(static_cast<int>(fault)) + ")";
    // Number 34 needs the name in two forms: with "Delete" it speaks of the "delete transação" in
    // mid-sentence and then begins the next sentence with "Delete". The keys have to match the
    // names in the table's blanks letter for letter.
    return {.text = filledIn(warning->text, {{"name", subject},
                                             {"lower name", subject.toLower()},
                                             {"second", clipped(second)},
                                             {"error", cause}}),
            .title = warning->title,
            .icon = warning->answers.icon,
            .buttons = warning->answers.buttons,
            .defaultButton = warning->answers.defaultButton,
            .haltText = warning->haltText};
}

// A warning number of zero means that the error has no numbered warning.
Message messageFor(const Error& error) {
    // The error itself goes along too, since its fault decides between the wordings of number 15
    // and its text fills the "{error}" blank.
    if (const Error::Warning& warning = error.warning(); warning.number)
        return ShowFileError(warning.number, warning.name, warning.second, &error);
    // An error without a title is headed "Atenção". Buttons and default button are not set here,
    // so those of Message itself apply.
    return {error.text(), error.title().isEmpty() ? "Atenção" : error.title(), error.icon()};
}

} // namespace varenso
