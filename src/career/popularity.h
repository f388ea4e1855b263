#pragma once
// The bounds of the four popularity ratings of the career record.

namespace quindaro {

struct CareerRecordState;

// Brings each rating back into -20..20: the weekly cycle after every match,
// and the statistics link before the record shows.
void ClampRatings(CareerRecordState& record);

}  // namespace quindaro
