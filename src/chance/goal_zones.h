#pragma once
// The goal's twelve zones: four columns of three, in twips. Zone k lies in
// column k / 3 and row k % 3. Neighbouring columns overlap by a few twips;
// there the zone of the later column lies on top. The chance screen places
// its zones from here and the background's net is drawn from these numbers
// (tools/lib/chance.js reads this file), so what the user sees and what a
// press hits are the same.

namespace quindaro::goal {

struct Rect {
    int left, top, width, height;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    bool operator==(const Rect&) const = default;
};

inline constexpr int kZones = 12;
inline constexpr int kColumnLeft[4] = {945, 3045, 5040, 7035};
inline constexpr int kColumnWidth[4] = {2160, 2055, 2055, 2160};
inline constexpr int kWideZone = 4;  // the middle of the second column is wider
inline constexpr int kWideZoneWidth = 2100;
inline constexpr int kRowTop[3] = {1155, 2205, 3255};
inline constexpr int kRowHeight = 1050;
inline constexpr int kTwipsPerPixel = 15;

// Zone k as the screen lays it out, in twips.
constexpr Rect ZoneTwips(int k)
{
    const int column = k / 3;
    const int width = k == kWideZone ? kWideZoneWidth : kColumnWidth[column];
    return Rect{kColumnLeft[column], kRowTop[k % 3], width, kRowHeight};
}

// The part of zone k that is not covered by a zone on top of it, in
// pixels: the zone ends where the next column begins.
constexpr Rect ZonePixels(int k)
{
    const Rect t = ZoneTwips(k);
    const int column = k / 3;
    const int right = column < 3 && kColumnLeft[column + 1] < t.right() ? kColumnLeft[column + 1] : t.right();
    const int left = t.left / kTwipsPerPixel;
    const int top = t.top / kTwipsPerPixel;
    return Rect{left, top, right / kTwipsPerPixel - left, t.bottom() / kTwipsPerPixel - top};
}

}  // namespace quindaro::goal
