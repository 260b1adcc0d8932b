/*
 * Both functions ignore the camera index and go to one shared lock, so holding it for one camera
 * holds up the others too.
 */
#include "zozivezo/acquisition/verrou_camera.h"

#include "libs/store/verrous.h"

int EntreSectionCritiqueCamera(int /*indexCamera*/)
{
    return reglages::EntreSectionCritique();
}

void QuitteSectionCritiqueCamera(int /*indexCamera*/)
{
    reglages::QuitteSectionCritique();
}

VerrouCamera::VerrouCamera(int indexCamera)
    : indexCamera_(indexCamera), tenu_(EntreSectionCritiqueCamera(indexCamera) == 0)
{
}

VerrouCamera::~VerrouCamera()
{
    if (tenu_)
        QuitteSectionCritiqueCamera(indexCamera_);
}
