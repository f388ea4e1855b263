#pragma once
// The season end, the break screen's button at the season's end: its
// steps run in order, each declared in the header of its own topic.

namespace quindaro {

class Game;

// The season end's steps up to the title screen; true when the career
// ended on the way.
bool CloseSeason(Game& g);

}  // namespace quindaro
