#include "page/colours.h"

namespace thales::page {

QColor Colour::resolve(const QPalette &palette) const
{
    switch (kind_) {
    case Kind::Default: return {};
    case Kind::Rgb: return QColor(red_, green_, blue_);
    case Kind::System:
        switch (system_) {
        case System::WindowText: return palette.color(QPalette::Active, QPalette::Text);
        case System::WindowBackground: return palette.color(QPalette::Active, QPalette::Base);
        case System::ScrollBars:
            // Scroll-bar grooves are drawn a shade darker than the window face.
            return palette.color(QPalette::Active, QPalette::Window).darker(112);
        }
    }
    return {};
}

} // namespace thales::page
