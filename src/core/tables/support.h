#pragma once

#include "store/schema.h"

namespace varenso {

// clang-format off
#define VARENSO_DYNALBLS(FIELD)                                  \
    FIELD(labelname, String(33))                                 \
    FIELD(labeltype, Byte)           /* 1 dot matrix, 2 laser */ \
    FIELD(papername, String(20))                                 \
    FIELD(paperwidth, Packed(5, 3))                              \
    FIELD(paperheight, Packed(5, 3))                             \
    FIELD(labelwidth, Packed(5, 3))                              \
    FIELD(labelheight, Packed(5, 3))                             \
    FIELD(topmargin, Packed(5, 3))                               \
    FIELD(leftmargin, Packed(5, 3))                              \
    FIELD(printername, String(30))                               \
    FIELD(xprintadj, Packed(5, 3))                               \
    FIELD(yprintadj, Packed(5, 3))
// clang-format on

/// A sheet of labels. Sizes are in inches.
VARENSO_ROW(LabelLayout, DYN, VARENSO_DYNALBLS)

namespace DYN {
inline constexpr KeyOf labelnamekey("LABELNAMEKEY", Key::Duplicates | Key::Optional, labelname);
inline constexpr KeyOf labeltypenamekey("LABELTYPENAMEKEY", Key::Duplicates | Key::Optional, labeltype,
                                        papername);
inline constexpr const Key* keys[] = {&labelnamekey, &labeltypenamekey};
inline constexpr TableOf<LabelLayout> table{{"DYNALBLS", "DYN", "DYNALBLS"}, fields, keys};
} // namespace DYN

// clang-format off
#define VARENSO_MESSAGES(FIELD) \
    FIELD(messageid, Long)      \
    FIELD(dontaudit, Byte)      \
    FIELD(message, String(200))
// clang-format on

/// A text that the message window has shown.
VARENSO_ROW(MessageText, NMF, VARENSO_MESSAGES)

namespace NMF {
inline constexpr KeyOf xmessageid("XMESSAGEID", Key::Primary | Key::Optional, messageid);
inline constexpr KeyOf xmessage("XMESSAGE", Key::Duplicates | Key::Optional | Key::CaseSensitive, message);
inline constexpr const Key* keys[] = {&xmessageid, &xmessage};
inline constexpr TableOf<MessageText> table{{"Messages", "NMF", "Messages"}, fields, keys};
} // namespace NMF

// clang-format off
#define VARENSO_MESCONTROLS(FIELD) \
    FIELD(userid, Long)            \
    FIELD(messageid, Long)         \
    FIELD(ranking, Long)           \
    FIELD(dontaskagain, Byte)      \
    FIELD(myanswer, Long)
// clang-format on

/// How often an operator has seen a message, and the answer.
VARENSO_ROW(MessageControl, NMC, VARENSO_MESCONTROLS)

namespace NMC {
inline constexpr KeyOf xuserid_messageid("XUSERID_MESSAGEID", Key::Primary | Key::Optional, userid,
                                         messageid);
inline constexpr KeyOf xmessageid("XMESSAGEID", Key::Duplicates | Key::Optional, messageid);
inline constexpr const Key* keys[] = {&xuserid_messageid, &xmessageid};
inline constexpr TableOf<MessageControl> table{{"MesControls", "NMC", "MesContr"}, fields, keys};
} // namespace NMC

// clang-format off
#define VARENSO_PATHS(FIELD)     \
    FIELD(path, String(255))     \
    FIELD(comments, String(128))
// clang-format on

/// A data folder offered at start-up. It lies in the program folder's database.
VARENSO_ROW(DataFolderRow, PAT, VARENSO_PATHS)

namespace PAT {
inline constexpr KeyOf keysort("KEYSORT", Key::Duplicates | Key::Optional, path);
inline constexpr const Key* keys[] = {&keysort};
inline constexpr TableOf<DataFolderRow> table{{"Paths", "PAT", "PATHS"}, fields, keys};
} // namespace PAT

// clang-format off
#define VARENSO_OPENEDFOLDERS(FIELD) \
    FIELD(pathkey, String(16))       \
    FIELD(path, BinaryMemo(4096))
// clang-format on

/// A data folder in which the program opened a database, by the path that its links lead to, in UTF-8 and
/// whole. `pathkey` stands for that path as the key of section "OpenedFolders" of varenso.INI does.
VARENSO_ROW(OpenedFolder, OPF, VARENSO_OPENEDFOLDERS)

namespace OPF {
inline constexpr KeyOf keypath("KEYPATH", Key::Primary, pathkey);
inline constexpr const Key* keys[] = {&keypath};
inline constexpr TableOf<OpenedFolder> table{{"OpenedFolders", "OPF", "OPENEDFO"}, fields, keys};
} // namespace OPF

// clang-format off
#define VARENSO_IMPORTA(FIELD) \
    FIELD(linha, String(400))
// clang-format on

/// A line of a bank's return file.
VARENSO_ROW(ImportLine, IMP, VARENSO_IMPORTA)

namespace IMP {
inline constexpr TableOf<ImportLine> table{{"IMPORTA", "IMP", "IMPORTA"}, fields};
} // namespace IMP

// clang-format off
#define VARENSO_QUICKHELPFILE(FIELD) \
    FIELD(idnumber, Long)            \
    FIELD(fontname, CString(20))     \
    FIELD(fontcolor, Long)           \
    FIELD(fontstyle, Long)           \
    FIELD(fontsize, Short)           \
    FIELD(xpos, Short)               \
    FIELD(ypos, Short)               \
    FIELD(width, Short)              \
    FIELD(height, Short)             \
    FIELD(createtype, Short)         \
    FIELD(color, Long)               \
    FIELD(fill, Long)                \
    FIELD(center, Byte)              \
    FIELD(helptext, CString(200))
// clang-format on

/// A part of a control's quick-help balloon.
VARENSO_ROW(QuickHelpBalloon, L_QCK, VARENSO_QUICKHELPFILE)

namespace L_QCK {
inline constexpr KeyOf keyidnumber("KEYIDNUMBER", Key::Duplicates | Key::Optional, idnumber);
inline constexpr const Key* keys[] = {&keyidnumber};
inline constexpr TableOf<QuickHelpBalloon> table{{"QuickHelpFile", "L_QCK", "QuickHelpFile"}, fields, keys};
} // namespace L_QCK

// clang-format off
#define VARENSO_HELPFILE(FIELD)          \
    FIELD(idnumber, Long)                \
    FIELD(applicationname, CString(100)) \
    FIELD(procedurename, CString(100))   \
    FIELD(controlname, CString(100))     \
    FIELD(quickhelp, Short)              \
    FIELD(helptext, Memo(5000))
// clang-format on

/// The quick help of one control.
VARENSO_ROW(QuickHelpText, L_HLP, VARENSO_HELPFILE)

namespace L_HLP {
inline constexpr KeyOf keyidnumber("KEYIDNUMBER", Key::Unique | Key::Optional, idnumber);
inline constexpr KeyOf keyhelp("KEYHELP", Key::Primary | Key::Optional, applicationname, procedurename,
                               controlname);
inline constexpr const Key* keys[] = {&keyidnumber, &keyhelp};
inline constexpr TableOf<QuickHelpText> table{{"HelpFile", "L_HLP", "HelpFile"}, fields, keys};
} // namespace L_HLP

// clang-format off
#define VARENSO_QBE(FIELD)            \
    FIELD(queryname, CString(256))    \
    FIELD(filename, CString(256))     \
    FIELD(rows, Long)                 \
    FIELD(number, Long)               \
    FIELD(name, CString(256))         \
    FIELD(header, CString(256))       \
    FIELD(picture, CString(50))       \
    FIELD(justify, String(1))         \
    FIELD(filtertype, Byte)           \
    FIELD(filtersource, CString(256))
// clang-format on

/// A cell of a saved query.
VARENSO_ROW(SavedQueryCell, QBE, VARENSO_QBE)

namespace QBE {
inline constexpr KeyOf keyfilename("KEYFILENAME", Key::Duplicates, filename);
inline constexpr const Key* keys[] = {&keyfilename};
inline constexpr TableOf<SavedQueryCell> table{{"QBE", "QBE", "QBE"}, fields, keys};
} // namespace QBE

} // namespace varenso
