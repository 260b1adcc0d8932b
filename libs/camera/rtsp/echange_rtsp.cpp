/*
 * Creates the exchange that fits the session's kind and holds the keep-alive clock, which starts
 * when the exchange is built.
 */
#include "libs/camera/rtsp/echange_rtsp.h"

#include "libs/camera/heure_camera.h"
#include "libs/camera/rtsp/echange_standard.h"
#include "libs/camera/rtsp/echange_variantes.h"

EchangeRtsp::EchangeRtsp(HoteRtsp& hote, ContexteRtp& contexte)
    : hote_(hote), contexte_(contexte), horlogeMaintien_(HeureSecondes())
{
}

void EchangeRtsp::RedemarreMaintien()
{
    horlogeMaintien_ = HeureSecondes();
}

std::unique_ptr<EchangeRtsp> CreeEchange(HoteRtsp& hote, ContexteRtp& contexte)
{
    // Standard alone has its own class; every other kind goes to EchangeVariantes.
    if (contexte.Profil.Variante == VarianteRtsp::Standard)
        return std::make_unique<EchangeStandard>(hote, contexte);
    return std::make_unique<EchangeVariantes>(hote, contexte);
}
