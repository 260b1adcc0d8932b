/*
 * Holds the single definition of the pane table, in static storage.
 */
#include "viewer/panes/table_voies.h"

std::array<FicheVoie, NombreVoies> TableVoies{};
