/*
 * Picks the video track out of an RTSP reply and keeps it in the object, noting per thread whether
 * a whole URL path was kept. SuiviEntier must therefore run on the thread that ran RetientSuivi.
 */
#include "zozivezo/acquisition/rtsp/suivi_rtsp.h"

#include <string>

#include "platform/cp1252.h"
#include "libs/camera/protocoles/rtsp/reponse_rtsp.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "libs/store/journal_programme.h"

namespace {

std::string& cheminEntierDuThread()
{
    thread_local std::string chemin;
    return chemin;
}

bool nommePiste(std::string_view texte)
{
    return texte.find("track") != std::string_view::npos;
}

} // namespace

void RetientSuivi(TH_RecupVideo& o, std::string_view reponse)
{
    const std::string controle = ControleVideoEntier(reponse);
    const std::optional<std::string> chemin = CheminUrlAbsolue(controle);
    // Without an absolute URL the control text becomes a relative suffix.
    if (!chemin) {
        const std::string suivi = "/" + ControleVideoReponse(reponse);
        if (nommePiste(suivi))
            o.CommandeSuivi = suivi;
        return;
    }
    if (!nommePiste(*chemin))
        return;
    // A cut path would name another track, so the earlier value stays.
    if (chemin->size() > decltype(o.CommandeSuivi)::Largeur) {
        EcritJournal(zr8::ansi("RTSP : piste trop longue pour la requête, ignorée (caméra ") +
                     std::to_string(o.NumeroCamera.load()) + ")");
        return;
    }
    o.CommandeSuivi = *chemin;
    cheminEntierDuThread() = *chemin;
}

bool SuiviEntier(const TH_RecupVideo& o)
{
    // A CommandeSuivi changed since then no longer matches.
    const std::string& chemin = cheminEntierDuThread();
    return !chemin.empty() && o.CommandeSuivi.vue() == chemin;
}
