#pragma once

#include <QColor>
#include <QFont>

namespace varenso {

/// The font that the windows were designed in.
QFont designFont();

/// The font that the user chose for all windows. An empty name and -1 stand for the design's own.
struct ScreenFont {
    /// The bits of `style` above its weight, which is 400 for regular and 700 for bold.
    enum StyleBit { Italic = 0x1000, Underline = 0x2000, StrikeOut = 0x4000 };
    static constexpr int smallestSize = 6;
    static constexpr int largestSize = 28;

    static ScreenFont read();
    /// Everything but the switch, which is stored by itself.
    void write() const;
    void writeSwitch() const;

    /// Both give the design's while the choice is switched off.
    QFont font() const;
    QColor textColour() const;
    /// Takes the name, size and style of a font.
    void take(const QFont& font);

    QString name;
    int size = -1;
    int colour = -1;
    int style = -1;
    int charset = -1;
    /// Anything but 0 switches the choice off.
    int disable = 0;
};

} // namespace varenso
