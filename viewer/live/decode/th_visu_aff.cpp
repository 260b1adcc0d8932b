/*
 * Turns the pictures handed over for one pane into paint calls on the main thread and keeps the
 * pane's title bar current. Execute waits for a wake or a deadline; Cycle converts the time waited
 * into periods, chooses between title refresh and drawing, and returns the longest next wait.
 * Painting and title changes go through Synchronize, asked for outside the pane lock. FluxImage
 * carries the converted picture from this thread to the main thread.
 */
#include "viewer/live/decode/th_visu_aff.h"

#include <algorithm>
#include <exception>

#include "platform/texte_formate.h"
#include "viewer/panes/afficheur_voies.h"
#include "viewer/panes/analyse_magneto.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/horloge_marques.h"
#include "viewer/panes/peinture_voie.h"
#include "viewer/panes/regles_mjpeg.h"
#include "viewer/panes/table_voies.h"
#include "viewer/live/decode/th_transport_client.h"
#include "viewer/live/decode/transports_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/etape_thread.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

Th_VisuAff::Th_VisuAff(bool createSuspended, int voie, zr8::Clock& horloge) : NumeroVoie(voie), horloge_(horloge)
{
    Etape(1);
    Demarre(createSuspended, "Th_VisuAff");
}

Th_VisuAff::~Th_VisuAff()
{
    // Stopped here, while FluxImage, debit_ and the counters that Execute uses still exist: the
    // base class destructor runs only after they are gone.
    Arrete();
    Etape(99);
}

void Th_VisuAff::Execute()
{
    if (Visu().Mots.SansAffichage)
        return;
    horloge_.sleepMs(AttenteDemarrageMs);
    Cycles = 0;
    int64_t attente = PeriodeCycleMs;
    while (!ArretDemande()) {
        const int64_t debut = horloge_.nowMs();
        WaitWake(horloge_, attente, PeriodeCycleMs);
        if (NumeroVoie < 0 || ArretDemande())
            return;
        attente = Cycle(horloge_.nowMs() - debut);
    }
}

void Th_VisuAff::Cycle() { Cycle(PeriodeCycleMs); }

int64_t Th_VisuAff::Cycle(int64_t ecouleMs)
{
    // A cycle counts as one 10 ms period, as when every cycle waited 10 ms; a longer wait counts
    // the periods it lasted, so that the title bar keeps its pace without a picture.
    const int64_t attendu = reliquatMs_ + std::max<int64_t>(ecouleMs, 0);
    // With 5 ms carried over and a 37 ms wait, attendu is 42: four periods are counted and 2 ms
    // carried on. A wake after 3 ms would make 8, which counts as one period and carries nothing.
    const int32_t avant = Cycles;
    Cycles += static_cast<int32_t>(std::max<int64_t>(1, attendu / PeriodeCycleMs));
    reliquatMs_ = attendu >= PeriodeCycleMs ? attendu % PeriodeCycleMs : 0;
    // True when the count passed a multiple of ten, even by a jump: from 8 to 12 the quotient goes
    // from 0 to 1, where a remainder test would miss it.
    const bool dixieme = Cycles / CyclesEtat != avant / CyclesEtat;
    // At Cycles 4 with 2 ms carried over, six periods less 2 ms leave 58 ms. The carry is at most
    // 9 ms, so the result stays between 1 and 100.
    const int64_t prochainEtat = (CyclesEtat - Cycles % CyclesEtat) * PeriodeCycleMs - reliquatMs_;
    int32_t codec = 0;
    bool fluxJpeg = false, active = false;
    {
        GardeSectionUnitaire garde(NumeroVoie);
        const FicheVoie& f = TableVoies[NumeroVoie];
        codec = f.CodecDirect;
        fluxJpeg = f.FluxJpeg != 0;
        active = f.VoieActive != 0;
    }
    if (VoiePanneauDirectX(codec, fluxJpeg)) {
        Etape(2);
        if (dixieme)
            EtatSiLie(!active);
        return prochainEtat;
    }
    CodecVoie = codec;
    Etape(3);
    if (NumeroVoie >= NombreVoiesMosaique.load())
        return prochainEtat;
    Etape(4);
    try {
        // This pause falls outside the wait measured by Execute, so its 200 ms are not counted in
        // Cycles; the refresh is therefore asked on each pass and not on dixieme.
        if (active && CodecVoie == 1) {
            EtatSiLie(false);
            horloge_.sleepMs(PauseMjpegMs);
            return PeriodeCycleMs;
        }
        if (dixieme)
            EtatSiLie(false);
        Dessin();
    } catch (const std::exception&) {
        Etape(5);
    }
    return prochainEtat;
}

