#pragma once
// The analysis pages over camera records built field by field, offscreen, with scripted boxes
// and the program's preview pipeline (slot 0) whose objects the pages write into.
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/souris.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/analysis/th_ana_simplifiee.h"
#include "zozivezo/entree.h"
#include "zozivezo/pages/analyse/form_sensor.h"
#include "zozivezo/pages/analyse/form_tracking.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/verrous.h"

inline bool operator==(PointZone a, PointZone b) { return a.x == b.x && a.y == b.y; }

namespace zr8::test {

// Ids of the cameras: an H.264 camera, a PTZ MJPEG camera.
constexpr int32_t IdH264 = 10, IdPtz = 11;

// The preview pipeline of the settings program, built once for the test program from a camera
// that answers nowhere; its threads stop at the end.
class PipelineTest : public ::testing::Environment {
public:
    void SetUp() override
    {
        guiApp();
        CreeSemaphores();
        Etat().FlagFinApplication = 0;
        ParametresCamera camera{};
        pipeline_ = std::make_unique<PipelineApercu>(camera);
    }
    void TearDown() override
    {
        ArreteThreads(pipeline_->Threads(), 5000);
        pipeline_.reset();
        Etat().FlagFinApplication = 0;
    }

private:
    TempFolder racine_;
    ScopedEnv env_{"ZR8_ROOT", racine_.path().string()};
    std::unique_ptr<PipelineApercu> pipeline_;
};

inline ::testing::Environment* const pipelineTest = ::testing::AddGlobalTestEnvironment(new PipelineTest);

class PagesAnalyse : public ::testing::Test {
protected:
    void SetUp() override
    {
        VideTables();
        VideFichesOuvertes();
        Etat().IndexVoieApercu = 0;
        ActionsHoteFiches() = ActionsHote{[this] { ++ficheValidee; }, {}, {}, {}};
        Camera(0, IdH264, "CAM1", 2, 0);
        Camera(1, IdPtz, "CAM5", 1, 1);
        // Tall enough for the pages' pictures and controls without scrolling: the tests click on
        // the pictures where they lie.
        panelForm.resize(1100, 760);
        EffaceObjet();
    }
    void TearDown() override
    {
        delete sensor;
        delete tracking;
        ActionsHoteFiches() = {};
        Etat().IndexVoieApercu = -1;
    }
    static ParametresCamera& Camera(int index, int32_t id, const char* libelle, int32_t compression, uint8_t ptz)
    {
        ParametresCamera& c = Tables().ParametresCameras[std::size_t(index)];
        c = ParametresCamera{};
        c.FixeId(id);
        c.FixeLibelle(libelle);
        c.FixeCompression(compression);
        c.FixePilotable(ptz);
        c.FixeDetectionMouvementActive(1);
        c.FixeSensibiliteMouvement(40);
        c.FixeSeuilMouvement(25);
        c.FixeZoomSuivi(4);
        c.FixeDureeSuivi(12);
        Tables().NbCameras = std::max(Tables().NbCameras, index + 1);
        return c;
    }
    static ParametresCamera& Cam(int index) { return Tables().ParametresCameras[std::size_t(index)]; }
    static TH_RecupVideo& Objet() { return *ObjetDeVoie(0); }
    static Th_ana_simplifiee& Simplifiee() { return *AnaSimplifieeDeVoie(0); }
    // Every pushed field of the acquisition object set to a mark.
    static void EffaceObjet()
    {
        TH_RecupVideo& o = Objet();
        o.AnalyseCirculation = 7;
        o.DetectionObjets = 7;
        o.DetectionMouvement = 7;
        o.AnalyseSimplifiee = 7;
        o.ZozivezoAnalyse.TrackingActif = 7;
        o.ZozivezoAnalyse.SensibiliteMouvement = -7;
        o.ZozivezoAnalyse.SeuilMouvement = -7;
        o.ZozivezoAnalyse.ZoomMaxTracking = -7;
        o.ZozivezoAnalyse.DureeTracking = -7;
    }
    // The host's order: the id, the load, the page shown.
    TFormSensor& OuvreSensor(int32_t id)
    {
        if (!sensor) {
            sensor = new TFormSensor(&panelForm);
            sensor->resize(panelForm.size());
        }
        sensor->IdDonnees = id;
        sensor->AfficheDonnees();
        panelForm.show();
        sensor->show();
        QApplication::processEvents();
        return *sensor;
    }
    TFormTracking& OuvreTracking(int32_t id)
    {
        if (!tracking) {
            tracking = new TFormTracking(&panelForm);
            tracking->resize(panelForm.size());
        }
        tracking->IdDonnees = id;
        tracking->AfficheDonnees();
        panelForm.show();
        tracking->show();
        QApplication::processEvents();
        return *tracking;
    }
    // Per-region mode with region `r` checked and current.
    void ParRegions(int r)
    {
        sensor->rbParRegions->setChecked(true);
        sensor->cbRegion[std::size_t(r)]->setChecked(true);
        sensor->cbRegionClick(r);
    }

    QApplication& application = guiApp();
    ScriptedMessages messages;
    QWidget panelForm;
    TFormSensor* sensor = nullptr;
    TFormTracking* tracking = nullptr;
    int ficheValidee = 0;
};

} // namespace zr8::test
