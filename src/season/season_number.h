#pragma once
// The season end's last own step.

namespace quindaro {

struct Career;

// Advances the season number; the match sheet and the title screen then
// show the new season.
void AdvanceSeasonNumber(Career& career);

}  // namespace quindaro
