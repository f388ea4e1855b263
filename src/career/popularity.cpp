/*
 * Keeps the record's coach, fans, national-coach and press ratings within
 * -kRatingLimit..kRatingLimit, clamping each one in place.
 */
#include "career/popularity.h"

#include <algorithm>

#include "state/record.h"

namespace quindaro {

namespace {
constexpr int kRatingLimit = 20;
}  // namespace

void ClampRatings(CareerRecordState& record)
{
    for (int* rating : {&record.coach, &record.fans, &record.nationalCoach, &record.press}) {
        *rating = std::clamp(*rating, -kRatingLimit, kRatingLimit);
    }
}

}  // namespace quindaro
