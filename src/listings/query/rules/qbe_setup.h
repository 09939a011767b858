#pragma once

#include "listings/query/rules/qbe_grid.h"

namespace varenso {

/// The settings of the query tool, kept in "QBESetup.INI". Colours are 0xBBGGRR, and -1 is the usual one.
struct QbeSetup {
    enum ReportColour {
        Detail,
        Title,
        Heading,
        BreakTitle,
        BreakValue,
        TotalLabel,
        TotalValue,
        Lines,
        Time,
        Page
    };
    enum ReportText { TitleText, TimeText, PageText, FirstTotalText };
    enum ViewColour { Background, Text, SearchBackground, SearchText };

    /// In millimetres.
    struct Layout {
        int width = 297, height = 210;
        int left = 15, right = 15, top = 15, bottom = 15;
        int narrowestColumn = 20, widestColumn = 50;
        int showsSource = 0, pageAtBreak = 0;
    };

    struct Wording {
        std::array<QString, 8> texts{"Pesquisa", "Tempo:", "Página:", "Soma",
                                     "Conta",    "Média",  "Mínimo",  "Máximo"};
        int fontSize = 8;
    };

    struct View {
        std::array<int, 4> colours{-1, -1, 0x80FFFF, 0};
        /// In quarters of a character and eighths of a line.
        int columnWidth = 60, lineHeight = 10;
        int fontSize = 8;
    };

    static QbeSetup load();
    void save() const;

    /// What a total is called: "Soma".
    const QString& labelOf(QbeMode total) const;

    std::array<int, 10> reportColours{0, 0x808000, 0x800000, 0x008080, 0, 0, 0x0000FF, 0x008000, 0, 0};
    Wording wording;
    Layout layout;
    View view;
};

} // namespace varenso
