/*
 * Adapts the acquisition object of one camera to what the RTSP client expects of its host: calls
 * of the client become reads or writes of that object's fields, or calls to the program's
 * functions for faults, pictures, notices and logs. The starting values of a session are gathered
 * once by a free function, while buffers, lengths and counters stay in the object and are handed
 * out on request. The adapter itself holds just the object's reference, the credentials and the
 * PTZ pacing that must last from one turn of the stream to the next.
 */
#include "zozivezo/acquisition/rtsp/hote_acquisition.h"

#include <algorithm>

#include "libs/store/historique.h"
#include "libs/store/journal_programme.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "zozivezo/acquisition/ajoute_image.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/connexion_camera.h"
#include "zozivezo/acquisition/rapports_defaut.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/rtsp/defaut_rtsp.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

// The value of VarianteFlux that selects the recording stream; other values use the ordinary path
// and parameters.
constexpr int32_t VarianteEnregistrement = 3;

// The build stops here if the width of the object's field and the width the RTSP library counts on
// ever differ.
static_assert(decltype(TH_RecupVideo::CommandeSuivi)::Largeur == LargeurSuiviRtsp);

// A family that is neither MPEG-4 nor MJPEG falls to the H.264 channel, so a new family needs its
// own case here.
int32_t canalFamille(const TH_RecupVideo& o)
{
    switch (o.FamilleFlux) {
    case FamilleMpeg4: return o.CanalMp4;
    case FamilleMjpeg: return o.CanalMjpeg;
    default: return o.CanalH264;
    }
}

// Both the session values and ProfilDeCamera take the model from here, so the two cannot be built
// from different fields.
ChoixModele modeleDe(const TH_RecupVideo& o)
{
    return {o.FamilleFlux, o.TypeMp4, o.TypeMjpeg, o.TypeH264, o.RtspSurUdp != 0};
}

} // namespace

ValeursSession ValeursDeSession(const TH_RecupVideo& o, const std::string& identifiants)
{
    ValeursSession v;
    v.Adresse = TexteCamera(o, o.AdresseCamera);
    v.PortRtsp = o.PortRtsp;
    v.CanalFamille = canalFamille(o);
    v.Canal = o.Canal;
    v.Identifiants = identifiants;
    v.Utilisateur = TexteCamera(o, o.Utilisateur);
    v.MotDePasse = TexteCamera(o, o.MotDePasse);
    // One local port per camera number: a base of 5000 and camera 3 give 5003. The UDP reception
    // computes the same sum when it binds, so both must change together.
    v.PortRtp = o.PortRtpBase + o.NumeroCamera;
    // Path and parameters are chosen by the same test, so that a recording path is not paired with
    // the parameters of the ordinary stream.
    const bool enregistrement = o.VarianteFlux == VarianteEnregistrement;
    v.Chemin = TexteCamera(o, enregistrement ? o.CommandeRtspEnregistrement : o.CommandeRtsp);
    v.Parametres = TexteCamera(o, enregistrement ? o.CommandeParametresEnregistrement : o.CommandeParametres);
    v.CommandeReinit = TexteCamera(o, o.CommandeReinit);
    v.LoginRtsp = o.LoginRtsp != 0;
    v.Modele = modeleDe(o);
    v.SansIdentification = o.SansIdentification != 0;
    v.Rtsp2400 = o.Rtsp2400 != 0;
    v.Rtsp2402 = o.Rtsp2402 != 0;
    v.DelaiPerteReinit = o.DelaiPerteReinit;
    return v;
}

ProfilVariante ProfilDeCamera(const TH_RecupVideo& objet)
{
    return ProfilRtsp(modeleDe(objet));
}

// The object is held by reference and must outlive the host; the credentials are the host's own
// copy.
HoteAcquisition::HoteAcquisition(TH_RecupVideo& objet, std::string identifiants)
    : objet_(objet), identifiants_(std::move(identifiants))
{
}

bool HoteAcquisition::FinProgramme() const
{
    return FinApplicationDemandee();
}

bool HoteAcquisition::Inutile() const
{
    return CameraInutile(&objet_);
}

bool HoteAcquisition::Termine() const
{
    return objet_.Terminated();
}

void HoteAcquisition::Defaut(int32_t code, const std::function<void()>& ferme)
{
    DefautRtsp(objet_, code, ferme);
}

void HoteAcquisition::DonneesRecues()
{
    ::DonneesRecues(objet_);
}

void HoteAcquisition::Livre(const uint8_t* octets, int32_t n)
{
    AjouteImage(&objet_, octets, n);
}

