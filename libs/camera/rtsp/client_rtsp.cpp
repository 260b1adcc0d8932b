/*
 * Runs one RTSP session with a camera over a TCP connection, from opening it to the outcome it
 * returns. Execute resets the host's counters and buffers, sends the first request, then repeats
 * tour until a turn returns false or the session is stopped. Before streaming, a turn gathers one
 * reply and lets the exchange object choose the next request; once streaming, it sends due
 * keep-alives, reads a block and hands the held bytes to the interleaved reader. Both paths share
 * the host's reception buffer, whose length carries unfinished data from one turn to the next.
 */
#include "libs/camera/rtsp/client_rtsp.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "libs/camera/attente_donnees.h"
#include "libs/camera/heure_camera.h"
#include "libs/camera/protocoles/rtsp/reponse_rtsp.h"
#include "libs/camera/rtsp/defauts_rtsp.h"
#include "libs/camera/rtsp/rtp_lecteurs.h"
#include "platform/clock.h"
#include "platform/tcp_io.h"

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

} // namespace

// The exchange and the UDP ports are built from contexte_, so it must be declared before them in
// the class. The two callbacks capture this, so the object must stay at the same address while
// they can be called.
ClientRtsp::ClientRtsp(HoteRtsp& hote, ValeursSession valeurs, const ProfilVariante& profil)
    : hote_(hote), contexte_(std::move(valeurs), profil), echange_(CreeEchange(hote, contexte_)),
      portsUdp_(hote, contexte_)
{
    contexte_.EnvoieMaintien = [this] { envoie(echange_->Maintien(MaintienRtsp::GetParameter)); };
    contexte_.FermeConnexion = [this] { ferme(); };
}

int32_t ClientRtsp::capacite()
{
    return hote_.Reception().taille;
}

bool ClientRtsp::ouvre()
{
    const int32_t port = contexte_.Valeurs.PortRtsp;
    // The range is tested before the narrowing: 65537 would otherwise become port 1.
    return port > 0 && port <= 65535 && connexion_.connect(contexte_.Valeurs.Adresse, uint16_t(port), DelaiConnexionRtspMs);
}

// A request that cannot be written is a failure the program's loop handles.
void ClientRtsp::envoie(const std::string& requete)
{
    if (!requete.empty() && !zr8::sendAll(connexion_, requete.data(), requete.size(), DelaiConnexionRtspMs))
        throw std::runtime_error("RTSP: ecriture impossible");
}

// Only records the outcome; the loop ends when arret_ is next tested. A later call overwrites an
// earlier one, so a fault found after a closure in the same turn is the one reported.
void ClientRtsp::termine(FinSession fin, int32_t code)
{
    issue_ = {fin, code};
    arret_ = true;
}

void ClientRtsp::defaut(int32_t code)
{
    hote_.Defaut(code, [this] { ferme(); });
    termine(FinSession::Defaut, code);
}

bool ClientRtsp::continue_() const
{
    return connexion_.isOpen() && !hote_.Termine() && !arret_;
}

IssueSession ClientRtsp::Execute()
{
    const CompteursRtsp compteurs = hote_.Compteurs();
    const BlocsH264 blocs = hote_.Blocs();
    hote_.Lecture().longueur = 0;
    blocs.sps.longueur = 0;
    blocs.pps.longueur = 0;
    // Silence is counted from here until the first bytes arrive, not from an earlier session's
    // last data.
    compteurs.HeureDerniereDonnee = HeureSecondes();
    hote_.Reception().longueur = 0;
    if (!ouvre()) {
        defaut(DefautOuvertureRtsp);
        return issue_;
    }
    // Taken after the connection is open, so the time spent connecting does not count against the
    // set-up limit.
    compteurs.HeureConnexion = HeureSecondes();
    contexte_.Entrelace = {};
    compteurs.PortRtcpCamera = 0;
    envoie(echange_->Premiere());
    zr8::clock().sleepMs(PauseApresPremiereMs);
    compteurs.LecturesVides = 0;
    contexte_.PremiereLectureApresPlay = true;
    while (continue_() && tour()) {
    }
    zr8::clock().sleepMs(PauseFinSessionMs);
    ferme();
    // Still holds its earlier value when the loop ended without termine, as when the host finds
    // the session useless or UDP reception returns.
    return issue_;
}

