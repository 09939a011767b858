#include "services/word_processor/office_ole.h"

#include <map>

namespace varenso {
namespace {

/// Before version 9 the word processor knows sixteen colours, by number. 0 is "automatic".
int colourIndex(int colour) {
    static const std::map<int, int> indexes{{0x000000, 1},  {0x000080, 13}, {0x008000, 11}, {0x008080, 14},
                                            {0x800000, 9},  {0x800080, 12}, {0x808000, 10}, {0x808080, 16},
                                            {0xC0C0C0, 15}, {0x0000FF, 6},  {0x00FF00, 4},  {0x00FFFF, 7},
                                            {0xFF0000, 2},  {0xFF00FF, 5},  {0xFFFF00, 3},  {0xFFFFFF, 8}};
    return indexes.contains(colour) ? indexes.at(colour) : 0;
}

} // namespace

bool OfficeOleClass::SetProperty(const QString& path, const QString& value) {
    return noted(channel_.assign(prefix_ + path, value)).ok;
}

std::optional<double> OfficeOleClass::Execute(const QString& expression) {
    const auto answer = noted(channel_.read(prefix_ + expression));
    return answer.ok ? std::optional{answer.text.toDouble()} : std::nullopt;
}

QString OfficeOleClass::GetProperty(const QString& path) {
    return readAbsolute(prefix_ + path);
}

void OfficeOleClass::With(const QString& prefix) {
    prefix_ = clipped(prefix);
}

void OfficeOleClass::EndWith() {
    prefix_.clear();
}

bool OfficeOleClass::Init(bool connect, bool visible, bool activate) {
    const bool mustStart = connect && !IsConnected();
    failure_.reset();
    if (mustStart)
        StartServer();
    if (activate)
        Activate();
    return SetVisible(visible) && !failure_;
}

bool OfficeOleClass::IsConnected() {
    return getNumber("Application.Version") != 0;
}

void OfficeOleClass::Quit() {
    Execute("Quit");
    control(AutomationChannel::Control::Deactivate);
}

void OfficeOleClass::SetReportException(bool on) {
    control(AutomationChannel::Control::ReportExceptions, QString::number(on));
}

void OfficeOleClass::Activate() {
    Execute("Application.Activate");
}

void OfficeOleClass::MaximizeApplication() {
    setNumber("Application.WindowState", 1);
}

void OfficeOleClass::MinimizeApplication() {
    setNumber("Application.WindowState", 2);
}

void OfficeOleClass::RunMacro(const QString& name) {
    Execute("Application.Run(" + name + ")");
}

int OfficeOleClass::GetVersion() {
    return getNumber("Application.Version");
}

int OfficeOleClass::GetVisible() {
    return getNumber("Visible");
}

bool OfficeOleClass::SetVisible(bool on) {
    return setNumber("Visible", on);
}

int OfficeOleClass::GetDisplayAlerts() {
    return getNumber("DisplayAlerts");
}

void OfficeOleClass::SetDisplayAlerts(bool on) {
    setNumber("DisplayAlerts", on);
}

void OfficeOleClass::SetScreenUpdating(bool on) {
    setNumber("ScreenUpdating", on);
}

void OfficeOleClass::Copy() {
    Execute("Selection.Copy");
}

void OfficeOleClass::Cut() {
    Execute("Selection.Cut");
}

void OfficeOleClass::Paste() {
    Execute("Selection.Paste");
}

int OfficeOleClass::GetAlignment() {
    return getNumber("Selection.ParagraphFormat.Alignment");
}

int OfficeOleClass::GetBold() {
    return getNumber("Selection.Font.Bold");
}

int OfficeOleClass::GetColorIndex() {
    return getNumber("Selection.Font.ColorIndex");
}

QString OfficeOleClass::GetFontName() {
    return GetProperty("Selection.Font.Name");
}

int OfficeOleClass::GetFontSize() {
    return getNumber("Selection.Font.Size");
}

int OfficeOleClass::GetItalic() {
    return getNumber("Selection.Font.Italic");
}

int OfficeOleClass::GetUnderline() {
    return getNumber("Selection.Font.Underline");
}

void OfficeOleClass::SetAlignment(int alignment) {
    setNumber("Selection.ParagraphFormat.Alignment", alignment);
}

void OfficeOleClass::SetBold(bool on) {
    setNumber("Selection.Font.Bold", on);
}

void OfficeOleClass::SetColor(int colour) {
    if (GetVersion() >= 9)
        setNumber("Selection.Font.Color", colour);
    else
        setNumber("Selection.Font.ColorIndex", colourIndex(colour));
}

void OfficeOleClass::SetFontName(const QString& name) {
    SetProperty("Selection.Font.Name", name);
}

void OfficeOleClass::SetFontSize(int size) {
    setNumber("Selection.Font.Size", size);
}

void OfficeOleClass::SetItalic(bool on) {
    setNumber("Selection.Font.Italic", on);
}

void OfficeOleClass::SetUnderline(bool on) {
    setNumber("Selection.Font.Underline", on);
}

void OfficeOleClass::SetFont(const QString& name, int size, int colour, bool bold, bool italic,
                             int alignment) {
    if (!clipped(name).isEmpty())
        SetFontName(name);
    SetFontSize(size);
    setStyle(colour, bold, italic, alignment);
}

void OfficeOleClass::setStyle(int colour, bool bold, bool italic, int alignment) {
    SetBold(bold);
    SetItalic(italic);
    SetColor(colour);
    if (alignment != 0)
        SetAlignment(alignment);
}

int OfficeOleClass::getNumber(const QString& path) {
    return GetProperty(path).section(u'.', 0, 0).toInt();
}

bool OfficeOleClass::setNumber(const QString& path, int value) {
    return SetProperty(path, QString::number(value));
}

void OfficeOleClass::control(AutomationChannel::Control control, const QString& value) {
    noted(channel_.control(control, value));
}

QString OfficeOleClass::readAbsolute(const QString& path) {
    const auto answer = noted(channel_.read(path));
    if (clipped(answer.text).compare(AutomationChannel::notConnected, Qt::CaseInsensitive) == 0)
        return "0";
    return answer.ok ? answer.text : QString{};
}

QString OfficeOleClass::clipped(QString text) {
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

AutomationChannel::Answer OfficeOleClass::noted(AutomationChannel::Answer answer) {
    if (!answer.ok && !failure_)
        failure_ = answer.text;
    return answer;
}

} // namespace varenso
