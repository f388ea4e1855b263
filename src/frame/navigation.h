#pragma once
// The navigation bar's targets and what each prepares, and the week's
// preparation behind "JUEGO".

#include <cstdint>
#include <string>

#include "game/career.h"

namespace quindaro {

enum class LineUpStatus : std::uint8_t;
enum class MatchKind : std::int16_t;

class Game;

// An icon of the bar pressed: the week takes the weeks out the player's
// life counts, the set-up screen goes, and the icon's screen is prepared
// and shown (0 the main window).
void Navigate(Game& g, int icon);
void TakeWeeksOutIntoTheWeek(Career& c);

void PrepareStatisticsScreen(Game& g);   // 1: career record
void PrepareCareerScoreScreen(Game& g);  // 2: career score page
void PreparePrivateScreen(Game& g);      // 3: private life
void PrepareNationalScreen(Game& g);     // 6: national team
void PrepareTrainingScreen(Game& g);     // 7: training
void PrepareMatchWeek(Game& g);          // 8: play the week

// The week's line-up rating: one point per full 60 points of skill total,
// the last training's gain, and the coach's (or for a national match the
// national coach's) popularity.
int LineupRating(double skillTotal, int trainingGain, MatchKind kind, double coach, double nationalCoach);
// Lined up from 8, on the bench from 3, else in the stand.
LineUpStatus LineupStatus(int rating);

}  // namespace quindaro
