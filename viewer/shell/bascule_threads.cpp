/*
 * Switches the main window between two sets of worker threads, one for live and one for playback,
 * stopping the set of the other mode before creating its own. BasculeThreads drives this: it
 * withdraws the published live threads, lets ArreteJeu signal and join the old set, then fills the
 * vector of the new one through Ajoute. Threads that miss the stop delay move to restants_, still
 * owned, so the new set starts without waiting for them any longer. The two flags tell which set
 * exists, so a repeated call for the same mode creates nothing.
 */
#include "viewer/shell/bascule_threads.h"

#include <algorithm>
#include <cstdio>

#include "platform/clock.h"
#include "viewer/panes/table_voies.h"
#include "viewer/live/decode/th_decode_client.h"
#include "viewer/recordings/th_magneto_son.h"
#include "viewer/live/son/th_transp_client_son.h"
#include "viewer/live/decode/th_transport_client.h"
#include "viewer/live/decode/transports_voies.h"
#include "viewer/recordings/comparaison/th_comparer.h"
#include "viewer/recordings/th_magneto_adsl_reduit.h"
#include "viewer/recordings/th_magneto_voie.h"
#include "viewer/recordings/th_recup_magneto_adsl.h"
#include "viewer/shell/lecture/th_magneto_axc.h"
#include "viewer/shell/lecture/th_magneto_caisse.h"
#include "viewer/shell/lecture/th_magneto_caisse_omc.h"
#include "viewer/shell/lecture/th_magneto_mesures.h"
#include "viewer/base/etape_thread.h"
#include "viewer/base/trace_visu.h"

namespace {

constexpr int NombreVoiesSon = 16;
constexpr int NombreLecteursComparaison = 2;

// Created suspended so that the system shows the thread under its class's name, then started.
template <class Thread> Thread* Ajoute(JeuThreads& jeu, const char* nom, int numero)
{
    auto thread = std::make_unique<Thread>(true, numero);
    // The raw pointer is taken before the move, since `thread` is null once the vector owns the
    // object.
    Thread* cree = thread.get();
    cree->SetName(nom);
    cree->Start();
    jeu.push_back(std::move(thread));
    return cree;
}

// The maintenance slots that the threads of each set write: once every thread of the set has
// ended, its panes show 0 as for threads that do not exist (the display and sound playback
// threads run all along).
void EffaceEtapesLive()
{
    for (RangEtapes* rang : {&EtapeThread.Transport, &EtapeThread.Decodage, &CompteurThread.Transport,
                             &CompteurThread.Decodage, &CompteurThread.TransportSon})
        Efface(*rang);
}

void EffaceEtapesMagneto() { Efface(EtapeThread.Lecture); }

} // namespace

JeuxThreads::JeuxThreads(OptionsBascule options) : options_(options) {}

// The live threads of the panes withdrawn before they stop.
void JeuxThreads::RetireVoies()
{
    // Null replaces both published pointers, because ArreteJeu deletes the threads it joins and a
    // lookup by pane must not return one of them.
    for (int voie = 0; voie < NombreVoies; ++voie) {
        PublieTransportVoie(voie, nullptr);
        PublieDecodeVoie(voie, nullptr);
    }
}

JeuxThreads::~JeuxThreads()
{
    // The stop bytes are raised in all three vectors before any of them is destroyed, so the
    // threads wind down together rather than one after another.
    for (Jeu* jeu : {&live_, &magneto_, &restants_})
        for (auto& thread : *jeu)
            thread->Terminate();
    for (int voie = 0; voie < NombreVoies; ++voie)
        RetireVoies();
}

void JeuxThreads::ArreteMagneto()
{
    if (!ThreadsMagnetoActifs)
        return;
    ThreadsMagnetoActifs = 0;
    Arrete(magneto_, EffaceEtapesMagneto);
    // Emptied only after Arrete: a playback thread still at work could hand over another picture
    // behind the clearing.
    for (int voie = 0; voie < NombreVoies; ++voie)
        TableVoies[static_cast<std::size_t>(voie)].Remise.Efface();
}

void JeuxThreads::BasculeThreads(bool live, const FamillesDonnees& familles)
{
    if (live) {
        ArreteMagneto();
        if (!ThreadsLiveActifs) {
            ThreadsLiveActifs = 1;
            CreeLive();
        }
        return;
    }
    if (ThreadsLiveActifs) {
        ThreadsLiveActifs = 0;
        RetireVoies();
        Arrete(live_, EffaceEtapesLive);
    }
    if (!ThreadsMagnetoActifs) {
        CreeMagneto(familles);
        ThreadsMagnetoActifs = 1;
    }
}

