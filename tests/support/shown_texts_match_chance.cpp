#include "support/shown_texts.h"

namespace shown_texts {

void AddMatchAndChanceTexts(List& out)
{
    (void)out;
}

}  // namespace shown_texts
