#pragma once

#include <QColor>
#include <QPalette>

namespace thales::page {

// A colour as a design gives it: a fixed RGB value, one of the system colours
// that follow the desktop's theme, or nothing (the control keeps its default).
class Colour
{
public:
    enum class System {
        WindowText,       // text of windows and boxes
        WindowBackground, // background of windows and text boxes (white on most themes)
        ScrollBars,       // face of the calculators
    };

    constexpr Colour() = default;
    constexpr Colour(System system) : kind_(Kind::System), system_(system) {}
    static constexpr Colour rgb(int red, int green, int blue) { return Colour(red, green, blue); }

    bool isDefault() const { return kind_ == Kind::Default; }

    // The colour to paint with; invalid for the default colour.
    QColor resolve(const QPalette &palette) const;

    friend bool operator==(const Colour &, const Colour &) = default;

private:
    enum class Kind { Default, System, Rgb };
    constexpr Colour(int red, int green, int blue) : kind_(Kind::Rgb), red_(red), green_(green), blue_(blue) {}

    Kind kind_ = Kind::Default;
    System system_ = System::WindowText;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
};

// The colours that the pages name.
namespace colours {
inline constexpr Colour red = Colour::rgb(255, 0, 0);
inline constexpr Colour green = Colour::rgb(0, 192, 0);
inline constexpr Colour black = Colour::rgb(0, 0, 0);
inline constexpr Colour white = Colour::rgb(255, 255, 255);
inline constexpr Colour windowText = Colour::System::WindowText;
inline constexpr Colour windowBackground = Colour::System::WindowBackground;
inline constexpr Colour scrollBars = Colour::System::ScrollBars;
} // namespace colours

} // namespace thales::page