JeuThreads ArreteJeu(JeuThreads& jeu, const OptionsBascule& options)
{
    for (auto& thread : jeu)
        thread->Terminate();
    zr8::clock().sleepMs(options.AttenteArretMs);
    // The limit is taken after the pause and shared by the set: with the defaults the call waits
    // about 100 + 2000 ms at most, not 2000 ms per thread.
    const int64_t limite = zr8::clock().nowMs() + options.DelaiArretMs;
    JeuThreads restants;
    for (auto& thread : jeu) {
        // If the first thread takes 1500 of the 2000 ms, the second has 500 left. Past the limit
        // the wait is held at 0 instead of going negative, and the remaining threads are still
        // tested one by one.
        if (thread->WaitFor(std::max<int64_t>(limite - zr8::clock().nowMs(), 0))) {
            thread.reset();
            continue;
        }
        char ligne[120];
        // The name is cut at 60 characters, which with the 33 of fixed text fits the 120 bytes.
        std::snprintf(ligne, sizeof ligne, "BasculeThreads : %.60s ne s'arrete pas", thread->Name().c_str());
        EcritLog(ligne, 0);
        restants.push_back(std::move(thread));
    }
    jeu.clear();
    return restants;
}

JeuThreads ArreteJeuEtEfface(JeuThreads& jeu, const OptionsBascule& options, void (*efface)())
{
    JeuThreads restants = ArreteJeu(jeu, options);
    if (restants.empty())
        efface();
    return restants;
}

void JeuxThreads::Arrete(Jeu& jeu, void (*efface)())
{
    for (auto& thread : ArreteJeuEtEfface(jeu, options_, efface))
        restants_.push_back(std::move(thread));
}

void JeuxThreads::CreeLive()
{
    for (int voie = 0; voie < NombreVoies; ++voie) {
        // A pane's transport thread is published before its decode thread is created, as the
        // decode thread finds it by pane.
        PublieTransportVoie(voie, Ajoute<TH_TransportClient>(live_, "TH_TransportClient", voie));
        PublieDecodeVoie(voie, Ajoute<TH_DecodeClient>(live_, "TH_DecodeClient", voie));
    }
    for (int voie = 0; voie < NombreVoiesSon; ++voie)
        Ajoute<TH_TranspClientSon>(live_, "TH_TranspClientSon", voie);
}

void JeuxThreads::CreeMagneto(const FamillesDonnees& familles)
{
    for (int voie = 0; voie < NombreVoiesSon; ++voie) {
        // Both flags lead to the same class, so having the two together still gives one such
        // thread per pane.
        if (familles.CaissesPresentes || familles.CaissesGenre2)
            Ajoute<ThMagnetoCaisse>(magneto_, "ThMagnetoCaisse", voie);
        if (familles.CaissesOMCPresentes)
            Ajoute<ThMagnetoCaisseOMC>(magneto_, "ThMagnetoCaisseOMC", voie);
        if (familles.ClaviersPresents)
            Ajoute<ThMagnetoAXC>(magneto_, "ThMagnetoAXC", voie);
        if (familles.MesuresPresentes)
            Ajoute<ThMagnetoMesures>(magneto_, "ThMagnetoMesures", voie);
        // These four do not depend on the families: with none present the set holds 16 x 4 + 2 =
        // 66 threads.
        Ajoute<ThMagnetoVoie>(magneto_, "ThMagnetoVoie", voie);
        Ajoute<TH_MagnetoADSLReduit>(magneto_, "TH_MagnetoADSLReduit", voie);
        Ajoute<ThRecupMagnetoADSL>(magneto_, "ThRecupMagnetoADSL", voie);
        Ajoute<ThMagnetoSon>(magneto_, "ThMagnetoSon", voie);
    }
    for (int lecteur = 0; lecteur < NombreLecteursComparaison; ++lecteur)
        Ajoute<Th_Comparer>(magneto_, "Th_Comparer", lecteur);
}

std::vector<zr8::WorkerThread*> JeuxThreads::Threads() const
{
    // The pointers are borrowed: the next switch may delete the threads behind them.
    std::vector<zr8::WorkerThread*> threads;
    for (const Jeu* jeu : {&live_, &magneto_, &restants_})
        for (const auto& thread : *jeu)
            threads.push_back(thread.get());
    return threads;
}
