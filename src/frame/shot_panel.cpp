/*
 * Lays out the shot counters, the power bar's track and bar, and the optimum mark at a screen's
 * chosen places. It then turns each released hold into a counted shot. ShotPanel only reads the
 * power from the ShotPowerBar it shares with the screen. ShootAtTheTarget updates the count and
 * judges the hit, and the panel redraws the counters after every shot or reset.
 */
#include "frame/shot_panel.h"

#include <string>

#include "frame/field_layout.h"
#include "frame/pictures.h"
#include "frame/sound_service.h"

namespace quindaro {

namespace {
// "Óptimo" starts this many pixels before the optimum's place on the bar.
constexpr int kOptimumCaptionLead = 30;
// The optimum's pixel offset on the bar is the optimal power converted to twips, then to pixels.
// The caption is moved 30 pixels left of that offset.
constexpr int kOptimumLeft = kOptimalPower * kTwipsPerPower / layout::kTwipsPerPixel - kOptimumCaptionLead;
}  // namespace

void ShotPanel::layOut(const ShotPanelPlaces& at)
{
    // The number goes at the caption's left plus numberOffset, on the same row. Both are size 12,
    // bold and white; the number starts at "0".
    const auto counter = [&at](platform::Label& caption, platform::Label& number, int left, int top, const char* text) {
        layout::label(caption, left, top, at.counterWidth, text, 12, true, colors::kWhite);
        layout::label(number, left + at.numberOffset, top, at.numberWidth, "0", 12, true, colors::kWhite);
    };
    counter(c_.captions[4], c_.hits, at.hitsLeft, at.hitsTop, "Aciertos");
    counter(c_.captions[3], c_.attempts, at.attemptsLeft, at.attemptsTop, "Intentos");
    // The counts are zeroed here; the labels above already read "0", so showCount is not needed.
    count_ = {};
    layout::label(c_.captions[1], at.shotLeft, at.shotTop, 100, "Tiro", 12, true, at.captionColour);
    c_.track.move(at.barLeft, at.barTop, pic::kBarFrame.width, pic::kBarFrame.height);
    c_.track.setPicture(std::string(pic::kBarFrame.file));
    // The bar starts 1 pixel wide at the track's left edge, growing rightward as power is drawn.
    c_.bar.move(at.barLeft, at.barTop, 1, pic::kBar.height);
    c_.bar.setPicture(std::string(pic::kBar.file));
    layout::label(c_.captions[2], at.barLeft + kOptimumLeft, at.optimumTop, 80, "Óptimo", 11, true, at.captionColour);
}

bool ShotPanel::shoot()
{
    // release ends the hold and returns the drawn power. ShootAtTheTarget updates count_ and
    // returns whether it hit.
    const bool hit = ShootAtTheTarget(count_, power_.release());
    c_.result.setCaption(hit ? "¡Acierto!" : "¡Fuera!");
    if (hit) RequestSound(g_, SoundCue::TargetHit);
    showCount();
    return hit;
}

void ShotPanel::reset()
{
    count_ = {};
    showCount();
}

void ShotPanel::showCount()
{
    c_.hits.setCaption(std::to_string(count_.hits));
    c_.attempts.setCaption(std::to_string(count_.attempts));
}

}  // namespace quindaro
