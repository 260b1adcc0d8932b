/*
 * Copies a recorder's file, block by block, into a memory store that a reader empties from the
 * front. Execute wakes about once a second and, when the start byte is set, calls Recupere, which
 * connects, sends one request per block and lets LitBloc pass the reply on to Stocke.
 * LanceRecuperation, ArreteRecuperation and Preleve change the same fields under the pane lock, so
 * the thread rereads the start byte and the count between steps.
 */
#include "viewer/recordings/th_recup_magneto_adsl.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/tcp_io.h"
#include "platform/texte_formate.h"
#include "viewer/panes/table_voies.h"
#include "libs/recordings/genres_transfert.h"
#include "viewer/base/enregistreur/reception_transfert.h"
#include "libs/recordings/requetes_lecture_lente.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/base/trace_visu.h"

namespace {
constexpr int NombreVoiesRecup = 16;
constexpr int64_t DelaiFluxRecupMs = 2000;
constexpr int64_t TourRepos = 1010;
constexpr int64_t TranchesAttenteRecupMs = 10;
constexpr int AttenteDonneesRecupMs = 50;

std::unique_ptr<uint8_t[]> AlloueRecup(int64_t n) { return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[n]); }
} // namespace

ThRecupMagnetoADSL::ThRecupMagnetoADSL(bool createSuspended, int voie, zr8::Clock& horloge)
    : Voie(voie), horloge_(horloge), Stock(AlloueRecup(TailleStock))
{
    Demarre(createSuspended, "ThRecupMagnetoADSL");
}

// Stopping belongs in this body: the buffers that Execute works on are destroyed once it returns.
ThRecupMagnetoADSL::~ThRecupMagnetoADSL() { Arrete(); }

void ThRecupMagnetoADSL::LanceRecuperation(const std::string& chemin, int32_t premierBloc)
{
    // Path, block and start byte change under one lock, so Recupere, which reads path and block
    // once at its start, cannot pair a new path with an old block.
    GardeSectionUnitaire garde(Voie);
    Chemin = chemin.substr(0, LargeurCheminRequete);
    PremierBloc = premierBloc;
    Demarrage_ = 1;
}

void ThRecupMagnetoADSL::ArreteRecuperation()
{
    GardeSectionUnitaire garde(Voie);
    Demarrage_ = 0;
}

bool ThRecupMagnetoADSL::Demarrage() const
{
    GardeSectionUnitaire garde(Voie);
    return Demarrage_ != 0;
}

int64_t ThRecupMagnetoADSL::OctetsStockes() const
{
    GardeSectionUnitaire garde(Voie);
    return Stockes;
}

int64_t ThRecupMagnetoADSL::Preleve(uint8_t* sortie, int64_t n)
{
    GardeSectionUnitaire garde(Voie);
    // A negative n takes nothing, a large one all that is held. With 10 bytes stored and n = 4, 4
    // go out and 6 move to the front; source and target can overlap, hence memmove.
    const int64_t pris = std::clamp<int64_t>(n, 0, Stockes);
    std::memcpy(sortie, Stock.get(), std::size_t(pris));
    std::memmove(Stock.get(), Stock.get() + pris, std::size_t(Stockes - pris));
    Stockes -= pris;
    return pris;
}

void ThRecupMagnetoADSL::Execute()
{
    // The range test must precede the loop, because Continue and Recupere index TableVoies with
    // Voie unchecked.
    if (!Attends(500) || Voie < 0 || Voie >= NombreVoiesRecup || !Stock)
        return;
    TamponLecture = AlloueRecup(TailleLecture);
    if (!TamponLecture)
        return;
    while (Attends(TourRepos)) {
        if (Lecteur().ModeLive.load() != 0 && Lecteur().LiaisonLente.load() == 0) {
            Attends(50);
            continue;
        }
        if (Demarrage())
            Recupere();
    }
}