// Binds and refreshes the title bar on the main thread.
void Th_VisuAff::EtatSiLie(bool titreSeulement)
{
    if (LieControlesVoie(false) == 0)
        Synchronize([this, titreSeulement] { MiseAJourEtat(titreSeulement); });
}

int Th_VisuAff::LieControlesVoie(bool prendSuivante)
{
    if (FenetrePrete.load() == 0 || NumeroVoie < 0 || NumeroVoie >= NombreVoies)
        return -1;
    FicheVoie& fiche = TableVoies[NumeroVoie];
    const bool suivante =
        (prendSuivante ? fiche.ImageSuivanteRecherche.exchange(0) : fiche.ImageSuivanteRecherche.load()) != 0;
    const bool toutes = fiche.ImagesAnalyseRecherche.load() != 0;
    // During a re-analysis only the picture goes to the search dialog; the title bar keeps its
    // binding.
    LieRecherche = (suivante || toutes) && EtatAnalyse().RechercheDetectionVisible.load() != 0
        && Lecteur().ModeLive.load() == 0;
    if (LieRecherche)
        return 0;
    int emplacement = -1;
    {
        GardeSectionUnitaire garde(NumeroVoie);
        emplacement = TableVoies[NumeroVoie].EmplacementAffichage;
    }
    if (!AffichageLie(emplacement))
        return -1;
    EmplacementLie = emplacement;
    return 0;
}

// The drawing branch: the new BMP, if any, is checked, turned into the shown picture and painted.
void Th_VisuAff::Dessin()
{
    // Held, the picture is not written by the decode thread until released.
    const TamponsRemise::ImageRemise remise = TableVoies[NumeroVoie].Remise.Tient();
    if (remise.Octets == nullptr)
        return;
    const uint8_t* bmp = remise.Octets;
    const int32_t taille = remise.Taille;
    bool montrer = false;
    {
        GardeSectionUnitaire garde(NumeroVoie);
        FicheVoie& f = TableVoies[NumeroVoie];
        f.ImageAffichee = 1;
        montrer = f.VoieActive != 0 || f.LectureActive != 0 || f.RedessinComparaison != 0;
        // Cleared under the same lock that read it, so that one request lets a single picture
        // through when VoieActive and LectureActive are both 0.
        if (montrer)
            f.RedessinComparaison = 0;
    }
    if (!montrer || LieControlesVoie() != 0) {
        Libere();
        return;
    }
    if (LieRecherche) {
        RemetImageRecherche(ImageDepuisRemise(bmp, taille, QSize()).Montree);
        Libere();
        return;
    }
    // From the threshold on, every other picture is dropped: the first brings CompteurSaut to 1
    // and goes on, the second brings it to 2, resets it and is skipped. Below the threshold the
    // counter does not move, as the left test fails first.
    if (NombreVoiesMosaique.load() >= SeuilSautVisu(Live().FluiditeMjpeg.load()) && ++CompteurSaut > 1) {
        CompteurSaut = 0;
        Libere();
        return;
    }
    FluxImage = ImageDepuisRemise(bmp, taille, TailleEmplacement(EmplacementLie));
    FluxImage.Origine = remise.Origine;
    if (!FluxImage.Valide()) {
        Libere();
        return;
    }
    // The main thread reads FluxImage here and this thread resets it below, which relies on
    // Synchronize returning only once DessineVoie is done.
    Synchronize([this] { DessineVoie(); });
    ++Dessinees;
    {
        GardeSectionUnitaire garde(NumeroVoie);
        TableVoies[NumeroVoie].CameraEnDefaut = 0;
    }
    // Released before the two pauses, so that the decode thread can write the next picture during
    // these 40 ms.
    Libere();
    horloge_.sleepMs(PauseDessinMs);
    FluxImage = {};
    horloge_.sleepMs(PauseDessinMs);
}

void Th_VisuAff::Libere() { TableVoies[NumeroVoie].Remise.Relache(); }

void Th_VisuAff::DessineVoie()
{
    PeintVoie(NumeroVoie, FluxImage);
}

