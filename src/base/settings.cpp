#include "base/settings.h"

#include "base/ini_file.h"

namespace varenso {

QString setting(const QString& section, const QString& key) {
    return IniFile{"./Settings.ini"}.text(section, key);
}

} // namespace varenso
