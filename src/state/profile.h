#pragma once
// Who the player is and where he plays, as the framed screens' header shows it.

#include <optional>
#include <string>

namespace quindaro {

// Who the player is and where he plays, as every framed screen's header
// shows it. Empty before the set-up starts a career: a game saved at the
// set-up keeps the empty lines.
struct ProfileState {
    std::string name;    // as typed at the set-up
    std::string nation;  // the nation's name, as saved games hold it ("Alemania")
    std::string club;    // the club's name, as the league files write it
    // Years, 17..39; a birthday at each season's end.
    std::optional<int> age;
    // The skill total as the header last took it (0..600): at the set-up,
    // at each week's preparation and after the week's events; what a
    // chance adds shows from then on.
    std::optional<int> strength;
    bool operator==(const ProfileState&) const = default;
};

}  // namespace quindaro
