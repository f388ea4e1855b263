#pragma once
// The cup and European papers' headlines of a tie decided in extra time,
// with its score: the news page tells them beside the headline the saved
// game keeps (NewsState::toldHeadline). The papers' other headlines are in
// week/match_sentences.h.

#include <cstdint>
#include <span>

#include "week/match_sentences.h"

namespace quindaro {

enum class EuropeanRun : std::uint8_t;

// The national cup's, in a round or in the final.
std::span<const ResultHeadline> CupExtraTimeHeadlines(bool final);
// A European knock-out tie's, by its aggregate; a final names its cup.
std::span<const ResultHeadline> EuropeanExtraTimeHeadlines(EuropeanRun cup, bool final);

}  // namespace quindaro
