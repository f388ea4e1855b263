// A rule that reaches for a screen: the build refuses it.
#include "life/news_page.h"
