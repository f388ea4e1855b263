// A rule that reaches for a screen: the build refuses it.
#include "life/news_page_screen.h"
