// The acquisition object: construction from its record, stop, idle thread, need test.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/acquisition/fixture_acquisition.h"
#include "support/fake_clock.h"
#include "zozivezo/acquisition/ajoute_image.h"
#include "zozivezo/acquisition/modele_camera.h"
#include "libs/store/etat_programme.h"
#include "libs/store/verrous.h"

using namespace zr8::test;

namespace {

// GoogleTest builds a new fixture for each test, so each one has its own program folder, which
// outlives the acquisition objects local to the test body.
class ObjetAcquisition : public ::testing::Test {
protected:
    DossierProgramme dossier;
};

// The folder holds a single model, so index 0 is found and index 5 is not. Acquisition is expected
// on only when the model exists and ModeReglage is 0; the buffer capacity must be the same in all
// three cases.
TEST_F(ObjetAcquisition, MissingModelLeavesAcquisitionOff)
{
    dossier.EcritModeles({{"m.txt", "#MJPEG:CGI\r\n"}});
    struct Cas {
        const char* nom;
        int indexModele;
        uint8_t modeReglage;
        uint8_t actif;
    };
    const Cas cas[] = {
        {"model found, settings byte 0", 0, 0, 1},
        {"model missing, settings byte 0", 5, 0, 0},
        {"model found, settings mode", 0, 1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ParametresAcquisition record = RecordReglage(c.indexModele);
        record.ModeReglage = c.modeReglage;
        auto o = ObjetSuspendu(record);
        EXPECT_EQ(o->AcquisitionActive, c.actif);
        EXPECT_EQ(o->CapaciteTampon, 524288);
        EXPECT_EQ(o->TamponEntree.Taille(), 524288);
    }
}

// The same model gives different sizes in the two modes. With ModeReglage 1 the stream buffers
// stay at 524288 bytes while the decoded picture gets the larger size; with 0 the buffers grow to
// 2097152, four times as much, and the picture size is the smaller one.
TEST_F(ObjetAcquisition, SettingsModeKeepsItsBufferSize)
{
    dossier.EcritModeles({{"m.txt", "#MEGAPIXEL:3\r\n"}});
    struct Cas {
        uint8_t modeReglage;
        int32_t capacite;
        int32_t image;
    };
    for (const Cas& c : {Cas{1, 524288, 15728694}, Cas{0, 2097152, 9437238}}) {
        SCOPED_TRACE(int(c.modeReglage));
        ParametresAcquisition record = RecordReglage();
        record.ModeReglage = c.modeReglage;
        auto o = ObjetSuspendu(record);
        EXPECT_EQ(o->CapaciteTampon, c.capacite);
        EXPECT_EQ(o->CapaciteReception, c.capacite);
        EXPECT_EQ(o->TailleImageDecodee, c.image);
        for (const TamponOctets* t : {&o->TamponEntree, &o->TamponClient, &o->TamponEnregistrement,
                                      &o->TamponLecture, &o->TamponReception})
            EXPECT_EQ(t->Taille(), c.capacite);
        // These two buffers must not be allocated with the default record;
        // ConstructionCopiesTheRecord sets RotationActive and there expects TamponRotation to
        // exist.
        EXPECT_FALSE(o->TamponAnalyse.Existe());
        EXPECT_FALSE(o->TamponRotation.Existe());
    }
}

// Most fields must arrive unchanged, but some are converted on the way: host names become numeric
// addresses and the sensitivities are inverted.
TEST_F(ObjetAcquisition, ConstructionCopiesTheRecord)
{
    ParametresAcquisition r = RecordReglage(-1);
    r.LibelleCamera = "Quai";
    r.IndexCamera = 4;
    r.FamilleFlux = FamilleH264;
    r.Canal = 3;
    r.AdresseCamera = "localhost";
    r.AdresseServeurPtz = "localhost";
    r.Utilisateur = "admin";
    r.MotDePasse = "pw";
    r.PortHttp = 8080;
    r.RotationActive = 1;
    r.DetectionObjets = 1;
    r.ZozivezoAnalyse.SensibiliteMouvement = 30;
    r.ZozivezoAnalyse.Sensibilite2 = 100;
    r.ZozivezoAnalyse.Sensibilite3 = 150;
    r.ZozivezoAnalyse.SeuilMouvement = 77;
    r.ZozivezoAnalyse.PointsZone[2][5] = {12, 34};
    // The camera number 17 is passed apart from the record and differs from IndexCamera 4, so
    // mixing up the two would show.
    auto o = ObjetSuspendu(r, 17);
    EXPECT_EQ(o->NumeroCamera, 17);
    EXPECT_EQ(o->IndexCamera, 4);
    EXPECT_EQ(o->LibelleCamera, "Quai");
    EXPECT_EQ(o->FamilleFlux, FamilleH264);
    EXPECT_EQ(o->Canal, 3);
    EXPECT_EQ(o->AdresseCamera, "127.0.0.1");
    EXPECT_EQ(o->AdresseServeurPtz, "127.0.0.1");
    EXPECT_EQ(o->Utilisateur, "admin");
    EXPECT_EQ(o->PortHttp, 8080);
    EXPECT_EQ(o->DetectionObjets, 1);
    // The sensitivities are expected as 100 minus the record's value, never below 1: 30 gives 70,
    // 100 gives 1 instead of 0, and 150 gives 1 instead of -50. SeuilMouvement is copied as it is.
    EXPECT_EQ(o->ZozivezoAnalyse.SensibiliteMouvement, 70);
    EXPECT_EQ(o->ZozivezoAnalyse.Sensibilite2, 1);
    EXPECT_EQ(o->ZozivezoAnalyse.Sensibilite3, 1);
    EXPECT_EQ(o->ZozivezoAnalyse.SeuilMouvement, 77);
    EXPECT_EQ(o->ZozivezoAnalyse.PointsZone[2][5].y, 34);
    EXPECT_EQ(o->SequenceRtsp, 5);
    EXPECT_FALSE(o->SocketPush.valid());
    EXPECT_TRUE(o->SocketAlarmes.valid() && o->SocketMoniteurs.valid() && o->SocketRtp.valid() && o->SocketRtcp.valid());
    EXPECT_EQ(o->TamponRotation.Taille(), o->CapaciteTampon);
    EXPECT_EQ(o->ImageTournee.Taille(), o->CapaciteTampon);
    for (int i = 0; i < NombreMoniteurs; ++i)
        EXPECT_EQ(o->MoniteurLibre[i], 1);
    // A new object starts in fault with code 1, before any connection has been tried or asked for.
    EXPECT_EQ(o->DemandeConnexion, 0);
    EXPECT_EQ(o->EnDefaut, 1);
    EXPECT_EQ(o->CodeDefaut, 1);

    // The .invalid domain is reserved and does not resolve, so the address must end up empty,
    // while a numeric address passes through unchanged.
    r.AdresseCamera = "camera.invalid";
    r.AdresseServeurPtz = "127.0.0.2";
    auto nonResolue = ObjetSuspendu(r);
    EXPECT_EQ(nonResolue->AdresseCamera, "");
    EXPECT_EQ(nonResolue->AdresseServeurPtz, "127.0.0.2");
}

TEST_F(ObjetAcquisition, ArreteAcquisitionClearsWhatItStops)
{
    auto o = ObjetSuspendu(RecordReglage());
    // Every flag is set first, including BesoinFluxD and AnalyseSimplifiee, which the stop must
    // leave alone; starting from 1 makes a cleared flag distinguishable from an untouched one.
    for (auto* b : {&o->AcquisitionActive, &o->DemandeConnexion, &o->BesoinFluxA, &o->BesoinFluxB, &o->BesoinFluxC,
                    &o->DetectionMouvement, &o->DetectionObjets, &o->AnalyseCirculation, &o->DemandePhoto,
                    &o->BesoinFluxD, &o->AnalyseSimplifiee})
        *b = 1;
    o->LongueurReception = 10;
    o->LongueurClient = 11;
    o->LongueurSon = 12;
    o->LongueurEntree = 13;
    FakeClock horloge;
    // The stop pauses through the installed clock, so its 100 ms can be measured exactly. The
    // clock is removed right after the call because it is a local of this test.
    zr8::setClock(&horloge);
    const int64_t avant = horloge.nowMs();
    ArreteAcquisition(o.get());
    zr8::setClock(nullptr);
    EXPECT_EQ(horloge.nowMs() - avant, 100);
    for (auto* b : {&o->AcquisitionActive, &o->DemandeConnexion, &o->BesoinFluxA, &o->BesoinFluxB, &o->BesoinFluxC,
                    &o->DetectionMouvement, &o->DetectionObjets, &o->AnalyseCirculation, &o->DemandePhoto})
        EXPECT_EQ(*b, 0);
    EXPECT_EQ(o->BesoinFluxD, 1);
    EXPECT_EQ(o->AnalyseSimplifiee, 1);
    EXPECT_EQ(o->LongueurReception + o->LongueurClient + o->LongueurSon, 0);
    // The input length is the one length that survives the stop.
    EXPECT_EQ(o->LongueurEntree, 13);
    // Holds although BesoinFluxD is still 1, because with acquisition off the needs no longer
    // count.
    EXPECT_TRUE(CameraInutile(o.get()));
}

TEST_F(ObjetAcquisition, CameraInutile)
{
    auto o = ObjetSuspendu(RecordReglage());
    // Puts the object back to a state where nothing needs the camera. It runs before each case, so
    // a case shows the effect of its own change and does not depend on the order of the table.
    auto remet = [&] {
        o->AcquisitionActive = 1;
        o->EnDefaut = 0;
        o->DemandePhoto = 0;
        o->ForceConnexion = 0;
        o->FamilleFlux = FamilleMjpeg;
        for (auto& libre : o->MoniteurLibre)
            libre = 1;
        for (auto* b : {&o->DemandeConnexion, &o->BesoinFluxA, &o->BesoinFluxB, &o->DetectionMouvement,
                        &o->DetectionObjets, &o->AnalyseCirculation, &o->BesoinFluxC, &o->BesoinFluxD, &o->BesoinFluxE})
            *b = 0;
    };
    struct Cas {
        const char* nom;
        std::function<void()> change;
        bool inutile;
    };
    // Acquisition off wins over a fault and a connection request. Otherwise a single need is
    // enough to keep the camera, except ForceConnexion, which counts for H.264 but not for the
    // MJPEG family set by remet. In MoniteurLibre 0 means taken; slot 49 would be missed by a scan
    // that stops early.
    const Cas cas[] = {
        {"nobody wants it", [] {}, true},
        {"acquisition off, even in fault", [&] { o->AcquisitionActive = 0; o->EnDefaut = 1; o->DemandeConnexion = 1; }, true},
        {"in fault", [&] { o->EnDefaut = 1; }, false},
        {"snapshot asked", [&] { o->DemandePhoto = 1; }, false},
        {"forced H.264", [&] { o->ForceConnexion = 1; o->FamilleFlux = FamilleH264; }, false},
        {"forced MJPEG", [&] { o->ForceConnexion = 1; }, true},
        {"a monitor slot used", [&] { o->MoniteurLibre[49] = 0; }, false},
        {"settings window", [&] { o->DemandeConnexion = 1; }, false},
        {"need byte E", [&] { o->BesoinFluxE = 1; }, false},
        {"traffic analysis", [&] { o->AnalyseCirculation = 1; }, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        remet();
        c.change();
        EXPECT_EQ(CameraInutile(o.get()), c.inutile);
    }
}

TEST_F(ObjetAcquisition, RunningObjectIdlesAndStopsWhenDestroyed)
{
    CreeSemaphores();
    auto o = ObjetSuspendu(RecordReglage());
    // Cleared before the start, so that a later 1 can only come from the running loop.
    o->Inactif = 0;
    o->Start();
    // Waits at most 500 times 10 ms, about 5 s, and leaves as soon as the loop reports itself
    // idle.
    for (int i = 0; i < 500 && o->Inactif == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(o->Inactif, 1);
    // Idle is not ended: the thread must still be alive here, so that the reset has a running loop
    // to stop.
    EXPECT_FALSE(o->Finished());
    o.reset(); // joins before freeing
}

TEST_F(ObjetAcquisition, LoopEndsWhenTheProgramStops)
{
    const ParametresAcquisition record = RecordReglage();
    // Built with false and without a call to Start(), the object is expected to run by itself,
    // unlike the suspended ones above.
    auto o = std::make_unique<TH_RecupVideo>(false, &record, 1);
    Etat().FlagFinApplication = 1;
    EXPECT_TRUE(o->WaitFor(5000));
    // The flag is global to the program, so it is lowered again for the tests that follow. The
    // check above is an EXPECT, which lets this line run even when the wait fails.
    Etat().FlagFinApplication = 0;
}

} // namespace
