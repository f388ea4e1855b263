#pragma once
// The game's colours, one palette for every screen, each named by its use.

#include <cstdint>

namespace platform {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    static constexpr Color rgb(int r, int g, int b)
    {
        return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
    }
    bool operator==(const Color&) const = default;
};

namespace colors {
// The controls' own
inline constexpr Color kBlack = Color::rgb(0, 0, 0);          // ink, lines and fills by default
inline constexpr Color kWhite = Color::rgb(255, 255, 255);    // text on dark grounds; the ground of lists and boxes
inline constexpr Color kFace = Color::rgb(212, 208, 200);     // a button's face, a screen's plain ground

// Text
inline constexpr Color kInk = Color::rgb(0, 0, 128);          // labels and their values, by default
inline constexpr Color kText = Color::rgb(64, 64, 64);        // headings, notes and names on light paper
inline constexpr Color kMuted = Color::rgb(128, 128, 128);    // the header's captions; skills out of play
inline constexpr Color kCaption = Color::rgb(20, 40, 80);     // captions of groups; texts on the match cards
inline constexpr Color kValueRed = Color::rgb(192, 0, 0);     // numbers, results and verdicts
inline constexpr Color kHighlight = Color::rgb(255, 0, 0);    // what counts now: skills in play, the box's buttons
inline constexpr Color kScoreCaption = Color::rgb(30, 110, 60);  // "Marcador" between the periods
inline constexpr Color kNewsTitle = Color::rgb(200, 16, 32);  // the magazine's name on the news page
inline constexpr Color kAccentGold = Color::rgb(242, 182, 50);  // award titles; the news page's box edges
inline constexpr Color kCredits = Color::rgb(232, 236, 244);  // the start-up screen's lines
inline constexpr Color kCasinoTitle = Color::rgb(240, 200, 80);

// Grounds of whole screens
inline constexpr Color kPaper = Color::rgb(224, 224, 224);    // the light paper screens
inline constexpr Color kNight = Color::rgb(10, 26, 51);       // season break and awards
inline constexpr Color kPitch = Color::rgb(0, 96, 48);        // match, between the periods, shot practice
inline constexpr Color kChanceGround = Color::rgb(19, 41, 75);
inline constexpr Color kStudio = Color::rgb(0, 32, 96);
inline constexpr Color kCasinoFelt = Color::rgb(0, 64, 0);

// Panels, frames, buttons and bars
inline constexpr Color kFrame = Color::rgb(30, 50, 90);       // frames of lists; the studio wall
inline constexpr Color kPanel = Color::rgb(243, 246, 249);    // the season break's panels, as its picture paints them
inline constexpr Color kPanelEdge = Color::rgb(200, 190, 170);
inline constexpr Color kCard = Color::rgb(244, 246, 248);     // the national tournament's table
inline constexpr Color kFlagFrame = Color::rgb(232, 176, 36);  // the chosen flag on the set-up screen
inline constexpr Color kMinuteBar = Color::rgb(30, 140, 70);
inline constexpr Color kRouletteRed = Color::rgb(192, 0, 0);
inline constexpr Color kRouletteBlack = Color::rgb(0, 0, 0);
inline constexpr Color kCasinoButton = Color::rgb(32, 115, 100);
}  // namespace colors

}  // namespace platform
