// A rule as it should be: the career, the draws and the port, no screen.
#include "career/league.h"
#include "game/message_picture.h"
#include "game/rules.h"
#include "state/record.h"

namespace quindaro {

int WinFans(Rules& r)
{
    r.port.tell("Te aclaman.", "Afición", MessagePicture::OnePlayer);
    return r.career.record->fans += static_cast<int>(2 * r.random.next());
}

}  // namespace quindaro
