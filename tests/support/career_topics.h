#pragma once
// Two careers compared topic by topic, so that a failure names the topic
// that differs, then as a whole.

namespace quindaro {
struct Career;
}

namespace testing_support {

void ExpectSameCareer(const quindaro::Career& a, const quindaro::Career& b);

}  // namespace testing_support
