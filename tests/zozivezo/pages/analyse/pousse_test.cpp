// The live push of the analysis pages into the preview's acquisition object: the selection
// bytes and the values each page sends, no write without a preview slot, and the camera lock.
#include <atomic>
#include <thread>

#include "fixture_analyse.h"

namespace {

using namespace zr8::test;

// Expected state of the acquisition object after a push. The marks of EffaceObjet, 7 for the
// selection bytes and -7 for the values, stand for fields the page must leave alone.
struct Attendu {
    uint8_t portes, objet, mouvement, tracking;
    int32_t sensibilite, seuil, zoom, duree; // -7: not written
};

void Verifie(const Attendu& a)
{
    const TH_RecupVideo& o = *ObjetDeVoie(0);
    EXPECT_EQ(o.AnalyseCirculation.load(), a.portes);
    EXPECT_EQ(o.DetectionObjets.load(), a.objet);
    EXPECT_EQ(o.DetectionMouvement.load(), a.mouvement);
    EXPECT_EQ(o.ZozivezoAnalyse.TrackingActif, a.tracking);
    EXPECT_EQ(o.ZozivezoAnalyse.SensibiliteMouvement, a.sensibilite);
    EXPECT_EQ(o.ZozivezoAnalyse.SeuilMouvement, a.seuil);
    EXPECT_EQ(o.ZozivezoAnalyse.ZoomMaxTracking, a.zoom);
    EXPECT_EQ(o.ZozivezoAnalyse.DureeTracking, a.duree);
}

// Each row sets the sliders, marks the object, pushes once and compares all the fields, so a
// missing write and an unwanted one both show.
TEST_F(PagesAnalyse, EachPagePushesItsSelectionAndItsSliderValues)
{
    struct Cas {
        const char* nom;
        bool tracking;
        double sensibilite, seuil, zoom, duree;
        bool panneauDesactive;
        Attendu attendu;
    };
    // Sensitivity is sent as 100 minus the position (40 gives 60, 100 gives 0) and the other
    // values as they are. The motion page leaves zoom and duration at -7. A disabled panel stops
    // the motion page's push but not the tracking page's.
    const Cas cas[] = {
        {"motion", false, 40, 25, 0, 0, false, {0, 0, 1, 0, 60, 25, -7, -7}},
        {"motion at 100 sends 0", false, 100, 100, 0, 0, false, {0, 0, 1, 0, 0, 100, -7, -7}},
        {"motion at 1", false, 1, 1, 0, 0, false, {0, 0, 1, 0, 99, 1, -7, -7}},
        {"motion, panel disabled: nothing", false, 40, 25, 0, 0, true, {7, 7, 7, 7, -7, -7, -7, -7}},
        {"tracking", true, 30, 45, 20, 60, false, {0, 0, 0, 1, 70, 45, 20, 60}},
        {"tracking, panel disabled: pushed", true, 100, 5, 1, 1, true, {0, 0, 0, 1, 0, 5, 1, 1}},
    };
    OuvreSensor(IdH264);
    OuvreTracking(IdPtz);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The cast gives both branches the common base type, which the conditional needs to yield
        // one reference.
        CadreFiche& page = c.tracking ? static_cast<CadreFiche&>(*tracking) : *sensor;
        if (c.tracking) {
            tracking->PotarSensibilite->SetPosition(c.sensibilite);
            tracking->PotarSeuil->SetPosition(c.seuil);
            tracking->PotarZoom->SetPosition(c.zoom);
            tracking->PotarDuree->SetPosition(c.duree);
        } else {
            sensor->PotarSensibilite->SetPosition(c.sensibilite);
            sensor->PotarSeuil->SetPosition(c.seuil);
        }
        // The marks come after the slider moves because a move pushes by itself and would
        // overwrite them.
        EffaceObjet();
        page.PanelFenetreSaisie->setEnabled(!c.panneauDesactive);
        page.PousseApercu();
        page.PanelFenetreSaisie->setEnabled(true);
        Verifie(c.attendu);
    }
    EXPECT_EQ(sensor->EditSensibilite->text(), "40") << "the edits show the positions, pushed or not";
}

// The expected numbers come from the record built by the fixture: 100 - 40 = 60, threshold 25,
// zoom 4, duration 12. Opening the tracking page also takes the motion byte back to 0, since a
// push writes the whole selection.
TEST_F(PagesAnalyse, TheLoadPushesAndASliderMovePushesAgain)
{
    OuvreSensor(IdH264);
    Verifie({0, 0, 1, 0, 60, 25, -7, -7});
    sensor->PotarSeuil->SetPosition(33);
    EXPECT_EQ(Objet().ZozivezoAnalyse.SeuilMouvement, 33);
    EXPECT_EQ(sensor->EditSeuil->text(), "33");
    OuvreTracking(IdPtz);
    Verifie({0, 0, 0, 1, 60, 25, 4, 12});
}

TEST_F(PagesAnalyse, WithoutAPreviewSlotNothingIsWritten)
{
    OuvreSensor(IdH264);
    OuvreTracking(IdPtz);
    EffaceObjet();
    // Only the page's view of the slot goes away; Objet() still reads slot 0 directly, so the
    // marks can be checked.
    Etat().IndexVoieApercu = -1;
    sensor->PousseApercu();
    tracking->PousseApercu();
    sensor->TimerInitTimer();
    Verifie({7, 7, 7, 7, -7, -7, -7, -7});
    EXPECT_EQ(Objet().AnalyseSimplifiee.load(), 7);
}

// A second thread holds the camera lock while the main thread pushes. The zoom it reads under the
// lock must still be the mark, and the record's 4 must appear once the lock is released.
TEST_F(PagesAnalyse, ThePushWaitsForTheCameraLock)
{
    OuvreTracking(IdPtz);
    EffaceObjet();
    // tenu guarantees the lock is taken before the push begins, and pousse tells the holder that
    // the push is about to start. vuSousVerrou starts at 0, which differs from both -7 and 4, so a
    // read that never happened would show.
    std::atomic<bool> tenu{false}, pousse{false};
    std::atomic<int32_t> vuSousVerrou{0};
    std::thread analyse([&] {
        VerrouCamera verrou(0);
        tenu = true;
        while (!pousse)
            std::this_thread::yield();
        // The push has started on the main thread; it must not write while the lock is held.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        vuSousVerrou = Objet().ZozivezoAnalyse.ZoomMaxTracking;
    });
    while (!tenu)
        std::this_thread::yield();
    pousse = true;
    tracking->PousseApercu();
    analyse.join();
    EXPECT_EQ(vuSousVerrou.load(), -7);
    EXPECT_EQ(Objet().ZozivezoAnalyse.ZoomMaxTracking, 4);
}

} // namespace
