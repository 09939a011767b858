#pragma once

#include <QString>
#include <QStringList>

namespace varenso {

/// The texts of a report's progress window and questions, named after their keys in the INI file. There a
/// vertical bar breaks a message's lines and separates a list's items.
struct DisplayStrings {
    QString progWinTitlePrvw, progWinTitlePrnt, progWinPctText, progWinRecText, progWinUsrText;
    QString printerDlgTitle;
    QString askPrvwDialogTitle, askPrvwDialogText;
    QString cancelAreYouSureTitle, cancelAreYouSureText;
    QString cancelPrvwPartialTitle, cancelPrvwPartialText;
    QString noDfltPrtrTitle, noDfltPrtrText;
    QString nothingToPrvwTitle, nothingToPrvwText;
    QString nothingToPrntTitle, nothingToPrntText;
    QString asciiOutTitle;
    QStringList asciiOutMasks;
    QString dynLblErrTitle, dynLblErrText1, dynLblErrText2;
    QStringList buttonYesNoCancel, buttonYesNo, buttonYes, buttonYesNoIgnore, buttonOk;
};

/// The built-in texts, and in their place those that the user's INI file holds.
DisplayStrings LoadDisplayStrings(const QString& question = "Deseja uma PREVISÃO deste relatório ?",
                                  const QString& questionTitle = "Previsão", const QString& progressText = {},
                                  const QString& iniName = "RPTTEXTS.INI");

} // namespace varenso
