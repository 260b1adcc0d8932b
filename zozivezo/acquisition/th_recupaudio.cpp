/*
 * Feeds an object's TamponSon from either the local sound input or the camera's HTTP audio path,
 * chosen once after the start delay. The camera path connects, sends its request and reads until
 * the connection fails, the object goes idle or a stop is asked, then pauses and connects again.
 * Each camera read waits until the consumer has set LongueurSon back to 0. Buffer and counter
 * change under the camera lock, which is released during waits.
 */
#include "zozivezo/acquisition/th_recupaudio.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/clock.h"
#include "platform/tcp_io.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/connexion_camera.h"
#include "zozivezo/acquisition/entree_son.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/trace_recupaudio.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/acquisition/verrou_donnees.h"

namespace {

constexpr int64_t TourMs = 1;
constexpr int64_t AttenteTamponVideMs = 10;
constexpr int64_t AttenteDonneesMs = 10;
constexpr char EnteteSon[] = "3297";
constexpr int32_t LongueurEnteteSon = 4;
constexpr int32_t OctetsSautesEntete = 20;

} // namespace

TH_RecupAudio::TH_RecupAudio(TH_RecupVideo& acquisition, EntreeSon& entree, DelaisRecupAudio delais)
    : IndexCamera(acquisition.IndexCamera), Acquisition(acquisition), Entree(entree), delais_(delais)
{
    // Allocated before Start because the new thread reads into it.
    TamponLectureSon.Alloue(TailleTamponSon);
    Start();
}

TH_RecupAudio::~TH_RecupAudio()
{
    // The thread must be joined before its socket is closed and TamponSon is freed, since it uses
    // both.
    ArreteEtAttend(*this, "audio");
    SocketAudio.close();
    VerrouCamera verrou(IndexCamera);
    Acquisition.TamponSon.Libere();
    Acquisition.LongueurSon = 0;
}

void TH_RecupAudio::Execute()
{
    if (!DortSaufArret(*this, delais_.demarrageMs))
        return;
    {
        // Until this allocation TamponSon refuses appends, because Ajoute checks that the block
        // exists.
        VerrouCamera verrou(IndexCamera);
        Acquisition.TamponSon.Alloue(TailleTamponSon);
        Acquisition.LongueurSon = 0;
    }
    if (Acquisition.AudioLocal)
        sonLocal();
    else
        sonCamera();
}

bool TH_RecupAudio::arretDemande() { return Terminated() || FinApplicationDemandee(); }

bool TH_RecupAudio::objetInactif() const
{
    VerrouDonnees verrou;
    return Acquisition.Inactif != 0;
}

void TH_RecupAudio::avanceCompteur()
{
    // Callers hold the camera lock, as this is a read followed by a write. The count runs from 0
    // to 1000, then starts again at 0.
    Acquisition.CompteurSon = Acquisition.CompteurSon >= CompteurSonMax ? 0 : Acquisition.CompteurSon + 1;
}

// --- the PC's sound input ---

void TH_RecupAudio::sonLocal()
{
    TraceRecupAudio(IndexCamera, "Init Son IN");
    Entree.InitSonEntree(TailleBlocSonEntree);
    while (DortSaufArret(*this, TourMs) && !FinApplicationDemandee()) {
        // The order matters: an idle object is skipped before prendBlocPret clears the ready flag.
        if (objetInactif() || !prendBlocPret() || Entree.Bloc.empty())
            continue;
        {
            VerrouCamera verrou(IndexCamera);
            Acquisition.TamponSon.Ajoute(Acquisition.LongueurSon, Entree.Bloc.data(), int32_t(Entree.Bloc.size()),
                                         TailleTamponSon);
            avanceCompteur();
        }
        // Released only after the copy, since the append reads straight from Bloc.
        Entree.LibereBlocSonEntree();
    }
    TraceRecupAudio(IndexCamera, "Termine Son IN");
    Entree.TermineSonEntree();
}

bool TH_RecupAudio::prendBlocPret()
{
    const bool tenu = Entree.EntreSectionCritiqueSon() == 0;
    // The exchange reads and clears the flag in one step, so one ready signal is taken only once.
    const bool pret = Entree.BlocPret.exchange(false);
    if (tenu)
        Entree.QuitteSectionCritiqueSon();
    return pret;
}

