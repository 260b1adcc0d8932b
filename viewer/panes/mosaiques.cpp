/*
 * Holds the mosaic state and a window pointer, null until set and never deleted here.
 */
#include "viewer/panes/mosaiques.h"

namespace {

SurfaceMosaique* surface_ = nullptr;

} // namespace

EtatMosaique& Mosaique()
{
    static EtatMosaique etat;
    return etat;
}

SurfaceMosaique* Surface()
{
    return surface_;
}

void FixeSurface(SurfaceMosaique* surface)
{
    surface_ = surface;
}
