/*
 * Loads three numeric switches from an INI file, saves them back, and turns them into flags that
 * the caller owns.
 */
#include "services/hook_switches.h"

#include "base/ini_file.h"

namespace varenso {
namespace {

constexpr auto fileName = ".\\preferences.ini";
constexpr auto section = "0";

void applySwitch(int value, bool& installed) {
    // With 2, neither comparison holds and the caller's flag keeps its value.
    if (value == HookSwitches::installed || value == HookSwitches::removed)
        installed = value == HookSwitches::installed;
}

} // namespace

HookSwitches HookSwitches::read() {
    // Text such as "yes" converts to 0, which equals `removed`, so `apply` then clears that flag.
    const auto value = [](const char* key) { return IniFile{fileName}.text(section, key, "1").toInt(); };
    // Filled by position: the order must match the fields' declaration.
    return {value("MessageHook"), value("StopHook"), value("HaltHook")};
}

void HookSwitches::write() const {
    IniFile{fileName}.apply(IniChanges{}
                                .set(section, "MessageHook", message)
                                .set(section, "StopHook", stop)
                                .set(section, "HaltHook", halt));
}

void HookSwitches::apply(bool& ownMessages, bool& ownStops, bool& ownHalts) const {
    applySwitch(message, ownMessages);
    applySwitch(stop, ownStops);
    applySwitch(halt, ownHalts);
}

} // namespace varenso
