#include "support/shown_texts.h"

namespace shown_texts {

void AddFrameAndCareerTexts(List& out)
{
    (void)out;
}

}  // namespace shown_texts
