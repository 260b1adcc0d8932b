/*
 * Writes a trace line and touches no camera data.
 */
#include "viewer/live/init_bdd.h"

#include "viewer/shell/trace_visu.h"

void InitBdd()
{
    EcritLog("InitBdd", 0);
}
