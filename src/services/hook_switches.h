#pragma once

namespace varenso {

/// Whether messages, stops and halts go through the program's own windows: 1 yes, 0 no, and any other number
/// leaves it as it is. They live in "preferences.ini", which the program and the launcher share.
struct HookSwitches {
    static constexpr int installed = 1;
    static constexpr int removed = 0;

    int message = installed;
    int stop = installed;
    int halt = installed;

    /// A value that is no number reads as 0.
    static HookSwitches read();
    /// Throws `Error`.
    void write() const;
    /// Sets each handler installed or removed as its switch says, and leaves one of any other value as it is.
    void apply(bool& ownMessages, bool& ownStops, bool& ownHalts) const;
};

} // namespace varenso
