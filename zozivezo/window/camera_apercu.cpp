#include "zozivezo/window/camera_apercu.h"

#include <cstdio>
#include <exception>

#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/ping.h"
#include "zozivezo/acquisition/modele_camera.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/vidage_analyse.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/acquisition/verrou_donnees.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/analysis/th_affichage_reglage.h"
#include "zozivezo/analysis/th_analyse.h"
#include "libs/store/etat_programme.h"
#include "libs/store/journal_programme.h"
#include "libs/store/langue.h"
#include "libs/store/messages.h"
#include "libs/store/reseau.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/placeholders_apercu.h"
#include "zozivezo/window/verification_camera.h"

namespace {

constexpr int64_t PeriodeAttenteInactifMs = 250;
constexpr int NombreAttentesInactif = 80;
constexpr int64_t PauseRedemarrageMs = 500;
constexpr int64_t PauseApresConnexionMs = 100;
constexpr int32_t ImagesParSecondeApercu = 20;
constexpr int32_t DelaiPingDefautMs = 4000; // the window's own, until the INI gives one
constexpr int MessagePingImpossible = 120;

int voieApercu() { return Etat().IndexVoieApercu.load(); }
TH_RecupVideo* objetApercu() { return ObjetDeVoie(voieApercu()); }
TH_RecupVideo* objetEdite() { return Moteur().ThreadRecupVideoReglage.load(); }
TH_AffichageReglage* affichage() { return ThreadsAnalyse().ThreadAffichageReglage.load(); }

TH_analyse* analyseApercu()
{
    const int voie = voieApercu();
    return voie >= 0 && voie < NombreMaxVoies ? ThreadsAnalyse().ThreadsAnalyse[size_t(voie)].load() : nullptr;
}

void fixeAffichageActif(bool actif)
{
    VerrouCamera verrou(voieApercu());
    if (TH_AffichageReglage* a = affichage())
        a->AffichageActif = actif ? 1 : 0;
}

bool inactif(TH_RecupVideo& objet)
{
    VerrouCamera verrou(voieApercu());
    return objet.Inactif != 0;
}

const ParametresCamera* camera(int32_t idCamera)
{
    const int32_t index = ChercheCamera(idCamera);
    return index < 0 ? nullptr : &Tables().ParametresCameras[size_t(index)];
}

std::string libelleCameraApercu(int32_t idCamera)
{
    const ParametresCamera* c = camera(idCamera);
    return c ? c->Libelle() : std::string();
}

std::string trim(const std::string& texte)
{
    const auto debut = texte.find_first_not_of(" \t\r\n");
    if (debut == std::string::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(" \t\r\n") - debut + 1);
}

// The stopped preview's buffers and its analysis hand-over emptied (the objects are idle).
void videTampons(TH_RecupVideo& objet)
{
    VerrouCamera verrou(voieApercu());
    objet.LongueurEntree = 0;
    VideTamponAnalyseObjet(objet);
    if (TH_analyse* analyse = analyseApercu()) {
        analyse->ResultatMouvement.NbPoints = 0;
        analyse->ResultatObjets.NbObjetsAffiches = 0;
        analyse->TailleImageDirecte = 0;
        analyse->DemandeReinitCodec = 1;
    }
}

void arreteEdite()
{
    TH_RecupVideo* edite = objetEdite();
    if (!edite)
        return;
    VerrouCamera verrou(voieApercu());
    if (edite->Inactif == 0) {
        ArreteAcquisition(edite);
        edite->DemandeConnexion = 0;
    }
}

// What the preview held of the camera it showed goes before it shows another: the objects drawn,
// the camera's reference picture, the auto-tracking and the PTZ requests still owed to it. The
// analysis forgets its own object lists when its detector starts again for the new camera.
// The caller holds the camera lock.
void oublieCameraPrecedente(TH_RecupVideo& objet, TH_analyse* analyse)
{
    objet.DemandePTZ.Efface();
    objet.TrackingEnCours = 0;
    objet.PasZoomTracking = 0;
    objet.HeureTracking = 0;
    if (!analyse)
        return;
    analyse->ResultatObjets.NbObjetsAffiches = 0;
    analyse->ResultatMouvement.NbPoints = 0;
    analyse->RechargeReference = 1;
}

// Writes the record's connection fields into an acquisition object and asks it to connect.
// The caller holds the camera lock.
void cible(TH_RecupVideo& objet, const ParametresCamera& c, int32_t famille, const std::string& adresse)
{
    objet.LibelleCamera = std::string_view(c.Libelle()).substr(0, 20);
    objet.FamilleFlux = famille;
    objet.Canal = c.IndexEntree() + 1;
    objet.ImagesParSeconde = ImagesParSecondeApercu;
    objet.AdresseCamera = adresse;
    objet.Utilisateur = c.Login();
    objet.MotDePasse = c.MotDePasse();
    objet.PortHttp = c.PortHttp();
    objet.PortRtsp = c.PortRtsp();
    objet.PortRtpBase = PortRtpBaseReglage;
    objet.AnalyseSimplifiee = c.DetectionSimplifiee();
    ChargeModeleCamera(&objet, c.IndexModele());
    objet.AcquisitionActive = 1;
    objet.DemandeConnexion = 1;
}

} // namespace

