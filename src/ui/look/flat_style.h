/*
 * Declares the style that receives Qt's painting and measuring calls and answers those it wants to
 * change. The public overrides are the entry points, and the private members finish single kinds
 * of control for them. The class adds no fields, so a result depends on the arguments, the dress
 * and the base style.
 */
#pragma once

#include <QProxyStyle>
#include <QStyleOption>

namespace varenso {

/// Fusion, with flat controls and title bars and a little more air. The colours come from the palette and
/// from the dress of the window (dress.h).
class FlatStyle : public QProxyStyle {
public:
    FlatStyle() : QProxyStyle{"Fusion"} {}

    using QProxyStyle::polish;
    // Without the `using` above, this override would hide the overloads for the palette and the
    // application.
    void polish(QWidget* widget) override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;

private:
    void drawTab(const QStyleOptionTab& tab, QPainter& painter, const QWidget* widget) const;
    // `drawPrimitive` comes here when the dress has no `boxedEntries`.
    void drawOwnFrame(PrimitiveElement element, const QStyleOption& option, QPainter& painter,
                      const QWidget& entry) const;
    void drawTitleBar(const QStyleOptionTitleBar& bar, QPainter& painter, const QWidget* widget) const;
};

} // namespace varenso
