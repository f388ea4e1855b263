#pragma once
// Advice asked for with the week's training closed: the box's title and
// text by why it is closed, as the player reads them (the purchase's rule
// and the paid help's screen).

#include "state/private_life.h"

namespace life_testing {

struct AdviceRefusalCase {
    quindaro::Health health;
    const char* title;
    const char* text;
};
inline constexpr AdviceRefusalCase kAdviceRefusals[] = {
    {quindaro::Health::Fit, "Entrenamiento ya hecho",
     "Ya has entrenado esta semana y un consejo solo te sirve antes de entrenar. Vuelve la semana que viene."},
    {quindaro::Health::Injured, "Sin entrenamiento esta semana",
     "Estás lesionado y esta semana no entrenas, así que un consejo no te serviría de nada."},
    {quindaro::Health::Suspended, "Sin entrenamiento esta semana",
     "Estás sancionado y esta semana no entrenas, así que un consejo no te serviría de nada."},
};

}  // namespace life_testing
