#pragma once
// The preview display thread of the settings window: every 10 or 40 ms it has PeintApercu run
// on the main thread. PeintApercu takes over the pictures the preview analysis left pending
// (copied whole under the camera lock) and hands them to the window's drawing, which the
// settings window installs; with none installed a paint still takes the pictures over.
#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/thread.h"
#include "zozivezo/analysis/resultats_apercu.h"

// The pictures one paint took over: complete in-memory BMP pictures, owned by the paint.
struct ImagesApercu {
    bool DirecteNouvelle = false;
    bool RetourNouvelle = false;
    std::vector<uint8_t> Directe; // the live picture
    std::vector<uint8_t> Retour;  // the detection picture
    int32_t Hauteur = 0;          // size of the live picture
    int32_t Largeur = 0;
    // The analysis results, copied with the pictures; the drawing writes back the held
    // counting boxes it changed.
    ResultatsApercu Resultats;
    // The counting run last shown, in and out of the drawing.
    int32_t DernierComptageAffiche = 0;
};

// The window's side of the paint (main thread only).
class DessinApercu {
public:
    virtual ~DessinApercu() = default;
    // The circulation page is open: the paint follows every analysed picture. Asked by the
    // paint; the thread paces itself on the last answer.
    virtual bool CirculationOuverte() = 0;
    // No camera connected: the camera page's rate text is emptied.
    virtual void SansAffichage() = 0;
    // The camera was pinged and did not answer.
    virtual void SansReponse() = 0;
    // The status screens: the acquisition is idle / no picture for a while or in fault.
    virtual void Efface() = 0;
    virtual void SansImage() = 0;
    // A connected camera fell silent (once per silence): the messages pane says so.
    virtual void AnnonceSansImage(const std::string& libelle) = 0;
    // The camera whose silence was said sends pictures again: the messages pane says so.
    virtual void AnnonceRetour(const std::string& libelle) = 0;
    // The pages draw the pictures and results taken over.
    virtual void Dessine(ImagesApercu& images) = 0;
};

// The drawing the paint hands its pictures to (nullptr: none).
void InstalleDessinApercu(DessinApercu* dessin);

class TH_AffichageReglage final : public zr8::WorkerThread {
public:
    // Created running unless suspendu (tests run the paint by hand).
    explicit TH_AffichageReglage(bool suspendu = false);
    ~TH_AffichageReglage() override;

    // The analysis object's counting-run counter at the last passage total shown.
    int32_t DernierComptageAffiche = 0;
    // Steady-clock seconds at which the last live picture was taken over; 0 = not set.
    int64_t HeureDerniereImage = 0;
    // The no-picture screen is shown for the present silence (main thread).
    bool EcranSansImage = false;
    // The present silence was said in the messages pane (main thread).
    bool SilenceAnnoncee = false;
    // 1 while the settings window has a camera connected for preview (under the camera lock).
    std::atomic<uint8_t> AffichageActif{0};

    // The paint: main thread only.
    void PeintApercu();

protected:
    void Execute() override;

private:
    // A silent or faulty camera: the no-picture screen, drawn once until a picture comes.
    void signaleSilence(DessinApercu* dessin, int ecart, bool inactif, bool enDefaut, const std::string& libelle);

    std::atomic<bool> circulationOuverte_{false}; // noted by the paint, read by the loop
};

// The one picture-rate meter of the preview slot (main thread only). A sample is taken at the
// first rate call a second or more after the previous one; it may cover much more than a second
// (the camera page was not shown, the machine was busy), so each sample keeps its duration.
struct MesureDebitApercu {
    int64_t DebutMesureDebit = 0;            // steady ms; 0 = no measure
    std::array<int32_t, 3> FenetreDebit{};   // pictures of the last three samples, oldest first
    std::array<int64_t, 3> DureesFenetre{};  // ms each of those samples covers; 0 = none yet
    int32_t DebitMoyen = 0;
    int64_t DernierEchantillon = 0; // ms after DebutMesureDebit
    int32_t DernierCompteur = 0;    // the acquisition's picture counter at the last sample
};
MesureDebitApercu& MesureDebit();

// Seconds since the last live picture (starts the count when unset); 100 when the clock went back.
int SecondesSansImage(TH_AffichageReglage* affichage);
// Pictures per second of the preview camera: the pictures of the last three samples of the
// present measure over the time they cover (rounded); nothing until the measure's first sample
// (a new connection has no rate yet, which is no rate of 0).
std::optional<int> DebitImagesParSeconde();
// Zeroes the preview acquisition object's picture counter: the rate measure restarts at the
// next rate call.
void RazCompteurDebit(TH_AffichageReglage* affichage);
// Restarts the count of seconds without a picture.
void RazChronoAffichage(TH_AffichageReglage* affichage);
