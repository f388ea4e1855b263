// A rule that reaches for the whole game: the build refuses it.
#include "game/game.h"