void HoteAcquisition::Notices()
{
    EnvoieNoticesClients(&objet_);
}

void HoteAcquisition::SignaleEtat(bool repeter)
{
    EnvoieEtat(&objet_, repeter);
}

// The pacing object is a member because it is passed through on each turn and has to keep its
// state between them.
void HoteAcquisition::TourFlux()
{
    cadencePtz_.Tour(objet_);
}

void HoteAcquisition::VideEntree()
{
    VideTamponEntree(objet_);
}

// The fault flag is set before the state is sent, so that it is already in place when EnvoieEtat
// runs. The end of receptionThermovision follows the same order.
void HoteAcquisition::FinReceptionUdp()
{
    VideTamponEntree(objet_);
    objet_.EnDefaut = 1;
    EnvoieEtat(&objet_, true);
}

// An HTTP request on the camera's HTTP port; its answer is not read and its failures ignored.
void HoteAcquisition::MaintienHttp()
{
    zr8::TcpClient http;
    // A failed connection ends the keep-alive quietly; the client is local, so nothing of it
    // remains for the next call.
    if (ConnecteCamera(objet_, http)) {
        EnvoieRequete(http, RequeteBasic(TexteCamera(objet_, objet_.CommandeReinit),
                                         TexteCamera(objet_, objet_.AdresseCamera), identifiants_));
        // Leaves a short moment between the sending and the end of the client's scope.
        zr8::clock().sleepMs(1);
    }
}

void HoteAcquisition::Journal(const std::string& ligne)
{
    // Only the suffix, which holds an accent, is converted here; the line itself is written as
    // received.
    EcritJournal(ligne + zr8::ansi(" (caméra ") + std::to_string(objet_.NumeroCamera.load()) + ")");
}

void HoteAcquisition::Historique(const std::string& action)
{
    EcritHistorique(action, 'E', "", GenreCamera, TexteCamera(objet_, objet_.LibelleCamera), "");
}

CompteursRtsp HoteAcquisition::Compteurs()
{
    // The values are matched by position, so their order must follow that of the fields of
    // CompteursRtsp.
    return {objet_.SequenceRtsp,  objet_.NumeroSessionRtsp,   objet_.PortRtcpCamera,
            objet_.LecturesVides, objet_.HeureDerniereDonnee, objet_.HeureConnexionRtsp};
}

TamponRtsp HoteAcquisition::Reception()
{
    TamponOctets& t = objet_.TamponReception;
    // The announced capacity is held between 0 and the real size of the buffer: 70000 announced
    // for 65536 bytes gives 65536, a negative one gives 0, and so does a buffer that does not
    // exist yet.
    const int32_t taille = t.Existe() ? std::clamp(objet_.CapaciteReception.load(), 0, t.Taille()) : 0;
    return {t.Donnees(), taille, objet_.LongueurReception};
}

TamponRtsp HoteAcquisition::Lecture()
{
    TamponOctets& t = objet_.TamponLecture;
    // The same CapaciteReception bounds this second buffer, or its own size when that is smaller.
    return {t.Donnees(), std::min(objet_.CapaciteReception.load(), t.Taille()), objet_.LongueurLecture};
}

BlocsH264 HoteAcquisition::Blocs()
{
    // Each length counts the 4 bytes of the start code that stockeSet puts before the set.
    return {{objet_.BlocSps, objet_.LongueurSps}, {objet_.BlocPps, objet_.LongueurPps}};
}

MemoireRtsp& HoteAcquisition::Memoire()
{
    // Created at the first call on a thread and kept until that thread ends, so it outlasts this
    // host. The reference must not be handed to another thread.
    thread_local MemoireRtsp memoire;
    return memoire;
}

std::string HoteAcquisition::LigneSession() const
{
    return objet_.LigneSession.str();
}

void HoteAcquisition::ChoisitLigneSession(const std::string& ligne)
{
    objet_.LigneSession = ligne;
}

std::string HoteAcquisition::Suivi() const
{
    return TexteCamera(objet_, objet_.CommandeSuivi);
}

void HoteAcquisition::ChoisitSuivi(const std::string& suivi)
{
    objet_.CommandeSuivi = suivi;
}

// The socket belongs to the acquisition object; the caller borrows the pointer and must not delete
// it.
zr8::UdpSocket* HoteAcquisition::SocketRtp()
{
    return &objet_.SocketRtp;
}

zr8::UdpSocket* HoteAcquisition::SocketRtcp()
{
    return &objet_.SocketRtcp;
}
