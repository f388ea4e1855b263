#pragma once
// The screens with the header and the navigation bar, found among the
// game's own handles: the compiler checks that each is a framed screen.

namespace platform {
class Form;
}

namespace quindaro {
class FramedScreen;
class Game;
}  // namespace quindaro

namespace testing_support {

// The framed screen that `form` is, or none (the awards, the boxes, the
// match screens, the shop and the casino).
quindaro::FramedScreen* FramedOf(quindaro::Game& g, const platform::Form* form);

}  // namespace testing_support
