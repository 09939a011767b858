#pragma once

#include <QString>

#include <span>

class QTextDocument;

/// The mark-up of the help that users write: tags of four characters at the start of a word,
/// "<cr><fb>Atenção".
namespace varenso::markup {

struct ColourTag {
    const char* tag;
    /// 0xRRGGBB
    unsigned rgb;
    const char* name;
};
struct FontTag {
    const char* tag;
    const char* family;
};

/// Red, green and blue come first.
std::span<const ColourTag> colours();
std::span<const FontTag> fonts();

/// Throws `Error` for a tag that it does not know.
void write(const QString& markedUp, QTextDocument& document);

} // namespace varenso::markup
