#pragma once
// The navigation bar's targets: the one rule each icon runs
// (week/pages_opened.h), then the screen it shows; and the week's
// preparation behind "JUEGO".

#ifdef QUINDARO_RULE_SOURCE
#error "a rule cannot include frame/, the screens' frame: it takes game/rules.h, and game/'s sound cues and message pictures"
#endif

namespace quindaro {

class Game;

// An icon of the bar pressed: the set-up screen goes, and the icon's page
// opens, its rule run before its screen is shown (0 the main window).
void Navigate(Game& g, int icon);

void PrepareStatisticsScreen(Game& g);   // 1: career record
void PrepareCareerScoreScreen(Game& g);  // 2: career score page
void PreparePrivateScreen(Game& g);      // 3: private life
void PrepareNationalScreen(Game& g);     // 6: national team
void PrepareTrainingScreen(Game& g);     // 7: training
void PrepareMatchWeek(Game& g);          // 8: play the week

}  // namespace quindaro
