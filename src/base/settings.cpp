#include "base/settings.h"

#include "base/ini_file.h"

namespace varenso {

namespace {

constexpr auto settingsName = "./Settings.ini";

} // namespace

QString setting(const QString& section, const QString& key) {
    return IniFile{settingsName}.text(section, key);
}

QString settingsFile() {
    return IniFile{settingsName}.path();
}

} // namespace varenso
