/*
 * Puts the shared state behind the camera tree into a known condition before each test and
 * releases it afterwards. SetUp writes the data files, calls Construit to build the database from
 * them, then sets the global modes, rights, pane table and selections, which would otherwise carry
 * over from one test to the next. The hooks installed last either count their calls in the fixture
 * or return flags that a test can change. TearDown removes what points into the fixture, namely
 * the hooks and the clock.
 */
#pragma once
// The camera tree's rules over a camera database built from records written byte by byte: two
// cameras of one recorder (C1 with a still picture, C2 without), a plan with C1 among its icons,
// and two screens; the pane table idle, a fake clock, the window's hooks counted.
#include "tests/viewer/live/bdd_fixture.h"
#include "support/fake_clock.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/liens_arbre.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/selection.h"
#include "viewer/panes/table_ecrans.h"
#include "viewer/panes/table_plans.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/vignette_partagee.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

class ArbreFixture : public BddFixture {
protected:
    void SetUp() override
    {
        using namespace zr8::test;
        BddFixture::SetUp();
        CreeSemaphores();
        zr8::setClock(&horloge);
        Ecrit("enregistreurs_v1.dat",
              {RecordEnregistreur({.Id = 7, .Adresse = "127.0.0.1", .Port = 6100, .Voies = {1, 2}})});
        Ecrit("cameras_v1.dat",
              {RecordCamera({.Id = 1, .Libelle = "C1", .Codec = 2}),
               RecordCamera({.Id = 2, .Libelle = "C2", .Codec = 1})});
        Ecrit("plans_v1.dat", {RecordPlan({.Id = 4, .Libelle = "Hall", .Image = "Hall.bmp", .Cameras = {{.Id = 1}}})});
        // In the first screen, the second pane names camera 99, which has no record, together with
        // plan 4; the other two show cameras 1 and 2 of recorder 7.
        Ecrit("monitorings_v1.dat",
              {RecordMonitoring({{.Libelle = "Entree",
                                  .Mosaique = 13,
                                  .Volets = {{.Enregistreur = 7, .Camera = 1}, {.Camera = 99, .Plan = 4},
                                             {.Enregistreur = 7, .Camera = 2}}},
                                 {.Libelle = "Duo", .Mosaique = 14, .Volets = {{.Enregistreur = 7, .Camera = 2}}}})});
        writeFile(donnees / "C1.bmp", std::string("BM still of C1"));
        writeFile(donnees / "PLANS" / "Hall.bmp", std::string("BM plan"));
        contexte.Live = true;
        contexte.AccesLibre = true;
        Construit();
        Visu().Dossiers.DossierDonnees = donnees;
        Visu().Mots = {};
        Lecteur().ModeLive = 1;
        Droits() = DroitsVisu{};
        Droits().AccesLibre = 1;
        Lecteur().LiaisonLente = 0;
        Live().ArbreEnConstruction = 0;
        Live().VignetteActive = 1;
        Mosaique().VueUniqueParEcran = 1;
        NombreVoiesMosaique = 4;
        FixeVoieSelectionnee(0);
        Vignette() = {};
        Arbre() = {};
        for (int voie = 0; voie < NombreVoies; ++voie)
            VideVoie(TableVoies[voie]);
        // None of the three selections starts at 0 or -1, so a rule that writes either value
        // leaves a visible change.
        CameraSelectionnee = PlanSelectionne = IconeSelectionnee = 7;
        LiensArbre& l = Liens();
        l = {};
        // Besides counting, this hook clears VignetteActive, so code that reads the flag after
        // closing sees the thumbnail as closed.
        l.FermeVignette = [this] { ++fermetures; Live().VignetteActive = 0; };
        l.ArmeTimerVignette = [this] { ++vignettes; };
        l.ArmeTimerInitMonitoring = [this] { ++initMonitoring; };
        l.ArmeTimerInitTaille = [this] { ++initTaille; };
        l.RazBarreHeures = [this] { ++razBarre; };
        // The flag is read at each call, so a test may change it after SetUp.
        l.LectureEnCours = [this] { return lecture; };
        l.PhotoEnCours = [this] { return photo; };
        l.BoutonToutSon = [this] { return toutSon; };
        l.SelectionneRacineCameras = [this] { ++racines; };
    }
    void TearDown() override
    {
        // The hooks capture this fixture and would dangle once it is destroyed; the same holds for
        // the clock pointer reset below.
        Liens() = {};
        Droits() = DroitsVisu{};
        zr8::setClock(nullptr);
        FermeSemaphores();
    }
    static void VideVoie(FicheVoie& v)
    {
        // The flags go to 0, but the camera number, keys and codec get -1, 5 and 9, so that a
        // later reset or assignment to another value can be told from an untouched field.
        v.VoieActive = v.LectureActive = v.SonActif = v.SonAutorise = v.AffichePlan = v.PlanACharger = 0;
        v.CameraEnDefaut = v.FluxInterrompu = v.EnregistrementEnCours = v.EnregistrementLance = 0;
        v.NomCamera[0] = v.NomSite[0] = v.ImagePlan[0] = v.AdresseEnregistreur[0] = '\0';
        v.NumeroCamera = -1;
        v.CleCamera = v.CleGlobale = 5;
        v.CodecDirect = 9;
        v.EmplacementAffichage = 0;
    }
    // Checks the three selections together, because picking one kind of node may change the
    // others; cas names the failing case.
    void Selections(int32_t camera, int32_t plan, int32_t icone, const char* cas) const
    {
        EXPECT_EQ(CameraSelectionnee, camera) << cas;
        EXPECT_EQ(PlanSelectionne, plan) << cas;
        EXPECT_EQ(IconeSelectionnee, icone) << cas;
    }

    zr8::test::FakeClock horloge;
    int fermetures = 0, vignettes = 0, initMonitoring = 0, initTaille = 0, razBarre = 0, racines = 0;
    bool lecture = false, photo = false, toutSon = false;
};
