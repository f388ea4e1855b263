#pragma once
// Small helpers for laying out a screen's fields in its design().

#ifdef QUINDARO_RULE_SOURCE
#error "a rule cannot include frame/, the screens' frame: it takes game/rules.h, and game/'s sound cues and message pictures"
#endif

#include <string>

#include "frame/pictures.h"
#include "platform/controls.h"

namespace quindaro {
namespace colors = platform::colors;
}

namespace quindaro::layout {

// A transparent label at x, y with its caption.
inline void label(platform::Label& l, int x, int y, int width, const std::string& text, double points = 12,
                  bool bold = false, platform::Color color = colors::kInk, int height = 22)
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
    label(l, x, y, width, text, 18, true, colors::kText, 30);
}

// A transparent label with its caption, font, colour and alignment.
inline void text(platform::Label& l, int x, int y, int w, int h, const std::string& caption,
                 const platform::Font& font, platform::Color color, platform::Align align = platform::Align::Left)
{
    l.move(x, y, w, h);
    l.setCaption(caption);
    l.setFont(font);
    l.setForeColor(color);
    l.setTransparent(true);
    l.setAlignment(align);
}

// The same in Arial bold of any size.
inline void text(platform::Label& l, int x, int y, int w, int h, const std::string& caption, double points,
                 platform::Color color, platform::Align align = platform::Align::Left)
{
    text(l, x, y, w, h, caption, platform::Font{"Arial", points, true}, color, align);
}

// Screens laid out in twips, 15 to a pixel.
inline constexpr int kTwipsPerPixel = 15;
inline void textTwips(platform::Label& l, int left, int top, int width, int height, const std::string& caption,
                      const platform::Font& font, platform::Color color, platform::Align align = platform::Align::Left)
{
    text(l, left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel, caption,
         font, color, align);
}

// A list of names or numbers on white.
inline void list(platform::ListBox& l, int x, int y, int w, int h)
{
    l.move(x, y, w, h);
    l.setFont(platform::Font{"Arial", 8.25, true});
    l.setForeColor(colors::kText);
    l.setBackColor(colors::kWhite);
}

// A rounded frame around a group of fields.
inline void frame(platform::Shape& s, int x, int y, int w, int h)
{
    s.move(x, y, w, h);
    s.setShape(platform::ShapeKind::RoundedRectangle);
    s.setBorderColor(colors::kFrame);
    s.setBorderWidth(2);
    s.setFilled(false);
}

// A panel's picture at x, y: the ground of what stands on it, drawn only
// while something there shows.
inline void panel(platform::Image& p, const PictureSpec& spec, int x, int y)
{
    p.move(x, y, spec.width, spec.height);
    p.setPicture(std::string(spec.file));
    p.setPanel(true);
}

inline void button(platform::CommandButton& b, int x, int y, int width, int height, const std::string& text)
{
    b.move(x, y, width, height);
    b.setCaption(text);
    b.setFont(platform::Font{"Arial", 11, true});
}

}  // namespace quindaro::layout
