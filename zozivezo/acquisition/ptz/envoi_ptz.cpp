#include "zozivezo/acquisition/ptz/envoi_ptz.h"

#include <string>

#include "platform/clock.h"
#include "platform/tcp_client.h"
#include "zozivezo/acquisition/connexion_camera.h"
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/commande_ptz.h"
#include "zozivezo/acquisition/ptz/prise_ptz.h"
#include "zozivezo/acquisition/ptz/reponse_dahua.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

// Where the request goes and what it asks.
struct Routage {
    int32_t action = -1;
    bool serveur = false; // composed for, and sent to, the PTZ server
    bool preset = false;  // a goto or a store
};

Routage route(const TH_RecupVideo& o, const DemandesPtz& d)
{
    const bool serveur = o.ServeurPtz != 0;
    if (d.deplacement)
        return {ActionDeplacement, serveur, false};
    if (d.arret)
        return {ActionArret, serveur, false};
    if (d.zoomZone)
        return {ActionZoomZone, serveur, false};
    if (d.zoomAvant)
        return {ActionZoomAvant, false, false};
    if (d.zoomArriere)
        return {ActionZoomArriere, false, false};
    if (d.allerPreset)
        return {ActionAllerPreset, serveur, true};
    if (d.memorisePreset)
        return {o.TypePtz == TypePtzVivotekPz7121 ? ActionEffacePreset : ActionMemorisePreset, serveur, true};
    if (d.finDeplacement)
        return {ActionFinDeplacement, serveur, false};
    return {ActionArretZoom, false, false};
}

bool connecteServeur(const TH_RecupVideo& o, zr8::TcpClient& socket)
{
    socket.close();
    const int32_t port = o.PortServeurPtz;
    if (port <= 0 || port > 65535)
        return false;
    return socket.connect(TexteCamera(o, o.AdresseServeurPtz), uint16_t(port), DelaiFluxCameraMs);
}

class Envoi {
public:
    Envoi(TH_RecupVideo& objet, const DemandesPtz& demandes) : o_(objet), d_(demandes) {}

    void Execute();

private:
    std::string compose(int32_t action, bool viaServeur)
    {
        std::string requete;
        int32_t longueur = 0;
        ConstruitCommandePTZ(&o_, viaServeur, action, d_.x, d_.y, d_.largeur, d_.hauteur, d_.preset, requete, longueur);
        return requete;
    }
    bool connecte(bool serveur) { return serveur ? connecteServeur(o_, socket_) : ConnecteCamera(o_, socket_); }
    // A write that fails is not reported: the camera is not asked again. True when written.
    bool ecrit(const std::string& requete) { return !requete.empty() && EnvoieRequete(socket_, requete); }
    void reponseDahua(const std::string& requete, bool serveur);
    void stockageKind15();
    bool copieCamera(int32_t action);

    TH_RecupVideo& o_;
    const DemandesPtz& d_;
    zr8::TcpClient socket_;
};

void Envoi::Execute()
{
    const Routage r = route(o_, d_);
    const std::string requete = compose(r.action, r.serveur);
    if (!connecte(r.serveur))
        return; // the request is dropped
    const int32_t type = o_.TypePtz;
    if (ecrit(requete) && (type == TypePtzDahua || type == TypePtzDahuu))
        reponseDahua(requete, r.serveur);
    zr8::clock().sleepMs(PauseApresCommandeMs);
    if (type == TypePtzZzzz || type == TypePtzHikvision || type == TypePtzF9821)
        zr8::clock().sleepMs(PauseCommandeLenteMs);
    const bool stockage15 = r.action == ActionEffacePreset;
    if (!(r.serveur && r.preset && o_.AvecPtz)) {
        if (stockage15)
            stockageKind15();
        return;
    }
    // The goto or store goes to the camera too. Kind 15 through a server: the camera gets the
    // delete first and the store last, so that the preset stays stored.
    if (copieCamera(r.action) && stockage15)
        stockageKind15();
}

// The Dahua reply kept in ReponsePtz; a refusal gets the request once more with Digest, on a
// new connection; what the camera answers then is not read. A failure here only ends the retry.
void Envoi::reponseDahua(const std::string& requete, bool serveur)
{
    try {
        zr8::clock().sleepMs(AttenteReponseDahuaMs);
        const std::string reponse = LitArrive(socket_);
        o_.ReponsePtz = reponse;
        const std::string digest = RequeteDigestDahua(o_, requete, reponse);
        if (digest.empty())
            return;
        socket_.close();
        zr8::clock().sleepMs(PauseReconnexionDahuaMs);
        if (connecte(serveur))
            ecrit(digest);
        zr8::clock().sleepMs(AttenteReponseDahuaMs);
    } catch (...) {
    }
}

// The second step of a PTZ_VIVOTEK_PZ7121 store, on a new connection to the camera after the
// delete: the store itself.
void Envoi::stockageKind15()
{
    socket_.close();
    zr8::clock().sleepMs(PauseAvantStockageMs);
    if (!ConnecteCamera(o_, socket_))
        return;
    ecrit(compose(ActionMemorisePreset, false));
    zr8::clock().sleepMs(PauseApresStockageMs);
}

// The goto or store that went to the PTZ server, sent to the camera itself.
bool Envoi::copieCamera(int32_t action)
{
    socket_.close();
    const std::string requete = compose(action, false);
    if (requete.empty())
        return true;
    if (!ConnecteCamera(o_, socket_))
        return false;
    ecrit(requete);
    return true;
}

} // namespace

void EnvoieDemandesPTZ(TH_RecupVideo& objet, const DemandesPtz& demandes)
{
    Envoi(objet, demandes).Execute();
}
