/*
 * Fills each field of `DisplayStrings` from one section of an INI file, with a built-in Portuguese
 * text as the fallback for a missing key. Every value, read or built in, takes the same path: it
 * is split at the vertical bars, and then either kept as a list or joined again with line breaks.
 * The caller's question, its title and the progress text are themselves fallbacks, so the file's
 * entries win over them.
 */
#include "base/display_strings.h"

#include "base/ini_file.h"

namespace varenso {

DisplayStrings LoadDisplayStrings(const QString& question, const QString& questionTitle,
                                  const QString& progressText, const QString& iniName) {
    // Both the default name and "WIN.INI" are bare names, so `IniFile` looks for them in the
    // user's folder. A missing file is no error; it gives the built-in texts.
    const IniFile ini{iniName.isEmpty() ? "WIN.INI" : iniName};
    const auto list = [&](const char* key, const QString& builtIn) {
        // The fallback serves only when the key is absent. A key that is present with an empty
        // value gives a list of one empty item, and so an empty message.
        return ini.text("DISPLAY STRINGS 2.0", key, builtIn).split(u'|');
    };
    // Two bars in a row leave an empty item between them, which becomes a blank line: "Solicitado
    // !||Deseja" shows as two lines with a blank one between.
    const auto text = [&](const char* key, const QString& builtIn) { return list(key, builtIn).join(u'\n'); };
    // The initializers must follow the order in which the struct declares its fields, and a field
    // left out here would silently stay empty. A list from the file replaces the built-in one
    // whole, so its number of items may differ from the built-in number.
    return {
        .progWinTitlePrvw = text("ProgWinTitlePrvw", "Gerando Relatório"),
        .progWinTitlePrnt = text("ProgWinTitlePrnt", "Imprimindo Relatório"),
        .progWinPctText = text("ProgWinPctText", "% Completados"),
        .progWinRecText = text("ProgWinRecText", "Registros Lidos"),
        .progWinUsrText = text("ProgWinUsrText", progressText),
        .printerDlgTitle = text("PrinterDlgTitle", "Destino do Relatório"),
        .askPrvwDialogTitle = text("AskPrvwDialogTitle", questionTitle),
        .askPrvwDialogText = text("AskPrvwDialogText", question),
        .cancelAreYouSureTitle = text("CancelAreYouSureTitle", "Questão"),
        .cancelAreYouSureText =
            text("CancelAreYouSureText", "Tem Certeza que deseja CANCELAR este Relatório ?"),
        .cancelPrvwPartialTitle = text("CancelPrvwPartialTitle", "Questão"),
        .cancelPrvwPartialText = text("CancelPrvwPartialText", "Cancelamento do Relatório Solicitado !||"
                                                               "Deseja a Previsão do Relatório até aqui ?"),
        .noDfltPrtrTitle = text("NoDfltPrtrTitle", "ALERTA!"),
        .noDfltPrtrText =
            text("NoDfltPrtrText", "Alerta:  Nenhum driver PADRÃO de impressora localizado !||"
                                   "A Impressão pode não ocorrer corretamente (ou nada a imprimir)|"
                                   "sem uma impressora padrão definida.||"
                                   "Use o PAINEL DE CONTROLE (IMPRESSORAS) para definir uma|"
                                   "impressora como Padrão.||"
                                   "Continua com o relaório mesmo assim ?"),
        .nothingToPrvwTitle = text("NothingToPrvwTitle", "NOTA..."),
        .nothingToPrvwText = text("NothingToPrvwText", "Sem Previsão."),
        .nothingToPrntTitle = text("NothingToPrntTitle", "NOTA..."),
        .nothingToPrntText = text("NothingToPrntText", "Nada a Imprimir."),
        .asciiOutTitle = text("AsciiOutTitle", "Salva em qual arquivo ?"),
        .asciiOutMasks = list("AsciiOutMasks", "Texto|*.TXT|Todos|*.*"),
        .dynLblErrTitle = text("DynLblErrTitle", "Problema !"),
        .dynLblErrText1 = text("DynLblErrText1", "Desculpe !||"),
        .dynLblErrText2 = text("DynLblErrText2", "||Não suporta tipo de papel:"),
        .buttonYesNoCancel = list("ButtonYesNoCancel", "&Sim|&Não|&Cancela"),
        .buttonYesNo = list("ButtonYesNo", "&Sim|&Não"),
        .buttonYes = list("ButtonYes", "&Sim"),
        .buttonYesNoIgnore = list("ButtonYesNoIgnore", "&Sim|&Não|&Ignora"),
        .buttonOk = list("ButtonOk", "&Ok"),
    };
}

} // namespace varenso
