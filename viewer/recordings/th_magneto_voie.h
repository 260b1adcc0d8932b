#pragma once
// The playback channel of pane 0 to 15. While the pane plays it follows the shared playback
// position: it opens the pane camera's minute file of the current minute (in place or fetched
// from the recorder), finds the first key picture, decodes the pictures on the pane's playback
// decoder instance (pane + 17) and hands them to the pane's overlay through the pane's picture
// hand-off, or hands them compressed to the pane's video panel, paced by the file's picture
// count, its duration and the speed. At the end of its minute it raises MinuteTerminee and waits until the
// minute advance clears it, so that all panes open the next minute together. Paused, it steps one
// picture forward or back on request, back as far as the first picture of its pass.
//
// Pane locks are held only for copies; no wait, decode or call to the main thread under one.
// Every wait comes from the injected clock and ends early on the stop bytes.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "viewer/panes/tampons_remise.h"
#include "viewer/panes/thread_visu.h"
#include "viewer/recordings/canal/cadence_magneto.h"
#include "viewer/recordings/canal/decodeur_magneto.h"
#include "viewer/recordings/echantillon_analyse.h"
#include "libs/recordings/fichier_minute.h"
#include "viewer/recordings/canal/source_minute_magneto.h"
#include "viewer/recordings/canal/sorties_magneto.h"

// What the channel takes from the rest of the viewer; every field has the viewer's own default.
struct OutilsMagneto {
    SortiesImagesMagneto Sorties = SortiesImagesMagneto::Defaut();
    FenetresMagneto Fenetres = FenetresMagneto::Defaut();
    ProtectionMagneto Protection = ProtectionMagneto::Defaut();
    ReglagesTransfert Transfert;
    std::function<void(int voie)> AfficheLogo;        // the pane back on its logo (main thread)
    std::function<bool()> GraphesDirectXCrees;        // the panels' graphs were built
    std::function<int32_t(int voie)> ModeGraphe;      // the graph mode of the pane's panel, -1 none
    std::function<int32_t()> CodeMosaique;            // 5: the one-pane mosaic
    std::function<void(int voie)> ArreteRecuperation; // clears the start flag of the block prefetch

    static OutilsMagneto Defaut();
};

class ThMagnetoVoie : public ThreadVisu {
public:
    static constexpr int32_t TailleReserve = 1000000;
    static constexpr int32_t TailleDX = 1048576;
    static constexpr int32_t TailleImageVoie = TamponsRemise::TailleTampon;
    static constexpr int64_t LectureMax = 240000000;
    static constexpr std::string_view UniteTrace = "Magneto";

    ThMagnetoVoie(bool createSuspended, int voie, zr8::Clock& horloge = zr8::clock(),
                  OutilsMagneto outils = OutilsMagneto::Defaut());
    ~ThMagnetoVoie() override;
    const int Voie;

    // Read by tests and the maintenance window.
    std::atomic<bool> DecodeurPris{false};
    std::atomic<int32_t> LongueurReserve{0};
    // The number in its pass of the last picture handed to the overlay or the panel (from 1), set
    // under the pane's lock (with the hand-over on the picture route).
    std::atomic<uint32_t> NumeroImageRemise{0};

protected:
    void Execute() override;

private:
    enum class Issue { Rejoue, Finie, ArretTour, FinThread };
    enum class Saut { Aucun, Saute, Fin }; // decode the picture, gone to a key picture, no key left
    struct Passe;

    bool BoucleGardee();
    bool Boucle();
    void Deconnecte(bool logo);
    void Logo();
    bool NonLecture();
    void LibereDecodeur(bool attente);
    bool PrendDecodeur();
    void Tour(bool unique);
    Issue PasseMinute(bool unique);
    Issue LitMinute(Passe& passe);
    bool LitCorps(Passe& passe, int64_t n);
    void ConnectePanneau();
    void Synchronise(Passe& passe, bool debutMinute);
    Issue BoucleImages(Passe& passe);
    void VideDecodeur(Passe& passe);
    bool Pause(Passe& passe);
    void NoteAncre(Passe& passe);
    bool RecalePrecedente(Passe& passe);
    bool Recale(Passe& passe, uint32_t cible);
    bool ImagesPasseesSansVue(const Passe& passe) const;
    void Ancre(Passe& passe);
    Saut ImagesCles(Passe& passe);
    bool FinAHeure(Passe& passe);
    uint32_t NumeroImage(const Passe& passe) const;
    int64_t Echeance(const Passe& passe, uint32_t n) const;
    int Decode(Passe& passe, int32_t* consomme, bool* image, uint8_t* cle);
    int DecodeImage(Passe& passe, int32_t* consomme, bool* image, uint8_t* cle);
    void SortCle(DecodeurMagneto::Resultat& r, uint8_t* image);
    void CibleImage(Passe& passe);
    int DecodePanneau(Passe& passe, int32_t* consomme);
    void VitesseCourante(Passe& passe);
    bool ApresImage(Passe& passe, int32_t consomme, bool cle);
    void Remet(Passe& passe);
    static double AvancementImages(const Passe& passe, uint32_t numero);
    void ChoisitAffichage(Passe& passe);
    int64_t Cadence(const Passe& passe) const;
    bool ApresEchec(Passe& passe);
    void FinMinute(Passe& passe);
    void MinuteManquee(const std::string& trace);
    bool RouteImage(int32_t codec) const;
    OrigineImage OrigineDecodeur(int32_t codec) const;
    bool Lie();
    bool Attends(int64_t ms);
    bool Stop() const;
    bool LectureActive() const;
    bool EnPause() const;
    bool TourInterrompu(const Passe& passe) const;
    bool AttendsTour(const Passe& passe, int64_t ms, bool pause);
    void AttendsReprise();
    Issue Interrompt(Passe& passe);
    void Trace(const std::string& texte) const;
    void Etape(int32_t etape);

    zr8::Clock& horloge_;
    OutilsMagneto outils_;
    SourceMinuteMagneto source_;
    DecodeurMagneto decodeur_;
    AffichageMagneto affichage_;
    EchantillonAnalyse analyse_; // pane 0's motion re-analysis samples
    std::unique_ptr<uint8_t[]> TamponReserve;
    std::unique_ptr<uint8_t[]> TamponLecture;
    std::unique_ptr<uint8_t[]> TamponDX;
    std::unique_ptr<uint8_t[]> ImagePropre; // the decode target when no hand-off buffer is free
    std::string DernierChemin = "bidon___bidon";
    std::string CheminLogo; // the missing minute whose logo is shown
    bool Synchronise_ = false; // a key picture was found; kept across the minutes of a turn
    bool ConnecteDX = false;
    bool RemiseAllouee = false; // this turn allocated the pane's hand-off buffers
    uint32_t DepartVu = 0;      // the playback start the last pass began after
    bool EnteteRequise = false; // the decoder taken has decoded no picture yet
    double VitesseInstantane = 1.0;
    PauseLecture pause_;
};
