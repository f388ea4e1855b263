#pragma once
// Small helpers for laying out a screen's fields in its design().

#include <string>

#include "platform/controls.h"

namespace quindaro::layout {

inline constexpr platform::Color kDarkGrey = platform::Color::rgb(64, 64, 64);
inline constexpr platform::Color kNavy = platform::Color::rgb(0, 0, 128);
inline constexpr platform::Color kWhite = platform::Color::rgb(255, 255, 255);

// A transparent label at x, y with its caption.
inline void label(platform::Label& l, int x, int y, int width, const std::string& text, double points = 12,
                  bool bold = false, platform::Color color = kNavy, int height = 22)
{
    l.move(x, y, width, height);
    l.setCaption(text);
    l.setFont(platform::Font{"Arial", points, bold});
    l.setForeColor(color);
    l.setTransparent(true);
}

// A heading over a group of fields.
inline void heading(platform::Label& l, int x, int y, int width, const std::string& text)
{
    label(l, x, y, width, text, 18, true, kDarkGrey, 30);
}

inline void button(platform::CommandButton& b, int x, int y, int width, int height, const std::string& text)
{
    b.move(x, y, width, height);
    b.setCaption(text);
    b.setFont(platform::Font{"Arial", 11, true});
}

}  // namespace quindaro::layout
