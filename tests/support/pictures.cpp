/*
 * Builds PCX and metafile bytes in memory, without a drawing library. `Metafile` collects its
 * records first and tracks the longest one, because the header that precedes them states both that
 * maximum and the total length. `wmf` and `wordyWmf` differ only in the records they add before
 * `bytes` closes the list and puts the headers in front.
 */
#include "support/pictures.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace varenso {
namespace {

/// Little-endian words, as both kinds of file store them.
void put16(QByteArray& bytes, int value) {
    bytes.append(static_cast<char>(value & 0xFF)).append(static_cast<char>(value >> 8 & 0xFF));
}

class Metafile {
public:
    // Sizes count 16-bit words: two for the size, one for the function, then the parameters and
    // the tail rounded up. "Sala" at 0, 0 has one parameter and an 8-byte tail, so 3 + 1 + 4 = 8.
    // The high word of the size is written as 0, so a record must stay below 65536 words.
    void record(int function, std::initializer_list<int> words, QByteArrayView tail = {}) {
        const int size = 3 + static_cast<int>(words.size()) + static_cast<int>(tail.size() + 1) / 2;
        largest_ = std::max(largest_, size);
        put16(records_, size);
        put16(records_, 0);
        put16(records_, function);
        for (const int word : words)
            put16(records_, word);
        records_.append(tail);
        if (tail.size() % 2)
            records_.append('\0');
    }

    /// The text, then where it goes.
    void text(QByteArrayView text, int x, int y) {
        // An odd text gets a blank so that the coordinates after it start on a word boundary. The
        // count in the record is still the unpadded length.
        QByteArray tail = text.toByteArray();
        if (tail.size() % 2)
            tail.append(' ');
        // y goes before x, as this record expects.
        put16(tail, y);
        put16(tail, x);
        record(0x0521, {static_cast<int>(text.size())}, tail);
    }

    /// The header that places it on the page, the standard header and the records.
    QByteArray bytes(int side) {
        // Adds the end record to the member itself, so call `bytes` once, after the last record.
        record(0x0000, {}); // end
        QByteArray bytes;
        // The checksum is the XOR of these ten words. The two `side` words cancel out, so it is
        // 0x5771 for any size.
        const std::array<int, 10> placing{0xCDD7, 0x9AC6, 0, 0, 0, side, side, 96, 0, 0};
        int checksum = 0;
        for (const int word : placing) {
            put16(bytes, word);
            checksum ^= word;
        }
        put16(bytes, checksum);
        // Counts the 9 words of the standard header and the records, but not the 22 bytes of the
        // placing header. The sum is split into a low and a high word below.
        const int words = 9 + static_cast<int>(records_.size()) / 2;
        for (const int word : {1, 9, 0x0300, words & 0xFFFF, words >> 16, 1, largest_, 0, 0})
            put16(bytes, word);
        return bytes + records_;
    }

private:
    QByteArray records_;
    int largest_ = 0;
};

} // namespace

QByteArray pcx(QSize size, QColor colour) {
    // Rounds up to an even number: a width of 5 gives 6, and 4 stays 4.
    const int bytesPerLine = (size.width() + 1) / 2 * 2;
    QByteArray bytes{"\x0A\x05\x01\x08", 4};
    for (const int value : {0, 0, size.width() - 1, size.height() - 1, 72, 72})
        put16(bytes, value);
    // 16 bytes are written so far, so these 49 put the number of planes at offset 65.
    bytes.append(49, '\0').append('\3');
    put16(bytes, bytesPerLine);
    put16(bytes, 1);
    // Pixel data starts at byte 128, whatever the header fields above take up.
    bytes.append(128 - bytes.size(), '\0');
    // Each line holds its red, green and blue planes in turn. A byte from 0xC0 up would be read as
    // a run length, so it needs a run of one before it: 255 becomes C1 FF, while 16 stays 10.
    for (int line = 0; line < size.height(); ++line)
        for (const int value : {colour.red(), colour.green(), colour.blue()})
            for (int column = 0; column < bytesPerLine; ++column)
                bytes.append(value >= 0xC0 ? QByteArray{"\xC1"} + char(value) : QByteArray(1, char(value)));
    return bytes;
}

QByteArray wmf(int side, QColor colour) {
    Metafile file;
    file.record(0x020B, {0, 0});                                                    // window origin
    file.record(0x020C, {side, side});                                              // window extent
    file.record(0x02FC, {0, colour.red() | colour.green() << 8, colour.blue(), 0}); // solid brush
    // Objects are numbered from 0 in order of creation, and the brush is the first.
    file.record(0x012D, {0});                                                       // selected
    file.record(0x041B, {side, side, 0, 0});                                        // rectangle
    file.record(0x0102, {1});                                                       // text over the square
    file.text("Sala", 0, 0);
    return file.bytes(side);
}

QByteArray wordyWmf(int texts) {
    constexpr int side = 1000;
    Metafile file;
    file.record(0x020B, {0, 0});
    file.record(0x020C, {side, side});
    // A font 800 units high.
    file.record(0x02FB, {800, 0, 0, 0, 400, 0, 0, 0, 0}, QByteArrayView{"Times New Roman\0", 16});
    file.record(0x012D, {0});
    // 53 and 37 share no factor with 1000, so positions repeat only after 1000 texts. Text 19
    // lands at x = 1007 % 1000 = 7, y = 703.
    for (int text = 0; text < texts; ++text)
        file.text("Sala grande com varanda, Sala grande com varanda, Sala grande com varanda",
                  text * 53 % side, text * 37 % side);
    return file.bytes(side);
}

} // namespace varenso
