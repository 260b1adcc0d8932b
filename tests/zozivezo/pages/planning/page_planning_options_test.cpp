// The schedule page's options: a golden round trip of every option control, the film group of
// cameras without it, the zoom factor never set, the stored device input and the button bar.
#include <gtest/gtest.h>

#include "fixture_page.h"

namespace {

using namespace zr8;
using namespace zr8::test;

// Changes the controls one by one, saves with Ok, then applies the same changes by hand to the
// original bytes. Comparing the whole record catches both an option written to the wrong place and
// a byte changed by accident.
TEST_F(PagePlanning, EveryOptionControlChangedOnceChangesExactlyItsBytes)
{
    std::string r = CameraAleatoire(7, 10, "CAM1", 2);
    PoseOctet(r, OffPermanent + Quart(4, 10), 5); // a schedule that round-trips as it is
    // The alarm is set in both layers because a save writes both; with one alone, the saved record
    // would differ from the loaded one before an option was touched.
    PoseOctet(r, OffAlarmes + Quart(4, 11), 1);
    PoseOctet(r, OffAlarmesBis + Quart(4, 11), 1);
    PoseOctet(r, OffSens + Quart(4, 12), 3);
    PoseCamera(0, r);
    Ouvre(10);
    EXPECT_FALSE(page->DonneesModifiees) << "a consistent record loads unchanged";
    EXPECT_TRUE(page->GroupeFilmsVisible());
    page->cbExterne->setChecked(true);
    page->cbFtp->setChecked(true);
    page->SpinDureeAlarme->setValue(7);
    page->SpinVitesseAlarme->setValue(15);
    page->cbTcp->setChecked(true);
    page->EditPrefixeFtp->setText("NORD");
    page->cbZoomNumerique->setChecked(true);
    // The list starts at x2, so item 2 is stored as factor 4. The storage ratio below is stored as
    // its item index, 19.
    page->LstZoomNumerique->setCurrentIndex(2);
    page->DureeZoomNumerique->setValue(3600);
    page->RapportStockage->setCurrentIndex(19);
    page->cbDoublerAvi->setChecked(true);
    page->DureeDoublerAvi->setValue(60);
    page->PeriodeDoublerAvi->setValue(45);
    page->FichierMp4->setChecked(true);
    page->FichierUnique->setChecked(true);
    page->DeplacerVers->setChecked(true);
    page->CheminDeplacer->setText(QString(60, 'x'));
    // Choosing an input fills four fields: device id 5, its address, input 2 and the direction.
    // The fixture sets alarm on closing for input 3 of this device, not for input 2, so the
    // direction reads as opening and is stored as 0.
    page->LstPeriphs->setCurrentIndex(page->ChercheEntreePeripherique(5, 2));
    EXPECT_EQ(page->EditSensIo->text(), QString::fromUtf8("Sens à l'ouverture"));
    page->ButtonOkClick();
    // Ok must have saved without asking or refusing; a box here would make the byte comparison
    // below pointless.
    ASSERT_TRUE(messages.shown.empty());

    PoseOctet(r, OffAlarmePeriph, 1);
    PoseOctet(r, OffAlarmeFtp, 1);
    PoseEntier(r, OffDureeAlarme, 7);
    PoseEntier(r, OffVitesseAlarme, 15);
    PoseOctet(r, OffTcp, 1);
    PoseTexte(r, OffPrefixe, "NORD");
    PoseOctet(r, OffZoomAuto, 1);
    PoseEntier(r, OffZoom, 4);
    PoseEntier(r, OffDureeZoom, 3600);
    PoseEntier(r, OffRapport, 19);
    PoseOctet(r, OffDoubler, 1);
    PoseEntier(r, OffDureeFilm, 60);
    PoseEntier(r, OffPeriodeFilm, 45);
    PoseOctet(r, OffMp4, 1);
    PoseOctet(r, OffUnique, 1);
    PoseOctet(r, OffDeplacer, 1);
    PoseTexte(r, OffDossierFilms, std::string(50, 'x')); // capped to 50 with its NUL
    PoseEntier(r, OffIdPeriph, 5);
    PoseTexte(r, OffAdressePeriph, "10.1.1.8");
    PoseOctet(r, OffEntreePeriph, 2);
    PoseOctet(r, OffSensPeriph, 0);
    EXPECT_EQ(OctetsCamera(0), r);
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_EQ(Tables().ConfigModifiee, 1);
}

TEST_F(PagePlanning, WithoutTheFilmGroupTheBoxesAreSavedClearedAndTheValuesAsShown)
{
    // The previous test shows the film group with compression 2 and the reduced stream stored.
    // Each pair here breaks one of those two conditions.
    for (auto [compression, fluxReduit] : {std::pair{1, 1}, std::pair{2, 0}}) {
        SCOPED_TRACE(compression);
        std::string r = CameraAleatoire(4, 10, "CAM1", compression);
        PoseOctet(r, OffFluxReduitStocke, uint8_t(fluxReduit));
        for (std::size_t o : {OffDoubler, OffMp4, OffUnique, OffDeplacer})
            PoseOctet(r, o, 1);
        // Values unlike those the page shows: the stored 40 must come back as 10 and the folder as
        // empty, although the group is hidden.
        PoseEntier(r, OffDureeFilm, 40);
        PoseTexte(r, OffDossierFilms, "z:\\ailleurs");
        PoseCamera(0, r);
        Ouvre(10);
        EXPECT_FALSE(page->GroupeFilmsVisible());
        for (QWidget* w : std::initializer_list<QWidget*>{page->cbDoublerAvi, page->FichierMp4, page->DureeDoublerAvi,
                                                          page->PeriodeDoublerAvi, page->CheminDeplacer})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        EXPECT_TRUE(page->DonneesModifiees) << "the stored boxes are cleared";
        ASSERT_TRUE(page->ValideDonneesPlanning(false));
        for (std::size_t o : {OffDoubler, OffMp4, OffUnique, OffDeplacer})
            PoseOctet(r, o, 0);
        PoseEntier(r, OffDureeFilm, 10); // the design values the page showed
        PoseEntier(r, OffPeriodeFilm, 30);
        PoseTexte(r, OffDossierFilms, "");
        PoseEntier(r, OffZoom, 3);
        EXPECT_EQ(OctetsCamera(0), r);
        EXPECT_FALSE(page->DonneesModifiees);
    }
}

// A stored factor of 0 means no choice was made yet. The page then shows a usable item without
// reporting a change, but a save writes the factor of the item shown.
TEST_F(PagePlanning, AZoomFactorNeverSetKeepsTheListsItemAndSavesItsFactor)
{
    std::string r = CameraAleatoire(5, 10, "CAM1", 1);
    PoseEntier(r, OffZoom, 0);
    PoseCamera(0, r);
    Ouvre(10);
    EXPECT_EQ(page->LstZoomNumerique->currentIndex(), 0) << "x2 on a new page";
    EXPECT_FALSE(page->DonneesModifiees);
    page->LstZoomNumerique->setCurrentIndex(1);
    EXPECT_FALSE(page->DonneesModifiees) << "not compared while never set";
    // Ticks an unrelated option, which gives the page a change to save. The list stands on item 1,
    // so the stored factor becomes 3.
    page->cbTcp->setChecked(true);
    ASSERT_TRUE(page->ValideDonneesPlanning(false));
    EXPECT_EQ(Tables().ParametresCameras[0].ZoomNumerique(), 3);
    // Puts a real factor in the record and reloads the same page: 4 must select item 2, whatever
    // the list showed before.
    PoseEntier(r, OffZoom, 4);
    PoseCamera(0, r);
    page->AfficheDonneesPlanning();
    EXPECT_EQ(page->LstZoomNumerique->currentIndex(), 2);
}

TEST_F(PagePlanning, AStoredInputIsKeptWithinItsDeviceElseInputOneMarksThePage)
{
    struct Cas {
        int32_t id;
        uint8_t entree;
        int32_t idChoisi, entreeChoisie;
        bool modifiee;
    };
    // Device 5 has 8 inputs and device 6 has 16. Input 12 is therefore kept on device 6 but
    // becomes 1 on device 5, which stays chosen; input 0 also becomes 1. An unknown device, here
    // 9, falls back to no device with input 1. The page counts as modified when the choice differs
    // from the stored pair.
    const Cas cas[] = {
        {6, 12, 6, 12, false}, // input 12 of a 16-input device
        {5, 12, 5, 1, true},   // of an 8-input device
        {6, 0, 6, 1, true},
        {0, 1, 0, 1, false},
        {9, 2, 0, 1, true}, // a device that no longer exists
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.entree));
        std::string r = CameraAleatoire(6, 10, "CAM1", 1);
        PoseEntier(r, OffIdPeriph, c.id);
        PoseOctet(r, OffEntreePeriph, c.entree);
        PoseCamera(0, r);
        Ouvre(10);
        EXPECT_EQ(page->IdPeripherique, c.idChoisi);
        EXPECT_EQ(page->EntreePeripherique, c.entreeChoisie);
        EXPECT_EQ(page->LstPeriphs->currentIndex(), page->ChercheEntreePeripherique(c.idChoisi, c.entreeChoisie));
        EXPECT_EQ(page->DonneesModifiees, c.modifiee);
        EXPECT_EQ(page->EditAlExtIn->text(), QString::number(c.entree)) << "the stored byte is shown";
    }
}

