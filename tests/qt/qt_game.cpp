// The fixture's steps that reach into the career's record, kept here so that
// the tests including the fixture are not rebuilt with the record.

#include "qt_game.h"
#include "state/counter_column.h"
#include "state/record.h"

void QtGame::showPressWithTvInvitation()
{
    host.dispatch([&] {
        g.career.record->press = 10;
        g.career.record->goals[quindaro::kLeagueColumn] = 12;
        g.pressScreen->show();
        g.pressScreen->Command1[5].setEnabled(true);
    });
    ASSERT_FALSE(host.ended()) << HostProbe::lastError(host);
}
