// The read loop of the HTTP client: bytes go to the camera buffer as they arrive, with the
// vendor headers removed in the two header modes; a first answer "Unauthorized" gets one
// Digest answer per cycle; photo mode asks for the next picture at each picture's end.
#include <algorithm>
#include <cerrno>
#include <string>
#include <thread>

#include "platform/clock.h"
#include "platform/tcp_io.h"
#include "zozivezo/acquisition/ajoute_image.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/connexion_camera.h"
#include "zozivezo/acquisition/flux_push.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/acquisition/http/cycle_http.h"
#include "zozivezo/acquisition/http/entetes_fournisseur.h"
#include "zozivezo/acquisition/http/requete_flux.h"
#include "zozivezo/acquisition/http/requetes_http.h"
#include "zozivezo/acquisition/ptz/traite_ptz.h"
#include "zozivezo/acquisition/rapports_defaut.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "libs/store/textes.h"

namespace {

// The application's end is tested on passes 0, 11, 22 and so on, not on each one.
constexpr int PeriodeTestArret = 11;
constexpr int64_t AttenteDonneesMjpegMs = 1;
constexpr int64_t AttenteDonneesFluxMs = 50;
constexpr int LecturesVidesMaxHttp = 11;
constexpr int64_t PauseLectureVideMs = 1;
constexpr int TailleMinTestAutorisation = 20;
constexpr std::string_view MarqueurNonAutorise = "Unauthorized";
constexpr int64_t PauseReconnexionDigestMs = 50;
constexpr int64_t DureeFluxPousseMs = 30000;
constexpr int TailleEnteteDatagramme = 16;

bool fluxPousse(const TH_RecupVideo& o)
{
    return o.FamilleFlux == FamilleMpeg4 && o.TypeMp4 == TypeMp4CgiRtp;
}

} // namespace

void CycleHttp::boucleLecture()
{
    // Bytes held from an earlier cycle belong to another connection and must not be joined to this
    // one.
    o_.LongueurReception = 0;
    lecturesVides_ = 0;
    testAutorisationFait_ = false;
    if (!pauseHorsPhoto(PauseApresEcritureMs))
        return;
    for (int tour = 0; socket_.isOpen() && !o_.Terminated(); ++tour) {
        if (tour % PeriodeTestArret == 0 && FinApplicationDemandee())
            return;
        // Nobody needs the camera any more: a pushed stream must be told to stop, since closing
        // the HTTP connection does not go through the UDP socket.
        if (CameraInutile(&o_)) {
            if (fluxPousse(o_))
                ecrit(RequeteBasic(TexteCamera(o_, o_.CheminCgiMp4Stop), TexteCamera(o_, o_.AdresseCamera),
                                   identifiants_));
            return;
        }
        EnvoieEtat(&o_, false);
        TraitePTZ(&o_);
        // Each pass makes one bounded read, so stop requests, state and PTZ are handled between
        // reads.
        if (!(fluxPousse(o_) ? tourFluxPousse() : tourLecture()))
            return;
    }
}

bool CycleHttp::tourFluxPousse()
{
    // The pushed stream is asked for again every 30 s; its receive waits 50 ms at most, so a
    // silent camera ends the loop after the silence limit.
    if (zr8::clock().nowMs() - heureConnexionMs_ > DureeFluxPousseMs) {
        // ArretFluxCGI closes the push socket, so OuvrePortPush opens a fresh one; returning false
        // ends the cycle, and the next one writes the stream request again.
        ArretFluxCGI(&o_);
        OuvrePortPush(&o_);
        return false;
    }
    const long lus = RecoitFluxPush(&o_, int(AttenteDonneesFluxMs));
    // The first 16 bytes of a datagram are not handed over: 1,016 received give 1,000 to the
    // buffer. A datagram of 16 bytes or fewer does not count as data, so the silence limit keeps
    // running.
    if (lus > TailleEnteteDatagramme) {
        o_.HeureDerniereDonnee = HeureSecondes();
        if (!o_.AucuneImage)
            o_.EnDefaut = 0;
        AjouteImage(&o_, o_.TamponLecture.Donnees() + TailleEnteteDatagramme, int(lus) - TailleEnteteDatagramme);
    } else if (silenceDepasse()) {
        defautSilence();
        return false;
    } else if (lus < 0) {
        DortSaufArret(o_, AttenteDonneesFluxMs); // no socket: wait as a receive would
    }
    std::this_thread::yield();
    return true;
}

