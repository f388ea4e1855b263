// "JUEGO": the start of the week's match. The week's rule prepares it; this
// shows what came of it: the training still to do, or the match screen.

#include "frame/message_box.h"
#include "frame/navigation.h"
#include "game/game.h"
#include "life/news_page_screen.h"
#include "training/training_screen.h"
#include "week/pages_opened.h"

namespace quindaro {

void PrepareMatchWeek(Game& g)
{
    const WeekPrepared week = OpenMatchWeek(g.rules());
    if (week.outcome == WeekPrepared::Outcome::TrainingPending) {
        ShowMessage(g, "Primero tienes que hacer el entrenamiento de la semana.", "Entrenamiento pendiente",
                    MessagePicture::ThreePlayers);
        auto& screen = *g.trainingScreen;
        screen.ShowHeader();
        screen.show();
        return;
    }
    // The week's news start afresh.
    if (week.outcome == WeekPrepared::Outcome::Begun) ShowNews(g);
    g.showMatchSheet();
    g.matchForm().show();
}

}  // namespace quindaro