ConnexionApercu::ConnexionApercu(zr8::Pingeur& pingeur, VueApercu& vue) : pingeur_(pingeur), vue_(vue) {}

// Stops the preview acquisition and waits for it to be idle (80 polls 250 ms apart); then its
// buffers are emptied. False when it never became idle.
bool ConnexionApercu::arretePreview()
{
    TH_RecupVideo* objet = objetApercu();
    if (!objet)
        return true;
    const bool dejaInactif = inactif(*objet);
    fixeAffichageActif(false);
    vue_.EffaceApercu();
    if (dejaInactif)
        return true;
    {
        VerrouCamera verrou(voieApercu());
        ArreteAcquisition(objet);
    }
    vue_.Sablier(true);
    for (int essai = 0; essai < NombreAttentesInactif; ++essai) {
        vue_.EffaceApercu();
        if (inactif(*objet)) {
            videTampons(*objet);
            return true;
        }
        zr8::clock().sleepMs(PeriodeAttenteInactifMs);
    }
    return false;
}

bool ConnexionApercu::DeconnecteCamera(int32_t idCamera)
{
    EcritJournal("Deconnexion ..");
    if (voieApercu() < 0 || idCamera <= 0)
        return true;
    if (ChercheCamera(idCamera) < 0) {
        char ligne[80];
        std::snprintf(ligne, sizeof ligne, "DeconnecteCamera: camera id_cam %d introuvable", idCamera);
        EcritJournal(ligne);
        return false;
    }
    RazChronoAffichage(affichage());
    const bool arrete = arretePreview();
    arreteEdite();
    EcritJournal("Deconnexion OK");
    vue_.Sablier(false);
    if (!arrete) {
        TH_RecupVideo* objet = objetApercu();
        const std::string texte =
            Message(67, zr8::ansi("Connexion impossible :")) + " " + (objet ? objet->LibelleCamera.str() : "");
        if (Etat().ModeDebug != 0)
            AfficheMessage(texte, "Erreur", 0, true);
        EcritJournal(texte);
    }
    ReconnexionApercu = true;
    return true;
}

// Pings the dotted address; the ping state ends 2 when it answered, 3 otherwise (also when the
// request found no route to the camera). The messages pane says a camera does not answer, and
// once that it answers again. Only a system that refuses ICMP sockets to this account
// leaves no answer to wait for: the state ends 4 and the camera is connected, its connection then
// says whether it answers.
bool ConnexionApercu::pingue(int32_t idCamera, const std::string& libelle, const std::string& adresse)
{
    ReglagesProgramme& r = Etat().Reglages;
    r.EtatPing = PingEnCours;
    try {
        const int32_t delai = r.DelaiPing >= 1000 && r.DelaiPing <= 20000 ? r.DelaiPing : DelaiPingDefautMs;
        const zr8::ResultatPing resultat = pingeur_.Ping(adresse, delai);
        if (resultat.Refuse) {
            signalePingImpossible(libelle, adresse, resultat.Erreur);
            r.EtatPing = PingImpossible;
            return true;
        }
        if (!resultat.Erreur.empty())
            EcritJournal("Ping " + libelle + " (" + adresse + ") : " + resultat.Erreur);
        PingDeviceEchoReply(resultat.Repondu ? 1 : 0);
        if (!resultat.Repondu) {
            AfficheMessage(MessageSansReponse() + " : " + libelle + " (" + adresse + ")", "ConnecteCamera", 0, false);
            silencieuses_.insert(idCamera);
        } else if (silencieuses_.erase(idCamera) != 0) {
            AfficheMessage(MessageRepondDeNouveau() + " : " + libelle + " (" + adresse + ")", "ConnecteCamera", 0,
                           false);
        }
    } catch (const std::exception& e) {
        JournaliseMessage(std::string("Ping: ") + e.what(), "ConnecteCamera");
        r.EtatPing = PingEchoue;
    }
    return r.EtatPing == PingRepondu;
}

