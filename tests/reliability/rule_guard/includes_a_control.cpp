// A rule that reaches for a screen's control: the build refuses it.
#include "platform/controls.h"
