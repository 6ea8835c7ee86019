#include "SymbolIcon.h"

#include <map>
#include <tuple>

#include "FixedTextMeasurer.h"
#include "Image.h"
#include "ScreenColors.h"
#include "SystemSymbol.h"
#include "ViewWidget.h"

namespace SymbolIcon {

namespace {

// A symbol drawn once is kept: lists and labels ask for the same few again on every paint.
using Key = std::tuple<QString, double, QRgb, bool, double>;

std::map<Key, QPixmap>& drawn()
{
    static std::map<Key, QPixmap> cache;
    return cache;
}

QPixmap draw(const QString& name, double points, const QColor& color, bool bold, double devicePixelRatio)
{
    if (!viewkit::SystemSymbol::named(name.toStdString()))
        return {};
    // The symbol is as wide as its font size and centred in the square, whatever the height
    // of its line: it is paths, and measured with fixed metrics it loads no font.
    const viewkit::View symbol =
        viewkit::Image(name.toStdString())
            .font(viewkit::Font::system(points, bold ? viewkit::Font::Weight::semibold : viewkit::Font::Weight::regular))
            .foregroundStyle(viewkit::Style(ScreenColors::viewColor(color)));
    const viewkit::FixedTextMeasurer measurer;
    return ViewWidget::pixmap(symbol, {points, points}, devicePixelRatio, &measurer);
}

} // namespace

QPixmap pixmap(const QString& name, double points, const QColor& color, bool bold, double devicePixelRatio)
{
    const Key key{name, points, color.rgba(), bold, devicePixelRatio};
    auto found = drawn().find(key);
    if (found == drawn().end())
        found = drawn().emplace(key, draw(name, points, color, bold, devicePixelRatio)).first;
    return found->second;
}

QIcon icon(const QString& name, double points, const QColor& color, bool bold)
{
    QIcon result;
    for (const double ratio : {1.0, 2.0}) {
        const QPixmap image = pixmap(name, points, color, bold, ratio);
        if (!image.isNull())
            result.addPixmap(image);
    }
    return result;
}

} // namespace SymbolIcon
