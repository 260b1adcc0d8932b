#include "zozivezo/acquisition/rtsp/session_rtsp.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/clock.h"
#include "platform/tcp_io.h"
#include "zozivezo/acquisition/ajoute_image.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/connexion_camera.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/ptz/traite_ptz.h"
#include "zozivezo/acquisition/rapports_defaut.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/rtsp/defaut_rtsp.h"
#include "zozivezo/acquisition/rtsp/echange_rtsp.h"
#include "libs/camera/rtsp/maintien_rtsp.h"
#include "zozivezo/acquisition/rtsp/reception_udp_rtsp.h"
#include "libs/camera/protocoles/rtsp/reponse_rtsp.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

constexpr int64_t PauseApresPremiereMs = 250;
constexpr int64_t PauseFinSessionMs = 250;
constexpr int64_t PauseAvantReponseMs = 50;
constexpr int64_t AttenteReponseMs = 50;
constexpr int64_t AttenteFluxMs = 100;
constexpr int32_t MiseEnPlaceMaxS = 5;
constexpr int32_t TailleLectureFlux = 1500;
constexpr int32_t LecturesVidesMax = 3;
constexpr std::string_view DebutRefus = "RTSP/1.0 401";

ContexteRtp contexteDe(const TH_RecupVideo& o)
{
    ContexteRtp contexte;
    contexte.Profil = ProfilRtsp({o.FamilleFlux, o.TypeMp4, o.TypeMjpeg, o.TypeH264, o.RtspSurUdp != 0});
    return contexte;
}

class Session {
public:
    Session(TH_RecupVideo& objet, const std::string& identifiants);
    void Execute();

private:
    bool ouvre();
    void envoie(const std::string& requete);
    void ferme() { connexion_.close(); }
    void defaut(int32_t code);
    bool inutile() const { return CameraInutile(&objet_); }
    bool continue_() const;
    // One turn of the exchange loop; false when the session ends.
    bool tour();
    bool litReponse();
    bool etapeFlux();
    void maintien();
    void relanceMaintien();
    void maintienHttp();
    int32_t capacite() const;

    TH_RecupVideo& objet_;
    std::string identifiants_;
    ContexteRtp contexte_;
    EchangeRtsp echange_;
    PortsUdpRtsp portsUdp_;
    zr8::TcpClient connexion_;
    bool fermeeParCamera_ = false;
    bool arret_ = false;
    CadencePtz cadencePtz_;
};

Session::Session(TH_RecupVideo& objet, const std::string& identifiants)
    : objet_(objet),
      identifiants_(identifiants),
      contexte_(contexteDe(objet)),
      echange_(objet, ValeursDeSession(objet, identifiants), contexte_),
      portsUdp_(objet)
{
    contexte_.EnvoieMaintien = [this] { envoie(echange_.MaintienDahua()); };
    contexte_.FermeConnexion = [this] { ferme(); };
}

int32_t Session::capacite() const
{
    return std::min(objet_.CapaciteReception.load(), objet_.TamponReception.Taille());
}

bool Session::ouvre()
{
    const int32_t port = objet_.PortRtsp;
    return port > 0 && port <= 65535 &&
           connexion_.connect(TexteCamera(objet_, objet_.AdresseCamera), uint16_t(port), DelaiConnexionRtspMs);
}

// A request that cannot be written is a failure the loop handles.
void Session::envoie(const std::string& requete)
{
    if (!requete.empty() && !zr8::sendAll(connexion_, requete.data(), requete.size(), DelaiConnexionRtspMs))
        throw std::runtime_error("RTSP: ecriture impossible");
}

void Session::defaut(int32_t code)
{
    DefautRtsp(objet_, code, [this] { ferme(); });
    arret_ = true;
}

bool Session::continue_() const
{
    return connexion_.isOpen() && !fermeeParCamera_ && !objet_.Terminated() && !arret_;
}

void Session::Execute()
{
    objet_.LongueurLecture = 0;
    objet_.LongueurSps = 0;
    objet_.LongueurPps = 0;
    objet_.HeureDerniereDonnee = HeureSecondes();
    objet_.LongueurReception = 0;
    if (!ouvre()) {
        DefautRtsp(objet_, DefautOuvertureRtsp, [this] { ferme(); });
        return;
    }
    objet_.HeureConnexionRtsp = HeureSecondes();
    contexte_.EnTeteReferencePris = false;
    objet_.PortRtcpCamera = 0;
    envoie(echange_.Premiere());
    zr8::clock().sleepMs(PauseApresPremiereMs);
    objet_.LecturesVides = 0;
    contexte_.PremiereLectureApresPlay = true;
    while (continue_() && tour()) {
    }
    zr8::clock().sleepMs(PauseFinSessionMs);
    ferme();
}

bool Session::tour()
{
    if (FinApplicationDemandee()) {
        // The program stops: one TEARDOWN, no reply read; a failed write changes nothing.
        if (echange_.Profil().Variante == VarianteRtsp::Dahua) {
            const std::string teardown = echange_.Teardown();
            zr8::sendAll(connexion_, teardown.data(), teardown.size(), DelaiConnexionRtspMs);
        }
        return false;
    }
    EnvoieNoticesClients(&objet_);
    if (inutile())
        return false;
    EnvoieEtat(&objet_, false);
    bool donnees = false;
    if (echange_.Etat() == EtatRtspFlux) {
        cadencePtz_.Tour(objet_);
        donnees = AttendDonnees(connexion_, AttenteFluxMs) == 1;
    } else {
        zr8::clock().sleepMs(PauseAvantReponseMs);
        if (inutile())
            return false;
        donnees = AttendDonnees(connexion_, AttenteReponseMs) == 1;
        if (inutile())
            return false;
        if (HeureSecondes() - objet_.HeureConnexionRtsp > MiseEnPlaceMaxS) {
            defaut(DefautMiseEnPlaceRtsp);
            return false;
        }
    }
    if (inutile())
        return false;
    if (!donnees) {
        if (HeureSecondes() - objet_.HeureDerniereDonnee > SilenceMaxRtspS)
            defaut(DefautSilence);
        return !arret_;
    }
    const bool suite = echange_.Etat() == EtatRtspFlux ? etapeFlux() : litReponse();
    return suite && !(echange_.Profil().LimiteLecturesVides && objet_.LecturesVides > LecturesVidesMax);
}

