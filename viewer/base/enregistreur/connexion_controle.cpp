#include "viewer/base/enregistreur/connexion_controle.h"

#include <algorithm>
#include <vector>

#include "platform/recorder_path.h"
#include "platform/tcp_io.h"
#include "viewer/base/enregistreur/lecture_silence.h"
#include "viewer/base/enregistreur/reception_transfert.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/trace_visu.h"

namespace {

constexpr int64_t PasAttenteMs = 50;        // waiting for a reply, the clock is looked at that often
constexpr int64_t PauseAvantReponseMs = 10; // DemandeRecapDonnees, after its query
constexpr std::size_t TailleEcritureListe = 65536; // DemandeRecapDonnees writes its reply that often

void trace(const std::string& texte) { EcritLog("ConnexionControle : " + texte, 0); }

// One reply of 1..1000 bytes, read after a wait of at most `attenteMs`: its length, 0 when
// nothing came in the wait, -1 when the connection is over.
long litReponse(zr8::TcpClient& socket, char* tampon, int attenteMs)
{
    const int pret = zr8::waitReadable(socket, attenteMs);
    if (pret <= 0)
        return pret;
    const long n = zr8::receiveSome(socket, tampon, TailleReponseControle);
    return n > 0 ? n : -1;
}

// A listing longer than any a recorder keeps, or one that never ends: a recorder that never ends
// its reply would otherwise fill the disk or hold its caller. Its file goes at once.
void AbandonneListe(FichierTransfert& liste, const std::string& pourquoi)
{
    trace("liste abandonnee : " + pourquoi);
    liste = FichierTransfert();
}

std::string TropLongue(int64_t tailleMax) { return "plus de " + std::to_string(tailleMax) + " octets"; }
std::string TropLente(int64_t dureeMaxMs) { return "pas finie apres " + std::to_string(dureeMaxMs) + " ms"; }

} // namespace

ReglagesControle ReglagesControleVisualisateur()
{
    ReglagesControle r;
    r.modeLocal = Visu().Mots.EnregistreurLocal != 0;
    r.liaisonLente = Lecteur().LiaisonLente.load() != 0;
    return r;
}

ConnexionControle::ConnexionControle(ReglagesControle reglages) : reglages_(std::move(reglages)) {}

std::filesystem::path ConnexionControle::Disques() const
{
    return reglages_.disques.empty() ? zr8::recorderDrivesRoot() : reglages_.disques;
}

zr8::Clock& ConnexionControle::horloge() const { return reglages_.horloge ? *reglages_.horloge : zr8::clock(); }

int ConnexionControle::Ouvre(const std::string& adresse, int32_t port)
{
    if (reglages_.modeLocal)
        return 0;
    if (socket_) {
        socket_.reset();
        return -1;
    }
    socket_ = std::make_unique<zr8::TcpClient>();
    std::string erreur = "port invalide";
    if (port <= 0 || port > 65535 || !socket_->connect(adresse, uint16_t(port), reglages_.delaiFluxMs, &erreur)) {
        trace("connexion impossible a " + adresse + ":" + std::to_string(port) + " (" + erreur + ")");
        return -1;
    }
    return 0;
}

int ConnexionControle::Ferme()
{
    if (reglages_.modeLocal)
        return 0;
    if (!socket_)
        return -1;
    socket_.reset();
    return 0;
}

bool ConnexionControle::videEnAttente()
{
    // A recorder that sends without end would keep this loop going: it gets the stream's time-out,
    // then its connection is closed, of no use any more.
    zr8::Clock& h = horloge();
    const int64_t limite = h.nowMs() + reglages_.delaiFluxMs;
    std::vector<char> tampon(TailleEcritureListe);
    while (zr8::waitReadable(*socket_, 0) > 0 && zr8::receiveSome(*socket_, tampon.data(), tampon.size()) > 0)
        if (h.nowMs() >= limite) {
            trace("l'enregistreur envoie sans fin");
            socket_->close();
            return false;
        }
    return true;
}

bool ConnexionControle::envoie(std::string_view texte)
{
    if (socket_ && socket_->isOpen() && videEnAttente()) {
        if (zr8::sendAll(*socket_, texte.data(), texte.size(), reglages_.delaiFluxMs))
            return true;
    }
    echec_ = true;
    return false;
}