bool ClientRtsp::tour()
{
    if (hote_.FinProgramme()) {
        // The program stops: one TEARDOWN, no reply read; a failed write changes nothing.
        const std::string teardown = echange_->Teardown();
        // Written directly, since envoie would throw on a failed write and the outcome below would
        // not be recorded.
        if (!teardown.empty())
            zr8::sendAll(connexion_, teardown.data(), teardown.size(), DelaiConnexionRtspMs);
        termine(FinSession::Arret);
        return false;
    }
    hote_.Notices();
    if (hote_.Inutile())
        return false;
    hote_.SignaleEtat(false);
    const bool flux = EnFlux();
    if (flux)
        hote_.TourFlux();
    const bool donnees = attendDonnees();
    // The wait can itself raise the set-up fault even when data has arrived, so this is tested
    // before any read.
    if (arret_ || hote_.Inutile())
        return false;
    if (!donnees) {
        if (HeureSecondes() - hote_.Compteurs().HeureDerniereDonnee > SilenceMaxRtspS)
            defaut(DefautSilence);
        return !arret_;
    }
    const bool suite = flux ? etapeFlux() : litReponse();
    return suite && !(echange_->Profil().LimiteLecturesVides && hote_.Compteurs().LecturesVides > LecturesVidesMax);
}

// Something to read within the turn's wait; while not streaming, a session that is not
// streaming 5 s after its connection opened is in fault.
bool ClientRtsp::attendDonnees()
{
    if (EnFlux())
        return AttendDonnees(connexion_, AttenteFluxMs) == 1;
    zr8::clock().sleepMs(PauseAvantReponseMs);
    if (hote_.Inutile())
        return false;
    const bool donnees = AttendDonnees(connexion_, AttenteReponseMs) == 1;
    // Tested whether or not data came, so a camera that keeps replying without ever reaching the
    // stream is stopped too.
    if (!hote_.Inutile() && HeureSecondes() - hote_.Compteurs().HeureConnexion > MiseEnPlaceMaxS)
        defaut(DefautMiseEnPlaceRtsp);
    return donnees;
}

// A reply is read whole (up to its blank line, plus its body) before the exchange moves on.
bool ClientRtsp::litReponse()
{
    const TamponRtsp reception = hote_.Reception();
    const int32_t tenus = std::clamp(reception.longueur.load(), 0, std::max(capacite() - 1, 0));
    // One byte of the buffer stays unused: with a capacity of 4096 and 1000 bytes held, at most
    // 3095 are read.
    const int32_t place = std::max(capacite() - 1 - tenus, 0);
    const long lus = place > 0 ? zr8::receiveSome(connexion_, reception.octets + tenus, std::size_t(place)) : 0;
    if (lus < 0) {
        defaut(DefautLectureReponse);
        return false;
    }
    // With a full buffer nothing was read and lus is 0 as well; only a zero from a real read means
    // the camera closed.
    if (lus == 0 && place > 0) {
        termine(FinSession::Fermeture);
        return true;
    }
    hote_.DonneesRecues();
    const int32_t total = tenus + int32_t(lus);
    reception.longueur = total;
    const std::string_view recu(reinterpret_cast<const char*>(reception.octets), std::size_t(total));
    // An unfinished reply stays in the buffer and the next turn appends to it. A full buffer goes
    // on regardless, as it could never grow to completion.
    if (LongueurReponse(recu) == 0 && total < capacite() - 1)
        return true;
    // Taken before Repond, which may move the state on. In the PLAY state the bytes are kept,
    // because stream data may already follow the reply; otherwise the buffer is emptied for the
    // next reply.
    const int32_t etat = echange_->Etat();
    const SuiteEtape suite = echange_->Repond(reception.octets, total);
    if (etat != EtatRtspPlay)
        reception.longueur = 0;
    if (suite.Refus) {
        termine(FinSession::Refus, suite.Statut);
        return false;
    }
    // The local ports are opened before the request goes out, and reception starts only after it
    // has been sent.
    if (suite.OuvreUdp)
        portsUdp_.Ouvre();
    envoie(suite.Requete);
    if (suite.DemarreUdp) {
        portsUdp_.Recoit();
        return false;
    }
    return true;
}