// A reply is read whole (up to its blank line, plus its body) before the exchange moves on.
bool Session::litReponse()
{
    uint8_t* tampon = objet_.TamponReception.Donnees();
    const int32_t tenus = std::clamp(objet_.LongueurReception.load(), 0, std::max(capacite() - 1, 0));
    const int32_t place = std::max(capacite() - 1 - tenus, 0);
    const long lus = place > 0 ? zr8::receiveSome(connexion_, tampon + tenus, std::size_t(place)) : 0;
    if (lus < 0) {
        defaut(DefautLectureReponse);
        return false;
    }
    if (lus == 0 && place > 0) {
        fermeeParCamera_ = true;
        return true;
    }
    DonneesRecues(objet_);
    const int32_t total = tenus + int32_t(lus);
    objet_.LongueurReception = total;
    const std::string_view recu(reinterpret_cast<const char*>(tampon), std::size_t(total));
    if (LongueurReponse(recu) == 0 && total < capacite() - 1)
        return true;
    const int32_t etat = echange_.Etat();
    const SuiteEtape suite = echange_.Repond(tampon, total);
    if (etat != EtatRtspPlay)
        objet_.LongueurReception = 0;
    if (suite.OuvreUdp)
        portsUdp_.Ouvre(contexte_);
    envoie(suite.Requete);
    if (suite.DemarreUdp) {
        portsUdp_.Recoit(contexte_);
        return false;
    }
    return true;
}

bool Session::etapeFlux()
{
    maintien();
    const int32_t tenus = std::max(objet_.LongueurReception.load(), 0);
    if (tenus >= capacite() - TailleLectureFlux) {
        // The reader kept more than it ever should: what it holds is dropped, so that the
        // waiting data can be read instead of being found waiting turn after turn.
        objet_.LongueurReception = 0;
        return true;
    }
    uint8_t* tampon = objet_.TamponReception.Donnees();
    const long lus = zr8::receiveSome(connexion_, tampon + tenus, std::size_t(TailleLectureFlux));
    if (lus < 0) {
        defaut(DefautLectureFlux);
        return false;
    }
    if (lus == 0)
        fermeeParCamera_ = true;
    int32_t ajoutes = int32_t(lus);
    if (lus > 0 && (objet_.Rtsp2400 || objet_.Rtsp2402) && contexte_.PremiereLectureApresPlay)
        ajoutes = RealigneApresPlay(objet_, contexte_, ajoutes);
    if (lus == 0 && HeureSecondes() - objet_.HeureDerniereDonnee > SilenceMaxRtspS) {
        defaut(DefautSilenceFlux);
        return false;
    }
    if (lus > 0)
        DonneesRecues(objet_);
    if (echange_.Profil().CompteLecturesVides) {
        objet_.LecturesVides = lus > 0 ? 0 : objet_.LecturesVides + 1;
        if (objet_.LecturesVides > LecturesVidesMax)
            return true;
    }
    objet_.LongueurReception = std::max(objet_.LongueurReception.load(), 0) + ajoutes;
    relanceMaintien();
    LectureEntrelacee(objet_, contexte_);
    return true;
}

// The keep-alive that is due, if any.
void Session::maintien()
{
    const MaintienRtsp maintien = MaintienDu(echange_.Profil().Variante, TexteCamera(objet_, objet_.CommandeReinit),
                                             HeureSecondes() - echange_.HorlogeMaintien());
    if (maintien == MaintienRtsp::Aucun)
        return;
    echange_.RedemarreMaintien();
    switch (maintien) {
    case MaintienRtsp::GetParameter: envoie(echange_.MaintienDahua()); break;
    case MaintienRtsp::GetParameterDigest: envoie(echange_.MaintienSamsung()); break;
    case MaintienRtsp::Http: maintienHttp(); break;
    case MaintienRtsp::Aucun: break;
    }
}

// A keep-alive refused with a new challenge, among the bytes held, is answered before the
// reader skips the reply: without it a camera that rotates its nonce would drop the session.
void Session::relanceMaintien()
{
    const std::string_view recu(reinterpret_cast<const char*>(objet_.TamponReception.Donnees()),
                                std::size_t(std::clamp(objet_.LongueurReception.load(), 0, capacite())));
    const std::size_t debut = recu.find(DebutRefus);
    if (debut == std::string_view::npos)
        return;
    const std::size_t longueur = LongueurReponse(recu.substr(debut));
    if (longueur > 0)
        envoie(echange_.RelanceMaintien(recu.substr(debut, longueur)));
}

// An HTTP request on the camera's HTTP port; its answer is not read and its failures ignored.
void Session::maintienHttp()
{
    zr8::TcpClient http;
    if (ConnecteCamera(objet_, http)) {
        EnvoieRequete(http, RequeteBasic(TexteCamera(objet_, objet_.CommandeReinit),
                                         TexteCamera(objet_, objet_.AdresseCamera), identifiants_));
        zr8::clock().sleepMs(1);
    }
}

} // namespace

void SessionRtsp(TH_RecupVideo& objet, const std::string& identifiants)
{
    Session(objet, identifiants).Execute();
}
