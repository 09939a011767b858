/*
 * Moves the query tool's settings between QbeSetup and its INI file. One walk over the settings
 * pairs each with its key, and both load and save go through it, so a setting added there is read
 * and written alike. Loading starts from the defaults in the struct; saving collects the settings
 * and applies them together.
 */
#include "listings/query/rules/qbe_setup.h"

#include "base/ini_file.h"

namespace varenso {
namespace {

const QString section = "QBE Setup";
constexpr int longestText = 99;

IniFile setupFile() {
    return IniFile{R"(.\QBESetup.INI)"};
}

/// Calls `visit` with each key and its setting, in the order of the file.
void forEachSetting(auto& setup, const auto& visit) {
    // Keys count from 1 while the array counts from 0: reportColours[0] is "Report color1".
    const auto numbered = [&](const QString& key, auto& settings) {
        for (int number = 0; auto& setting : settings)
            visit(key + QString::number(++number), setting);
    };
    numbered("Report color", setup.reportColours);
    numbered("Report text", setup.wording.texts);
    visit("Report fontsize", setup.wording.fontSize);
    visit("Report width", setup.layout.width);
    visit("Report height", setup.layout.height);
    visit("Report left", setup.layout.left);
    visit("Report right", setup.layout.right);
    visit("Report top", setup.layout.top);
    visit("Report buttom", setup.layout.bottom);
    visit("Report min", setup.layout.narrowestColumn);
    visit("Report max", setup.layout.widestColumn);
    visit("Report source", setup.layout.showsSource);
    visit("Report break", setup.layout.pageAtBreak);
    numbered("View color", setup.view.colours);
    visit("View columnwidth", setup.view.columnWidth);
    visit("View columnheight", setup.view.lineHeight);
    visit("View fontsize", setup.view.fontSize);
}

} // namespace

QbeSetup QbeSetup::load() {
    QbeSetup setup;
    forEachSetting(setup, [file = setupFile()]<class T>(const QString& key, T& setting) {
        // The default already in the member is passed along with the key.
        if constexpr (std::is_same_v<T, int>)
            setting = file.number(section, key, setting);
        else
            setting = file.text(section, key, setting).left(longestText);
    });
    return setup;
}

void QbeSetup::save() const {
    IniChanges changes;
    forEachSetting(*this,
                   [&](const QString& key, const auto& setting) { changes.set(section, key, setting); });
    setupFile().apply(changes);
}

const QString& QbeSetup::labelOf(QbeMode total) const {
    // `total` must be a total mode, and those modes have to stand in the order of the texts: OnSum
    // gives 3 + 0, the fourth text, "Soma" by default.
    return wording.texts.at(FirstTotalText + qToUnderlying(total) - qToUnderlying(QbeMode::OnSum));
}

} // namespace varenso