bool ClientRtsp::etapeFlux()
{
    maintien();
    const TamponRtsp reception = hote_.Reception();
    const int32_t tenus = std::max(reception.longueur.load(), 0);
    // Leaves room for a full read: with a capacity of 10000, 8499 held bytes can grow to 9999,
    // while 8500 are dropped.
    if (tenus >= capacite() - TailleLectureFlux) {
        // The reader kept more than it ever should: what it holds is dropped, so that the
        // waiting data can be read instead of being found waiting turn after turn.
        reception.longueur = 0;
        return true;
    }
    const long lus = zr8::receiveSome(connexion_, reception.octets + tenus, std::size_t(TailleLectureFlux));
    if (lus < 0) {
        defaut(DefautLectureFlux);
        return false;
    }
    // There is no return here: bytes already held can still reach the reader below before the loop
    // stops.
    if (lus == 0)
        termine(FinSession::Fermeture);
    int32_t ajoutes = int32_t(lus);
    if (lus > 0 && (contexte_.Regles.rtsp2400 || contexte_.Regles.rtsp2402) && contexte_.PremiereLectureApresPlay)
        ajoutes = RealigneApresPlay(hote_, contexte_, ajoutes);
    const CompteursRtsp compteurs = hote_.Compteurs();
    if (lus == 0 && HeureSecondes() - compteurs.HeureDerniereDonnee > SilenceMaxRtspS) {
        defaut(DefautSilenceFlux);
        return false;
    }
    if (lus > 0)
        hote_.DonneesRecues();
    if (echange_->Profil().CompteLecturesVides) {
        compteurs.LecturesVides = lus > 0 ? 0 : compteurs.LecturesVides + 1;
        if (compteurs.LecturesVides > LecturesVidesMax)
            return true;
    }
    // The length is loaded again instead of reusing tenus, so a change made during realignment
    // counts. It must be stored before the next two calls, which work on the bytes held.
    reception.longueur = std::max(reception.longueur.load(), 0) + ajoutes;
    relanceMaintien();
    LectureEntrelacee(hote_, contexte_);
    return true;
}

// The keep-alive that is due, if any.
void ClientRtsp::maintien()
{
    const MaintienRtsp maintien = MaintienDu(echange_->Profil().Variante, contexte_.Valeurs.CommandeReinit,
                                             HeureSecondes() - echange_->HorlogeMaintien());
    if (maintien == MaintienRtsp::Aucun)
        return;
    // Restarted before sending; otherwise the same keep-alive would still be due on the next turn.
    echange_->RedemarreMaintien();
    if (maintien == MaintienRtsp::Http)
        hote_.MaintienHttp();
    else
        envoie(echange_->Maintien(maintien));
}

// A keep-alive refused with a new challenge, among the bytes held, is answered before the
// reader skips the reply: without it a camera that rotates its nonce would drop the session.
void ClientRtsp::relanceMaintien()
{
    const TamponRtsp reception = hote_.Reception();
    const std::string_view recu(reinterpret_cast<const char*>(reception.octets),
                                std::size_t(std::clamp(reception.longueur.load(), 0, capacite())));
    // Searched for at any position, since the refusal can sit between interleaved packets.
    const std::size_t debut = recu.find(DebutRefus);
    if (debut == std::string_view::npos)
        return;
    // Zero means the refusal has not arrived whole, so nothing is answered this turn.
    const std::size_t longueur = LongueurReponse(recu.substr(debut));
    if (longueur > 0)
        envoie(echange_->RelanceMaintien(recu.substr(debut, longueur)));
}