// Said once in the messages pane and the journal, and again only for another reason: every
// camera meets the same refusal.
void ConnexionApercu::signalePingImpossible(const std::string& libelle, const std::string& adresse,
                                            const std::string& raison)
{
    if (raison == pingImpossibleSignale_)
        return;
    pingImpossibleSignale_ = raison;
    const std::string modele = Message(
        MessagePingImpossible,
        zr8::ansi("Ping impossible vers %s (%s) : %s. Les caméras sont connectées sans ping."));
    AfficheMessage(RemplitTexte(modele, {libelle, adresse, raison}), "ConnecteCamera", 0, false);
}

void ConnexionApercu::PingDeviceEchoReply(int statut)
{
    Etat().Reglages.EtatPing = statut != 0 ? PingRepondu : PingEchoue;
}

bool ConnexionApercu::ConnecteCamera(int32_t idCamera)
{
    fixeAffichageActif(false);
    // The preview says "no answer" for this camera's own ping only.
    Etat().Reglages.EtatPing = PingAucun;
    if (idCamera <= 0)
        return false;
    const ParametresCamera* c = camera(idCamera);
    if (!c) {
        AfficheMessage(zr8::ansi("Caméra introuvable"), "ConnecteCamera", 0, false);
        return false;
    }
    const std::string nom = trim(c->Adresse());
    if (nom.empty())
        return false;
    const std::string fautifs = ChampsCameraFautifs(*c);
    if (!fautifs.empty()) {
        EcritJournal(Message(39, "Champs obligatoires manquants") + "\r\n\r\n" + fautifs);
        return false;
    }
    // A name that does not resolve would send the request to no address at all.
    std::string adresse;
    if (!ResoudNomHote(nom, adresse)) {
        AfficheMessage(zr8::ansi("Adresse de la caméra introuvable : ") + nom, "ConnecteCamera", 0, false);
        return false;
    }
    if (Etat().Reglages.PingAvantConnexion != 0) {
        vue_.Sablier(true);
        const bool repondu = pingue(idCamera, c->Libelle(), adresse);
        if (!repondu) {
            vue_.Sablier(false);
            return false;
        }
    }
    if (TH_analyse* analyse = analyseApercu()) {
        VerrouDonnees verrou;
        analyse->ImageDirectePrete = 0;
        analyse->ImageRetourPrete = 0;
    }
    if (TH_RecupVideo* objet = objetApercu()) {
        VerrouCamera verrou(voieApercu());
        ArreteAcquisition(objet);
        TH_analyse* analyse = analyseApercu();
        if (analyse)
            ReinitialiseAnalyse(*analyse);
        oublieCameraPrecedente(*objet, analyse);
        cible(*objet, *c, FamilleMjpeg, adresse);
        if (TH_AffichageReglage* a = affichage())
            a->AffichageActif = 1;
    }
    if (TH_RecupVideo* edite = objetEdite()) {
        VerrouCamera verrou(voieApercu());
        ArreteAcquisition(edite);
        oublieCameraPrecedente(*edite, nullptr);
        cible(*edite, *c, c->Compression(), adresse);
    }
    zr8::clock().sleepMs(PauseApresConnexionMs);
    vue_.Sablier(false);
    RazCompteurDebit(affichage());
    return true;
}

bool ConnexionApercu::ChangeCamera(int32_t& cameraApercu, int32_t idCamera, int32_t& cameraCourante)
{
    bool resultat = true;
    std::string echec;
    if (cameraApercu >= 1 && cameraApercu != idCamera && !DeconnecteCamera(cameraApercu)) {
        resultat = false;
        echec = zr8::ansi("Echec déconnexion ") + libelleCameraApercu(cameraApercu);
    }
    if ((idCamera > 0 && cameraApercu != idCamera) || ReconnexionApercu) {
        if (ConnecteCamera(idCamera)) {
            cameraApercu = idCamera;
            ReconnexionApercu = false;
        } else {
            resultat = false;
            echec += libelleCameraApercu(idCamera);
        }
    }
    if (!resultat)
        JournaliseMessage(echec, "ChangeCamera");
    cameraCourante = idCamera;
    return resultat;
}

bool ConnexionApercu::RedemarreCamera(int32_t idCamera)
{
    bool resultat = DeconnecteCamera(idCamera);
    zr8::clock().sleepMs(PauseRedemarrageMs);
    try {
        resultat = ConnecteCamera(idCamera) && resultat;
    } catch (const std::exception&) {
        resultat = false;
    }
    if (!resultat)
        EcritJournal(zr8::ansi("Echec redémarrage caméra"));
    return resultat;
}
