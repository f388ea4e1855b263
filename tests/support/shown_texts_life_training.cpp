#include "support/shown_texts.h"

namespace shown_texts {

void AddLifeAndTrainingTexts(List& out)
{
    (void)out;
}

}  // namespace shown_texts