bool CycleHttp::tourLecture()
{
    const int64_t attente = o_.FamilleFlux == FamilleMjpeg ? AttenteDonneesMjpegMs : AttenteDonneesFluxMs;
    // Zero means nothing came in time, which is normal until the silence limit; a negative result
    // skips the receive and joins the read-error path below.
    const int pret = AttendDonnees(socket_, attente);
    if (pret == 0) {
        if (!silenceDepasse())
            return true;
        defautSilence();
        return false;
    }
    int32_t tenus = o_.LongueurReception;
    // When the held bytes leave no room they are given up, and the read starts again at the head
    // of the buffer.
    if (PlaceReception(o_, tenus) <= 0)
        tenus = 0;
    uint8_t* reception = o_.TamponReception.Donnees();
    const long lus =
        pret < 0 ? -1 : zr8::receiveSome(socket_, reception + tenus, std::size_t(PlaceReception(o_, tenus)));
    if (lus < 0) {
        // errno is saved first because the journal calls that follow may change it.
        const int erreur = errno;
        // In photo mode a read error ends the loop without journal line, code or wait.
        if (!photo_) {
            journal("ERREUR Caméra", TexteErreurSysteme(erreur));
            defaut(CodeLectureHttp);
            DortSaufArret(o_, PauseApresLectureMs);
        }
        return false;
    }
    if (lus == 0) {
        // Empty reads are counted in a row: ten are retried 1 ms apart, the eleventh closes the
        // connection and waits 2.5 s outside photo mode, with no fault code. Any received byte
        // resets the count.
        if (++lecturesVides_ >= LecturesVidesMaxHttp) {
            ferme();
            pauseHorsPhoto(PauseApresDefautMs);
            return false;
        }
        zr8::clock().sleepMs(PauseLectureVideMs);
        return true;
    }
    o_.HeureDerniereDonnee = HeureSecondes();
    if (!o_.AucuneImage)
        o_.EnDefaut = 0;
    lecturesVides_ = 0;
    const int32_t n = int32_t(lus);
    // The test waits for the first read of more than 20 bytes and is made once per cycle. The flag
    // survives the Digest reconnection, so a second refusal is passed on like other bytes instead
    // of looping through log-ins.
    if (!testAutorisationFait_ && n > TailleMinTestAutorisation) {
        testAutorisationFait_ = true;
        const std::string_view tenu(reinterpret_cast<const char*>(reception), std::size_t(tenus + n));
        if (tenu.find(MarqueurNonAutorise) != std::string_view::npos) {
            // The refusal is dropped so that it never reaches the picture buffer. True is returned
            // even if the reconnection fails: the loop then sees the closed socket.
            o_.LongueurReception = 0;
            repondDigest(tenu);
            return true;
        }
    }
    // remetOctets expects the count before this read, with the n new bytes just after it; this
    // also stores the zero set above when room was lacking.
    o_.LongueurReception = tenus;
    remetOctets(n);
    return true;
}

void CycleHttp::repondDigest(std::string_view defi)
{
    // defi points into TamponReception, so the answer is computed before a later read can
    // overwrite the challenge.
    const ValeursDigest v = ValeursDigestCamera(o_, defi, CheminFlux(o_));
    const std::string requete = RequeteDigest(v.uri, TexteCamera(o_, o_.AdresseCamera), v);
    // A new connection carries the answer; its failures show as the end of the read loop.
    ferme();
    DortSaufArret(o_, PauseReconnexionDigestMs);
    if (connecte(o_.PortHttp))
        ecrit(requete);
}

void CycleHttp::remetOctets(int32_t n)
{
    if (o_.SansEntete) {
        remetSansEnteteMjpg(n);
        return;
    }
    if (o_.FamilleFlux == FamilleH264 && o_.AvecEnteteH264) {
        remetSansEnteteH264(n);
        return;
    }
    const int32_t tenus = o_.LongueurReception + n;
    // The new bytes are located before LongueurReception is zeroed; the end-marker search must see
    // each byte once, in order.
    const uint8_t* morceau = o_.TamponReception.Donnees() + o_.LongueurReception;
    AjouteImage(&o_, o_.TamponReception.Donnees(), tenus);
    o_.LongueurReception = 0;
    // The next snapshot is asked for on the same connection, once per read even if that read holds
    // several end markers.
    if (photo_ && finPhoto_.Examine(morceau, n))
        ecrit(RequeteKeepAlive(TexteCamera(o_, o_.CheminCgiMjpeg), TexteCamera(o_, o_.AdresseCamera), identifiants_));
}

void CycleHttp::remetSansEnteteMjpg(int32_t n)
{
    const int32_t capacite = std::min(o_.CapaciteReception.load(), o_.TamponLecture.Taille());
    // Bytes move from TamponReception to TamponLecture, where LongueurLecture counts those kept
    // between reads. With 48 held and 1,000 new bytes without a header, 1,000 are handed over and
    // 48 stay.
    o_.LongueurLecture = TraiteMorceauMjpg(o_.TamponLecture.Donnees(), capacite, o_.LongueurLecture,
                                           o_.TamponReception.Donnees() + o_.LongueurReception, n, remise());
    o_.LongueurReception = 0;
}

void CycleHttp::remetSansEnteteH264(int32_t n)
{
    // Works in place: the bytes kept stay at the start of TamponReception and the next read lands
    // after them. With 30 held and 500 new, one whole header leaves 510, of which 480 are handed
    // over and 30 stay.
    o_.LongueurReception = TraiteMorceauH264(o_.TamponReception.Donnees(), o_.LongueurReception + n, remise());
}

RemiseOctets CycleHttp::remise()
{
    // Captures this, so it must not outlive the cycle; both callers use it within a single call.
    return [this](const uint8_t* octets, int longueur) { AjouteImage(&o_, octets, longueur); };
}
