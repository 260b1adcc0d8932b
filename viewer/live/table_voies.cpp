/*
 * Defines the shared pane table, zeroed so every pane starts inactive.
 */
#include "viewer/live/table_voies.h"

std::array<FicheVoie, NombreVoies> TableVoies{};