// With no record behind it, the page must not treat a ticked box as a change. The save still
// returns true, without a box, so it does not hold up the caller, and the one real camera keeps
// its bytes.
TEST_F(PagePlanning, AnIdOutsideTheTableLoadsAndSavesNothing)
{
    PoseCamera(0, CameraAleatoire(8, 10, "CAM1", 1));
    const std::string avant = OctetsCamera(0);
    Ouvre(99);
    EXPECT_FALSE(page->AfficheDonneesPlanning());
    page->cbTcp->setChecked(true);
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_TRUE(page->ValideDonneesPlanning(true));
    EXPECT_EQ(OctetsCamera(0), avant);
    EXPECT_TRUE(messages.shown.empty());
}

// Compression 3 swaps the alarm panel for the interval panel. Among the others, the picture rate
// and the storage ratio are offered for compression 1 alone.
TEST_F(PagePlanning, CompressionChoosesThePanelsAndTheMjpegControls)
{
    for (int32_t compression : {1, 0, 2, 3}) {
        SCOPED_TRACE(compression);
        PoseCamera(0, CameraAleatoire(9, 10, "CAM1", compression));
        Ouvre(10);
        EXPECT_EQ(page->PanelIntervallometre->isHidden(), compression != 3);
        EXPECT_EQ(page->PanelAlarmes->isHidden(), compression == 3);
        if (compression == 3)
            continue; // the options panel is hidden whole
        EXPECT_EQ(page->SpinNbImages->isHidden(), compression != 1);
        EXPECT_EQ(page->RapportStockage->isHidden(), compression != 1);
        EXPECT_EQ(page->LabelVoieNom->text(), "CAM1");
    }
}

