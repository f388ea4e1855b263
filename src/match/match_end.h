#pragma once
// Whether the week's match is over, and how it was decided: in play, in
// extra time or on penalties.

namespace quindaro {

struct Career;
struct MatchState;

// The final whistle has gone: the minute count has left a fresh match's
// mark and the next week is offered. Before the kick-off, in play, at a
// break and in a week without a match it is not over.
bool MatchOver(const MatchState& m);
// A side has had a chance in the match as it stands: never at a fresh
// minute count.
bool ChanceCame(const MatchState& m);

enum class MatchEnd { FullTime, ExtraTime, Penalties };

// How the week's match, once over, was decided, as the match left it: a
// shoot-out marks the week, extra time the sheet, both until the week
// closes. A loaded game holds neither and reads as decided in play.
MatchEnd WeeksMatchEnd(const Career& c);

}  // namespace quindaro