// --- the camera's sound over HTTP ---

void TH_RecupAudio::sonCamera()
{
    // Kept outside the connection so that it survives reconnects: one read is discarded after the
    // start and after each idle period, not after each new connection.
    bool premiereLecture = true;
    while (DortSaufArret(*this, TourMs) && !FinApplicationDemandee()) {
        if (objetInactif()) {
            premiereLecture = true;
            continue;
        }
        connexion(premiereLecture);
    }
}

void TH_RecupAudio::connexion(bool& premiereLecture)
{
    const TH_RecupVideo& o = Acquisition;
    // The request is sent only once connected. Failure of either step leads to the same pause and
    // close, which keeps retries from running in a tight loop.
    if (ConnecteCamera(o, SocketAudio) &&
        EnvoieRequete(SocketAudio, RequeteBasic(TexteCamera(o, o.CheminCgiAudio), TexteCamera(o, o.AdresseCamera),
                                                IdentifiantsCamera(o))))
        litCamera(premiereLecture);
    DortSaufArret(*this, delais_.apresConnexionMs);
    SocketAudio.close();
}

void TH_RecupAudio::litCamera(bool& premiereLecture)
{
    while (SocketAudio.isOpen() && !arretDemande()) {
        if (objetInactif()) {
            premiereLecture = true; // an idle period begins
            return;
        }
        if (!attendSonVide())
            return;
        // 0 means nothing arrived within the wait, so the loop checks for stop and idle again; a
        // negative result is handled like a failed read.
        const int pret = AttendDonnees(SocketAudio, AttenteDonneesMs);
        if (pret == 0)
            continue;
        const long n = pret < 0 ? -1 : zr8::receiveSome(SocketAudio, TamponLectureSon.Donnees(),
                                                        std::size_t(TamponLectureSon.Taille()));
        if (n <= 0) {
            SocketAudio.close();
            // connexion pauses again after this return, so with the default delays a failed read
            // costs about 250 + 250 = 500 ms before the next attempt.
            DortSaufArret(*this, delais_.apresConnexionMs);
            return;
        }
        traiteLecture(int32_t(n), premiereLecture);
        ++lectures_;
    }
}

void TH_RecupAudio::traiteLecture(int32_t n, bool& premiereLecture)
{
    if (premiereLecture)
        premiereLecture = false;
    else if (n > std::max<int32_t>(Acquisition.EnteteAudio, 0))
        deposeLecture(n);
}

bool TH_RecupAudio::attendSonVide()
{
    for (;;) {
        {
            // The lock is taken afresh for each poll; holding it through the wait would keep the
            // consumer from emptying the buffer.
            VerrouCamera verrou(IndexCamera);
            if (Acquisition.LongueurSon == 0)
                return true;
        }
        if (!DortSaufArret(*this, AttenteTamponVideMs) || FinApplicationDemandee())
            return false;
    }
}

void TH_RecupAudio::deposeLecture(int32_t n)
{
    const uint8_t* lu = TamponLectureSon.Donnees();
    VerrouCamera verrou(IndexCamera);
    if (Acquisition.EnteteAudio <= 0) {
        Acquisition.TamponSon.Ajoute(Acquisition.LongueurSon, lu, n, TailleTamponSon);
    } else {
        for (int32_t i = 0; i < n;) {
            // The length test keeps memcmp inside the read. The skip counts from the mark itself:
            // a mark at offset 100 makes copying resume at 120.
            if (i + LongueurEnteteSon <= n && std::memcmp(lu + i, EnteteSon, LongueurEnteteSon) == 0) {
                i += OctetsSautesEntete;
                continue;
            }
            Acquisition.TamponSon.Ajoute(Acquisition.LongueurSon, lu + i, 1, TailleTamponSon);
            ++i;
        }
    }
    avanceCompteur();
}

std::unique_ptr<TH_RecupAudio> CreeThreadAudio(TH_RecupVideo& acquisition)
{
    const bool voulu = acquisition.AudioLocal || (acquisition.AudioActif && !acquisition.CheminCgiAudio.vue().empty());
    if (acquisition.VarianteFlux != 1 || !voulu)
        return nullptr;
    return std::make_unique<TH_RecupAudio>(acquisition, EntreeSonProgramme());
}
