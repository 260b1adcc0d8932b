/*
 * Takes the video control out of a DESCRIBE reply and sets the host's track from it. The path of
 * an absolute control is also remembered in the host's memory, where SuiviEntier later compares it
 * with the current track.
 */
#include "libs/camera/rtsp/suivi_rtsp.h"

#include <string>

#include "libs/camera/protocoles/rtsp/reponse_rtsp.h"
#include "libs/camera/rtsp/hote_rtsp.h"
#include "platform/cp1252.h"

namespace {

bool nommePiste(std::string_view texte)
{
    return texte.find("track") != std::string_view::npos;
}

} // namespace

void RetientSuivi(HoteRtsp& hote, std::string_view reponse)
{
    const std::string controle = ControleVideoEntier(reponse);
    const std::optional<std::string> chemin = CheminUrlAbsolue(controle);
    if (!chemin) {
        const std::string suivi = "/" + ControleVideoReponse(reponse);
        if (nommePiste(suivi))
            hote.ChoisitSuivi(suivi);
        return;
    }
    if (!nommePiste(*chemin))
        return;
    // The bound is inclusive: a path of exactly LargeurSuiviRtsp characters is still accepted.
    if (chemin->size() > LargeurSuiviRtsp) {
        hote.Journal(zr8::ansi("RTSP : piste trop longue pour la requête, ignorée"));
        return;
    }
    hote.ChoisitSuivi(*chemin);
    hote.Memoire().CheminEntier = *chemin;
}

bool SuiviEntier(HoteRtsp& hote)
{
    const std::string& chemin = hote.Memoire().CheminEntier;
    // Without the empty test, a host with neither track nor remembered path would pass for one
    // with an absolute control.
    return !chemin.empty() && hote.Suivi() == chemin;
}
