/*
 * Picks the bytes that ask for a stream, first by family and then by kind, and leaves their
 * wording to the builders of requetes_http. RequeteFlux reads the address once and hands it down;
 * the family helpers fetch the paths and session values they need through TexteCamera. An empty
 * string marks a pair that is not served, so a caller can test for it before writing. CheminFlux
 * follows the same families but gives only the path, with the MJPEG one as its default.
 */
#include "zozivezo/acquisition/http/requete_flux.h"

#include "zozivezo/acquisition/http/identifiant_binaire.h"
#include "zozivezo/acquisition/http/requetes_http.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

std::string RequeteMpeg4(const TH_RecupVideo& o, std::string_view identifiants, const std::string& adresse)
{
    const std::string chemin = TexteCamera(o, o.CheminCgiMp4);
    switch (o.TypeMp4.load()) {
    case TypeMp4Direct:
        return RequeteDirecte(chemin);
    case TypeMp4Cgi:
    case TypeMp4CgiRtp:
        return RequeteBasic(chemin, adresse, identifiants);
    default:
        return {};
    }
}

std::string RequeteH264(const TH_RecupVideo& o, std::string_view identifiants, const std::string& adresse)
{
    if (o.TypeH264 != TypeH264Cgi)
        return {};
    const std::string chemin = TexteCamera(o, o.CheminCgiH264);
    // One filled field is enough to count as credentials; the player-like request is used only
    // when both are empty.
    const bool avecIdentifiants = !TexteCamera(o, o.Utilisateur).empty() || !TexteCamera(o, o.MotDePasse).empty();
    if (!avecIdentifiants)
        return RequeteLecteur(chemin, adresse, o.PortHttp);
    // With LoginRtsp set, the request goes out without an Authorization header although
    // credentials exist.
    if (o.LoginRtsp)
        return RequeteHote(chemin, adresse);
    return RequeteBasic(chemin, adresse, identifiants);
}

std::string RequeteMjpeg(const TH_RecupVideo& o, std::string_view identifiants, const std::string& adresse)
{
    switch (o.TypeMjpeg.load()) {
    case TypeMjpegSession:
        // Needs the LigneSession that CycleHttp::sequenceSession stored; it is joined to the third
        // session path.
        return RequeteSession(TexteCamera(o, o.CheminSession3), TexteCamera(o, o.LigneSession), adresse,
                              identifiants);
    case TypeMjpegDirect:
        return RequeteDirecte(TexteCamera(o, o.CheminCgiMjpeg));
    case TypeMjpegBinaire:
        return TrameBinaire(IdentifiantTrameBinaire());
    case TypeMjpegCgi: {
        const std::string chemin = TexteCamera(o, o.CheminCgiMjpeg);
        const std::string sid = TexteCamera(o, o.IdentifiantSession);
        // A sid kept by the JSON log-in takes the place of the Basic credential; without one the
        // credential is sent.
        return sid.empty() ? RequeteKeepAlive(chemin, adresse, identifiants) : RequeteSid(chemin, sid, adresse);
    }
    default:
        return {};
    }
}

} // namespace

std::string RequeteFlux(const TH_RecupVideo& objet, std::string_view identifiants)
{
    const std::string adresse = TexteCamera(objet, objet.AdresseCamera);
    // Kind numbers are only unique within a family: 15 is TypeMp4Direct for MPEG-4 but
    // TypeMjpegSession for MJPEG, so the family must be tested first.
    switch (objet.FamilleFlux.load()) {
    case FamilleMpeg4:
        return RequeteMpeg4(objet, identifiants, adresse);
    case FamilleH264:
        return RequeteH264(objet, identifiants, adresse);
    case FamilleMjpeg:
        return RequeteMjpeg(objet, identifiants, adresse);
    default:
        return {};
    }
}

std::string CheminFlux(const TH_RecupVideo& objet)
{
    switch (objet.FamilleFlux.load()) {
    case FamilleMpeg4:
        return TexteCamera(objet, objet.CheminCgiMp4);
    case FamilleH264:
        return TexteCamera(objet, objet.CheminCgiH264);
    default:
        return TexteCamera(objet, objet.CheminCgiMjpeg);
    }
}
