#pragma once
// The one preview pipeline of the settings program (slot 0 of the thread tables): acquisition,
// analysis, simplified analysis and fan-out, the extra acquisition object of the edited camera
// and the preview display, all built from camera record 0.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/thread.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/parametres_acquisition.h"
#include "libs/store/enregistrements/parametres_camera.h"

class TH_RecupVideo;
class TH_analyse;
class Th_ana_simplifiee;
class TH_Distrib;
class TH_AffichageReglage;

// First local RTP port of an acquisition object of the settings program.
constexpr int32_t PortRtpBaseReglage = 55555;

// The analysis threads by slot and the preview display, where the settings window finds them.
struct ThreadsAnalyseProgramme {
    std::array<std::atomic<TH_analyse*>, NombreMaxVoies> ThreadsAnalyse{};
    std::atomic<int32_t> NombreThreadsAnalyse{0};
    std::atomic<TH_AffichageReglage*> ThreadAffichageReglage{nullptr};
    // The simplified analysis objects by slot, whose grid and thresholds the motion page uses.
    std::array<std::atomic<Th_ana_simplifiee*>, NombreMaxVoies> ThreadsAnaSimplifiee{};
};
ThreadsAnalyseProgramme& ThreadsAnalyse();
// The simplified analysis object of a slot; null when the slot is out of range or empty.
Th_ana_simplifiee* AnaSimplifieeDeVoie(int indexCamera);

// The acquisition record of a camera record, every field that is not copied left 0.
ParametresAcquisition ParametresAcquisitionCamera(const ParametresCamera& camera, int32_t indexCamera);

class PipelineApercu {
public:
    // Builds and starts every object from camera record 0 (its record and id) and enters
    // them in the thread tables.
    explicit PipelineApercu(const ParametresCamera& camera0);
    // Takes the objects out of the tables and frees them; call once every thread has ended.
    ~PipelineApercu();
    PipelineApercu(const PipelineApercu&) = delete;
    PipelineApercu& operator=(const PipelineApercu&) = delete;

    // Every worker thread of the pipeline.
    std::vector<zr8::WorkerThread*> Threads() const;

private:
    int32_t voie_ = 0;
    std::unique_ptr<TH_RecupVideo> recupVideo_;
    std::unique_ptr<TH_analyse> analyse_;
    std::unique_ptr<Th_ana_simplifiee> anaSimplifiee_;
    std::unique_ptr<TH_Distrib> distrib_;
    std::unique_ptr<TH_RecupVideo> recupVideoReglage_;
    std::unique_ptr<TH_AffichageReglage> affichage_;
};