void Th_VisuAff::MiseAJourEtat(bool titreSeulement)
{
    AfficheurVoies* afficheur = AfficheurInstalle();
    // A nonzero result means the lock was not obtained: this refresh is skipped and a later one
    // tries again. Once obtained, the lock is given back by hand on both ways out below.
    if (afficheur == nullptr || EntreSectionCritiqueUnitaire(NumeroVoie) != 0)
        return;
    FicheVoie& f = TableVoies[NumeroVoie];
    const int emplacement = f.EmplacementAffichage;
    if (emplacement < 0 || emplacement >= NombreEmplacements) {
        QuitteSectionCritiqueUnitaire(NumeroVoie);
        CompteurTitre = 0;
        return;
    }
    const int32_t t = static_cast<int32_t>(horloge_.nowMs() / 1000);
    TH_TransportClient* transport = TransportVoie(NumeroVoie);
    std::string legende;
    if (Lecteur().ModeLive.load() != 0 && transport != nullptr && f.NomCamera[0] != 0) {
        // The count starts again every caption, so that it never wraps while the stream runs.
        const bool due = ++CompteurTitre >= CyclesEtat;
        if (due)
            CompteurTitre = 0;
        // An unprimed debit_ is read without waiting for the tenth refresh, so that the caption
        // has an earlier reading to measure from; the text itself is made only when due.
        if (due || !debit_.Amorce())
            if (const auto kos = debit_.Lit(transport, transport->OctetsRecus.load(), horloge_.nowMs()); kos && due)
                legende = zr8::formatText("%.20s (%d KB/s)", f.NomCamera, *kos);
    } else {
        CompteurTitre = 0;
        debit_.Oublie();
    }
    EtatTitreVoie etat;
    etat.Zoom = f.ZoomActif != 0;
    etat.TitreSeulement = titreSeulement;
    etat.Surcharge = Lecteur().Enregistreur.MasqueSurchargeCpu() == 0 && f.CleCamera > 0 &&
                     t - f.DernierDelestage <= 0 && f.DernierDelestage >= 1;
    etat.Enregistre = (f.EnregistrementEnCours != 0 || f.EnregistrementLance != 0) && f.EnregistrementCoupe == 0;
    etat.Ptz = f.PtzAutorise != 0;
    etat.Donnees = f.LiensCaisses.NombreCaisses > 0 || f.LiensAcces.NombreAcces > 0 || f.CodeCaisseOmc > 0 ||
                   f.MesuresLiees > 0 || f.RecoFacesLiees > 0 || f.LecturePlaques != 0;
    bool liste = false;
    if (!titreSeulement)
        ExpireMarques(f, liste);
    // The display calls below work on etat and legende, filled under the lock, so that none of
    // them runs while it is held.
    QuitteSectionCritiqueUnitaire(NumeroVoie);
    if (!legende.empty())
        afficheur->Legende(emplacement, legende);
    afficheur->EtatTitre(emplacement, etat);
    if (liste && FenetrePrete.load() != 0)
        afficheur->RafraichitListeAlarmes();
}

// The marks of motion, alarm, objects and zones fade 5 s after their time (both on the marks'
// clock, that of the alarm hook and the playback re-analysis); liste is raised
// when one went (the alarm list is then rebuilt once).
void Th_VisuAff::ExpireMarques(FicheVoie& f, bool& liste)
{
    const int32_t t = SecondesMarques(horloge_);
    // The comparison is strict: with DureeMarque at 5, a mark of second 100 is still there at 105
    // and goes at 106. The caller holds the pane lock for these fields.
    if (f.MarqueMouvement > 0 && t - f.HeureMouvement > DureeMarque) {
        f.MarqueMouvement = 0;
        liste = true;
    }
    // Uses the same time as the motion mark, but AlarmeMaintenue keeps the alarm mark past it.
    if (f.MarqueAlarme != 0 && f.AlarmeMaintenue == 0 && t - f.HeureMouvement > DureeMarque) {
        f.MarqueAlarme = 0;
        liste = true;
    }
    if (f.NombrePointsObjet > 0 && t - f.HeureObjet > DureeMarque) {
        f.NombrePointsObjet = 0;
        liste = true;
    }
    if (f.MarqueZone > 0 && t - f.HeureZone > DureeMarque) {
        f.MarqueZone = 0;
        liste = true;
    }
}

void Th_VisuAff::Etape(int32_t etape) { EcritEtape(EtapeThread.Affichage, NumeroVoie, etape); }
