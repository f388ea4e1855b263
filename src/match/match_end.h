#pragma once
// How a match was decided: in play, in extra time or on penalties.

namespace quindaro {

struct Career;

enum class MatchEnd { FullTime, ExtraTime, Penalties };

// How the week's match, once over, was decided, as the match left it: a
// shoot-out marks the week, extra time the sheet, both until the week
// closes. A loaded game holds neither and reads as decided in play.
MatchEnd WeeksMatchEnd(const Career& c);

}  // namespace quindaro
