#pragma once
// The pictures on the left of the message box, named by what they show: a
// rule names one for what it tells, the box draws it.

namespace quindaro {

// The box's picture fields 1..9 in order.
enum class MessagePicture {
    RedCardLooksDown = 1,  // a player looking down, red card raised
    RedCardProtest,        // a player protesting, red card raised
    YellowCard,            // a player looking down, yellow card raised
    TwoPlayers,            // two players seen from behind: rivals, setbacks
    Tackle,                // a sliding tackle
    FlagsBall,             // a ball covered with flags: groups and qualification
    EmptyWallet,           // a man looking into an empty wallet: money
    ThreePlayers,          // three players with balls: news and information
    OnePlayer,             // one player: plain notices
};

}  // namespace quindaro