// One fetch, from the first block to the file's end, a failed block or the pane's stop.
void ThRecupMagnetoADSL::Recupere()
{
    std::string chemin, adresse;
    int32_t bloc = 0;
    int32_t port = 0;
    {
        // Copying the request and the address here lets connecting and sending run without the
        // pane lock.
        GardeSectionUnitaire garde(Voie);
        Stockes = 0;
        bloc = PremierBloc;
        chemin = Chemin;
        const FicheVoie& f = TableVoies[static_cast<std::size_t>(Voie)];
        adresse = f.AdresseEnregistreur;
        port = f.PortEnregistreur;
    }
    if (!Continue())
        return; // the pane does not play: nothing is fetched for it
    zr8::TcpClient socket;
    std::string erreur;
    // The port is checked before the cast to 16 bits, which would turn 65537 into 1. A refused
    // connection leaves the start byte set, so Execute tries again after its next rest.
    if (port <= 0 || port > 65535 || !socket.connect(adresse, uint16_t(port), DelaiFluxRecupMs, &erreur)) {
        Trace("Connexion impossible : " + adresse + " " + erreur);
        return;
    }
    while (!Stop() && Continue()) {
        // With 5,999,999 bytes stored the sum is 7,499,999 and the block is asked; with 6,000,000
        // the request waits until Preleve has made room.
        if (OctetsStockes() + TailleLecture > SeuilDemande) {
            Attends(10);
            continue;
        }
        const std::string requete = RequeteBloc(chemin, bloc);
        const bool envoyee = zr8::sendAll(socket, requete.data(), requete.size(), DelaiFluxRecupMs);
        const Bloc fin = envoyee ? LitBloc(socket) : Bloc::Echec;
        if (fin == Bloc::Arret)
            return;
        if (fin != Bloc::Complet) {
            Trace(fin == Bloc::Dernier ? zr8::formatText("Fin du fichier au bloc %d", bloc)
                                         : zr8::formatText("Echec du bloc %d", bloc));
            // Without this, Execute would fetch the same file again from PremierBloc after its
            // next rest.
            ArreteRecuperation();
            return;
        }
        ++bloc;
    }
}

// The reply to one block request; the marker is found also across two reads.
ThRecupMagnetoADSL::Bloc ThRecupMagnetoADSL::LitBloc(zr8::TcpClient& socket)
{
    ReceptionTransfert reception(TransfertVideo, 0);
    int64_t recus = 0;
    int silences = 0;
    for (;;) {
        horloge_.sleepMs(1);
        if (Stop() || !Continue())
            return Bloc::Arret;
        // One read can bring 1,500,000 bytes, so from 28,500,000 stored on, nothing is read until
        // Preleve frees space.
        if (OctetsStockes() + TailleLecture >= TailleStock) {
            Attends(100);
            continue;
        }
        const int pret = zr8::waitReadable(socket, AttenteDonneesRecupMs);
        if (pret < 0)
            return Bloc::Echec;
        if (pret == 0) {
            // Received bytes reset the counter, so only silences in a row count: the eleventh wait
            // of 50 ms fails the block.
            if (++silences > SilencesMax)
                return Bloc::Echec;
            continue;
        }
        const long n = zr8::receiveSome(socket, TamponLecture.get(), std::size_t(TailleLecture));
        if (n == 0)
            return Bloc::Echec; // closed: no further block can come
        if (n < 0)
            continue;
        silences = 0;
        recus += n;
        std::string donnees;
        reception.Recoit({reinterpret_cast<const char*>(TamponLecture.get()), std::size_t(n)}, donnees);
        if (!Stocke(donnees))
            return Bloc::Echec;
        if (reception.Finie())
            return Bloc::Dernier;
        if (recus >= TailleLecture) {
            // The marker may follow the last block's bytes in a read of its own.
            Attends(500);
            if (zr8::waitReadable(socket, 0) == 1) {
                const long suite = zr8::receiveSome(socket, TamponLecture.get(), std::size_t(TailleLecture));
                if (suite > 0)
                    reception.Recoit({reinterpret_cast<const char*>(TamponLecture.get()), std::size_t(suite)}, donnees);
            }
            const bool dernier = reception.Finie();
            // The bytes stored above may still be in donnees; they must not reach Stocke a second
            // time.
            donnees.clear();
            reception.Termine(donnees);
            if (!Stocke(donnees))
                return Bloc::Echec;
            return dernier ? Bloc::Dernier : Bloc::Complet;
        }
    }
}

// Appends to the store under the pane lock; false when it would overflow.
bool ThRecupMagnetoADSL::Stocke(std::string_view octets)
{
    GardeSectionUnitaire garde(Voie);
    // All or nothing: a piece that does not fit leaves the store and its count untouched, and
    // LitBloc reports a failed block.
    if (Stockes + int64_t(octets.size()) > TailleStock)
        return false;
    std::memcpy(Stock.get() + Stockes, octets.data(), octets.size());
    Stockes += int64_t(octets.size());
    return true;
}

bool ThRecupMagnetoADSL::Continue() const
{
    GardeSectionUnitaire garde(Voie);
    return Demarrage_ != 0 && TableVoies[static_cast<std::size_t>(Voie)].LectureActive != 0;
}

bool ThRecupMagnetoADSL::Attends(int64_t ms)
{
    // Slices of at most 10 ms bound the delay before a stop is noticed: 25 ms becomes 10, 10 and
    // 5.
    for (; ms > 0; ms -= TranchesAttenteRecupMs) {
        if (Stop())
            return false;
        horloge_.sleepMs(std::min(ms, TranchesAttenteRecupMs));
    }
    return !Stop();
}

bool ThRecupMagnetoADSL::Stop() const { return Terminated() || FinApplication.load() != 0; }

void ThRecupMagnetoADSL::Trace(const std::string& texte) const
{
    EcritLogHorloge(texte, Voie, UniteTrace, horloge_.nowMs());
}