int ConnexionControle::DemandeControle(std::string_view texte)
{
    reponse_.clear();
    if (!envoie(texte))
        return -1;
    char tampon[TailleReponseControle];
    zr8::Clock& h = horloge();
    if (reglages_.liaisonLente)
        h.sleepMs(reglages_.attenteLenteMs);
    // The reply is waited until it comes, the connection closes or the bound passes.
    const int64_t limite = h.nowMs() + (reglages_.liaisonLente ? reglages_.attenteLenteMaxMs : reglages_.attenteReponseMs);
    long n = 0;
    while (n == 0 && h.nowMs() < limite)
        n = litReponse(*socket_, tampon, int(std::min(PasAttenteMs, limite - h.nowMs())));
    if (n <= 0) {
        echec_ = true;
        return -1;
    }
    reponse_.assign(tampon, std::size_t(n));
    reponse_.resize(std::min(reponse_.size(), reponse_.find('\0')));
    return 0;
}

FinLecture RecoitListe(zr8::TcpClient& socket, FichierTransfert& liste, int64_t silenceMs, const ReglagesControle& r,
                       zr8::Clock& horloge, int64_t& ecrits)
{
    const FinLecture fin = RecoitJusquAuSilence(socket, silenceMs, horloge, TailleLectureListe, [&](std::string_view octets) {
        ecrits += int64_t(octets.size());
        return ecrits <= r.tailleMaxListe && liste.Ecrit(octets);
    }, r.dureeMaxListeMs);
    if (ecrits > r.tailleMaxListe)
        AbandonneListe(liste, TropLongue(r.tailleMaxListe));
    else if (fin == FinLecture::HorsDelai)
        AbandonneListe(liste, TropLente(r.dureeMaxListeMs));
    return fin;
}

int ConnexionControle::DemandeRecap(std::string_view texte, FichierTransfert& liste)
{
    std::string erreur;
    if (!liste.Cree(FamilleListe, &erreur)) {
        trace("fichier de liste impossible (" + erreur + ")");
        return -1;
    }
    if (!envoie(texte))
        return -1;
    int64_t ecrits = 0;
    const FinLecture fin = RecoitListe(*socket_, liste, reglages_.silenceListeMs, reglages_, horloge(), ecrits);
    liste.Ferme();
    const bool ok = ListeRecue(fin);
    // A recorder that closes the connection before any line is gone; a silent one has none.
    echec_ = echec_ || !ok || (fin == FinLecture::Fermee && ecrits == 0);
    return ok && ecrits > 0 ? 0 : -1;
}

int ConnexionControle::DemandeRecapDonnees(std::string_view texte, FichierTransfert& liste)
{
    if (!socket_ || !socket_->isOpen())
        return -1;
    std::string erreur;
    if (!liste.Cree(FamilleListe, &erreur)) {
        trace("fichier de liste impossible (" + erreur + ")");
        return -1;
    }
    if (!envoie(texte)) {
        socket_->close();
        return -1;
    }
    zr8::Clock& h = horloge();
    h.sleepMs(PauseAvantReponseMs);
    // The reply ends with the marker, alone or after the last lines, even split over reads.
    ReceptionTransfert reception(TransfertVideo, 0);
    std::string aEcrire;
    bool repondu = false, ecrit = true;
    int64_t recus = 0;
    const FinLecture fin = RecoitJusquAuSilence(*socket_, reglages_.silenceListeMs, h, TailleLectureListe, [&](std::string_view octets) {
        repondu = true;
        recus += int64_t(octets.size());
        if (recus > reglages_.tailleMaxListe)
            return false;
        reception.Recoit(octets, aEcrire);
        if (aEcrire.size() >= TailleEcritureListe) {
            ecrit = liste.Ecrit(aEcrire);
            aEcrire.clear();
        }
        return ecrit && !reception.Finie();
    }, reglages_.dureeMaxListeMs);
    if (recus > reglages_.tailleMaxListe || fin == FinLecture::HorsDelai) {
        AbandonneListe(liste, fin == FinLecture::HorsDelai ? TropLente(reglages_.dureeMaxListeMs)
                                                           : TropLongue(reglages_.tailleMaxListe));
        echec_ = true;
        return -1;
    }
    echec_ = echec_ || (fin == FinLecture::Fermee && !repondu);
    reception.Termine(aEcrire);
    ecrit = ecrit && liste.Ecrit(aEcrire);
    liste.Ferme();
    if (!ecrit)
        return -1;
    return repondu ? 0 : 1;
}