TEST_F(PagePlanning, ALegendShapeChoosesTheKindAndAnswersCancel)
{
    PoseCamera(0, CameraAleatoire(10, 10, "CAM1", 1));
    Ouvre(10);
    // Calls the shape's mouse handler directly. The plate kind is 4 and the list counts from 0, so
    // item 3 is selected; a pen width of 3 marks the chosen shape and 1 the others.
    page->ShapePlaque->OnMouseUp();
    EXPECT_EQ(page->LstTraitement->currentIndex(), 3);
    EXPECT_EQ(page->ShapePlaque->EpaisseurCrayon(), 3);
    EXPECT_EQ(page->ShapeMouvement->EpaisseurCrayon(), 1);
    EXPECT_EQ(page->ShapeTraitement->Couleur(), CouleurGenre(DetectionPlaque));
    EXPECT_TRUE(page->LabelDetectPlaque->font().bold());
    page->cbTcp->setChecked(true);
    EXPECT_FALSE(page->cbToutesCams->isHidden());
    // The answer must be queued before the click, because a modified page asks before it cancels.
    // After the yes, the stored values are shown again and Ok is hidden.
    messages.answers = {ReponseOui};
    page->ButtonCancelClick();
    EXPECT_FALSE(page->cbTcp->isChecked());
    EXPECT_TRUE(page->ButtonOk->isHidden());
    EXPECT_TRUE(page->cbToutesCams->isHidden()) << "shown exactly while Ok is";
}

} // namespace
