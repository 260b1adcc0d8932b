// The plate reading page over CAM1's record: a golden round trip of its fields, the device
// lists, the conditional modification test, the check, and the pickers placed over the zones.
#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>

#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/saisies_ports.h"
#include "tests/zozivezo/pages/lecture_plaques/fixture_plaques.h"
#include "zozivezo/pages/frame/saisies_admises.h"

namespace {

using namespace zr8;
using namespace zr8::test;

// CAM1's record is prepared in memory, the page is opened over it, its controls are changed and
// the record is compared again, often as raw bytes so that a stray write anywhere shows up.
// Opening reads the record, so fields must be set before Ouvre, which also replaces the page of an
// earlier case. Zones are kept as percents in the record but as pixels in the page, over a picture
// panel of 481 x 361. The pickers are windows of their own and are checked in screen coordinates.
class Page : public PagePlaques {
protected:
    std::string& Record() { return record_; }
    // CAM1's record with every plate field set, byte by byte.
    void PoseChampsPlaques()
    {
        // Starting from the bytes CAM1 holds now keeps whatever the test put around the plate
        // fields. The result stays in record_ as the value expected after a save.
        record_ = OctetsDe(Cam());
        PoseEntier(record_, 11495, Periph(1).Id());
        PoseEntier(record_, 11499, 1);
        PoseEntier(record_, 11503, Periph(0).Id());
        PoseEntier(record_, 11507, 3);
        // These fields are single bytes, each set to 1, and lie between the four-byte integers
        // written around them.
        for (std::size_t o : {11511u, 11512u, 11513u, 11514u, 11519u, 11528u, 11565u, 11567u, 11634u, 11657u})
            PoseOctet(record_, o, 1);
        PoseEntier(record_, 11515, 4);
        PoseEntier(record_, 11520, 20);
        PoseEntier(record_, 11524, 30);
        PoseEntier(record_, 11529, 3);
        PoseEntier(record_, 11533, 704);
        PoseEntier(record_, 11537, 576);
        PoseEntier(record_, 11541, 2);
        PoseEntier(record_, 11545, 5);
        PoseEntier(record_, 11549, 10);
        PoseEntier(record_, 11553, 40);
        PoseEntier(record_, 11557, 1);
        PoseEntier(record_, 11561, 4);
        PoseEntier(record_, 11568, 7);
        PoseTexte(record_, 11635, "127.0.0.5");
        PoseTexte(record_, 11658, "127.0.0.6");
        PoseEntier(record_, 11679, 9000);
        PoseEntier(record_, 11683, 12);
        std::memcpy(Cam().octets(), record_.data(), record_.size());
    }
    void Sauve()
    {
        // The flag is raised by hand because the page has just been loaded and nothing in it
        // differs from the record.
        page->DonneesModifiees = true;
        ASSERT_TRUE(page->ValideDonnees(false));
    }
    int32_t Entier(std::size_t offset) { return LitEntier(OctetsDe(Cam()), offset); }

private:
    std::string record_;
};

TEST_F(Page, GoldenRoundTripOfThePlateFields)
{
    // The bytes between the plate fields belong to others and must survive too.
    std::mt19937 alea(7);
    std::string bruit = RecordAleatoire(ParametresCamera::Taille, alea);
    // The noise also covers the id at offset 4. It must be 10 again before the copy, because Cam()
    // finds the record by that id.
    PoseEntier(bruit, 4, 10);
    PoseTexte(bruit, 8, "CAM1");
    std::memcpy(Cam().octets(), bruit.data(), bruit.size());
    // This comes after the noise is copied, since it builds on the bytes then in the record.
    PoseChampsPlaques();
    Ouvre();
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_EQ(page->LabelLibelle->text(), "CAM1");
    EXPECT_EQ(page->LstPeriphsE->currentIndex(), 9) << "none, PORTAIL's 8 inputs, then BARRIERE's input 1";
    // Position 0 is "none", so position 3 is PORTAIL's output 3.
    EXPECT_EQ(page->LstPeriphsS->currentIndex(), 3);
    // Percents become whole pixels of the panel: 20 % of 481 is 96 and 30 % of 361 is 108. For the
    // lime zone, 10 % gives 48 and 40 % gives 144.
    EXPECT_EQ(page->ZoneRouge, QPoint(96, 108));
    EXPECT_EQ(page->ZoneVerte, QPoint(48, 144));
    EXPECT_EQ(page->EditLimiter->text(), "4");
    EXPECT_EQ(page->AdresseInfoUDP->text(), "127.0.0.5");
    EXPECT_TRUE(page->BoutonAssocier->isVisibleTo(page));
    Sauve();
    // Going back from pixels loses precision: 96 * 100 / 481 is 19 in whole numbers. An untouched
    // zone must nevertheless be saved as 20.
    EXPECT_EQ(OctetsDe(Cam()), Record()) << "a load and a save keep every byte, the percents too";
    EXPECT_EQ(Tables().ConfigModifiee, 1);
    EXPECT_FALSE(page->DonneesModifiees);
}

TEST_F(Page, TheDeviceListsItems)
{
    Ouvre();
    // One "none" item comes first, then PORTAIL's items, then BARRIERE's.
    ASSERT_EQ(page->LstPeriphsE->count(), 1 + 8 + 1);
    ASSERT_EQ(page->LstPeriphsS->count(), 1 + 4 + 2);
    const std::string premier = depuisQString(page->LstPeriphsE->itemText(0));
    // The visible text fills 100 characters. A space and two tabbed numbers follow: the device id
    // and the input or output number, here 0 and 1 for "none".
    EXPECT_EQ(premier.size(), 100u + 1 + 4);
    EXPECT_EQ(premier.substr(100), " \t0\t1");
    const std::string entree = depuisQString(page->LstPeriphsE->itemText(3));
    EXPECT_EQ(entree.substr(0, 32), "PORTAIL             , " + ansi("Entrée") + "   3");
    // The choice is read back from the item's own text, so the tail after the label must keep its
    // form.
    EXPECT_EQ(ChoixDeItem(entree), (ChoixPeripherique{Periph(0).Id(), 3}));
    // Item 0 is "none" and items 1 to 4 are PORTAIL's outputs, which makes item 6 BARRIERE's
    // second.
    const std::string sortie = depuisQString(page->LstPeriphsS->itemText(6));
    EXPECT_EQ(sortie.substr(0, 34), "BARRIERE            , Sortie   2  ");
    EXPECT_EQ(ChoixDeItem(sortie), (ChoixPeripherique{Periph(1).Id(), 2}));
}

TEST_F(Page, TickingTheReductionMarksThePageAndShowsTheRedPickerOnceAPictureArrives)
{
    Cam().FixeZonePlaquesX(50);
    Cam().FixeZonePlaquesY(25);
    Cam().FixeZonePlaquesTailleX(2);
    Ouvre();
    EXPECT_FALSE(page->GroupeReduction->isVisibleTo(page));
    page->cbReduction->click();
    EXPECT_TRUE(page->DonneesModifiees);
    EXPECT_TRUE(page->GroupeReduction->isVisibleTo(page));
    EXPECT_TRUE(rouge->isVisible());
    EXPECT_EQ(rouge->size(), QSize(488, 281)) << "no picture yet: neither sized nor placed";
    // The timer keeps running until a tick finds a picture size. Only then can the picker be sized
    // and placed.
    EXPECT_TRUE(page->TimerInit->isActive());
    ImageArrive(704, 576);
    EXPECT_FALSE(page->TimerInit->isActive());
    EXPECT_EQ(rouge->size(), QSize(240, 361)) << "1/2 of the panel's width, its whole height";
    // 50 % of 481 is 240 and 25 % of 361 is 90, counted from the panel's corner on the screen.
    EXPECT_EQ(rouge->pos(), OrigineImage() + QPoint(240, 90));
    page->cbReduction->click();
    EXPECT_FALSE(rouge->isVisible());
}

// Scrolled so that the picture's top runs under the page's title, the picker shows only over the
// part of the picture in sight; scrolled back, it shows whole again.
TEST_F(Page, APickerShowsOnlyOverThePictureInSight)
{
    Cam().FixeReductionPlaques(1);
    Cam().FixeZonePlaquesTailleX(2);
    Ouvre();
    // The page fits its default room: in a lower one, where the picture still shows whole, it
    // scrolls.
    page->resize(page->width(), 520);
    ImageArrive(704, 576);
    auto* defilement = page->findChild<QScrollArea*>("DefilementContenu");
    ASSERT_NE(defilement, nullptr);
    // The layout has to settle after the resize before the scroll bar's range means anything.
    QCoreApplication::processEvents();
    ASSERT_GT(defilement->verticalScrollBar()->maximum(), 0);
    ASSERT_TRUE(rouge->isVisible());
    EXPECT_TRUE(rouge->mask().isEmpty()) << "the picture in sight: the picker whole";
    const QWidget* vue = defilement->viewport();
    const int hautImage = page->PanelImage->mapTo(vue, QPoint(0, 0)).y();
    // Scrolling to the panel's top plus half its height leaves the upper half of the picture out
    // of sight.
    defilement->verticalScrollBar()->setValue(hautImage + page->PanelImage->height() / 2);
    const QRect enVue(vue->mapToGlobal(QPoint(0, 0)), vue->size());
    ASSERT_LT(page->PanelImage->mapToGlobal(QPoint(0, 0)).y(), enVue.top()) << "the picture half scrolled out";
    ASSERT_TRUE(rouge->isVisible());
    // The mask is in the picker's own coordinates and is moved by its position to be compared with
    // the viewport on the screen.
    const QRect montre = rouge->mask().boundingRect().translated(rouge->pos());
    // In Qt an empty mask means an unclipped window, so this shows that the picker really was cut.
    EXPECT_FALSE(montre.isEmpty());
    EXPECT_TRUE(enVue.contains(montre)) << "shown part at y " << montre.top() << ", sight from " << enVue.top();
    defilement->verticalScrollBar()->setValue(0);
    EXPECT_TRUE(rouge->isVisible());
    EXPECT_TRUE(rouge->mask().isEmpty());
}

TEST_F(Page, FractionIndexesSizeThePicker)
{
    // Widths are fractions of the 481-pixel panel, cut to whole pixels: three quarters is 360, a
    // third 160. Indexes 7 and -1 take the fifth, 96, like index 5.
    const struct {
        int32_t index;
        int largeur;
    } cas[] = {{0, 481}, {1, 360}, {2, 240}, {3, 160}, {4, 120}, {5, 96}, {7, 96}, {-1, 96}};
    Cam().FixeReductionPlaques(1);
    for (const auto& c : cas) {
        Cam().FixeZonePlaquesTailleX(c.index);
        Ouvre();
        // Even an index outside the list must not mark the page as modified just by being loaded.
        EXPECT_FALSE(page->DonneesModifiees) << c.index;
        ImageArrive(704, 576);
        EXPECT_EQ(rouge->width(), c.largeur) << c.index;
    }
}

TEST_F(Page, ZonesFractionsAndDevicesTakePartOnlyWhileTheirBoxIsTicked)
{
    // Something is changed under all four boxes at once. The zones are plain fields that signal
    // nothing when assigned, so the comparison is called by hand.
    const auto change = [this] {
        page->ZoneRouge = {40, 40};
        page->ZoneVerte = {40, 40};
        page->ComboTailleReductionX->setCurrentIndex(3);
        page->ComboTailleReductionYMvt->setCurrentIndex(3);
        page->LstPeriphsE->setCurrentIndex(2);
        page->LstPeriphsS->setCurrentIndex(2);
        page->VerifieModifications();
    };
    Ouvre();
    change();
    EXPECT_FALSE(page->DonneesModifiees) << "nothing ticked: zones, fractions and devices are not compared";
    // Each case names the record's setter for one box, so the loop can tick that box alone.
    const struct {
        const char* nom;
        void (ParametresCamera::*coche)(uint8_t);
    } cas[] = {{"red zone", &ParametresCamera::FixeReductionPlaques},
               {"lime zone", &ParametresCamera::FixeReductionMvtPlaques},
               {"input", &ParametresCamera::FixeEntreeDetectionVoiture},
               {"output", &ParametresCamera::FixeSortieSurPlaque}};
    for (const auto& c : cas) {
        // The plate fields run from 11495 to the end of the integer at 11683. Clearing them
        // unticks the boxes left by the previous case and keeps the rest of the record, its id
        // included.
        std::memset(Cam().octets() + 11495, 0, 11687 - 11495);
        (Cam().*c.coche)(1);
        Ouvre();
        ASSERT_FALSE(page->DonneesModifiees) << c.nom;
        // The same changes as before now mark the page, and the one ticked box is the only
        // difference.
        change();
        EXPECT_TRUE(page->DonneesModifiees) << c.nom;
    }
}

TEST_F(Page, AnInputChangedWithItsBoxUntickedIsStillSaved)
{
    Ouvre();
    page->LstPeriphsE->setCurrentIndex(9);
    EXPECT_FALSE(page->DonneesModifiees);
    // The input alone did not mark the page. Another field has to do it before OK saves, and the
    // save then takes the input along.
    page->EditTemporisation->setText("3");
    ASSERT_TRUE(page->DonneesModifiees);
    page->ButtonOkClick();
    EXPECT_EQ(Cam().IdPeriphEntreePlaques(), Periph(1).Id());
    EXPECT_EQ(Cam().EntreePlaques(), 1);
    EXPECT_EQ(Cam().TemporisationPlaques(), 3);
}

TEST_F(Page, TheCheckRefusesLimitsAndPictureCounts)
{
    // The limit is tested on both sides for recording: 2 and 6 are refused, 3 is taken. It counts
    // only with its "Limiter" box ticked, and the output accepts 2. Picture counts of 0 and 21 are
    // refused and 20 is accepted.
    const struct {
        const char* nom;
        bool enreg, limiter, sortie, detect;
        const char *limite, *limiteSortie, *images;
        bool accepte;
    } cas[] = {
        {"a limit of 2 for recording", true, true, false, false, "2", "", "", false},
        {"a limit of 6 for recording", true, true, false, false, "6", "", "", false},
        {"a limit of 3 for recording", true, true, false, false, "3", "", "", true},
        {"a limit of 2 without Limiter", true, false, false, false, "2", "", "", true},
        {"a limit of 2 for the output", false, false, true, false, "", "2", "", true},
        {"0 pictures", false, false, false, true, "", "", "0", false},
        {"21 pictures", false, false, false, true, "", "", "21", false},
        {"20 pictures", false, false, false, true, "", "", "20", true},
    };
    for (const auto& c : cas) {
        Ouvre();
        messages.shown.clear();
        // Accepted cases change CAM1 for those that follow, so each case sets all the controls its
        // check depends on.
        page->cbEnregPlaques->setChecked(c.enreg);
        page->cbLimiter->setChecked(c.limiter);
        page->EditLimiter->setText(c.limite);
        page->cbSortiePlaques->setChecked(c.sortie);
        page->cbLimiterSortie->setChecked(c.sortie);
        page->EditLimiterSortie->setText(c.limiteSortie);
        page->cbDetectmvt->setChecked(c.detect);
        page->EditNbImages->setText(c.images);
        // Taken after the page is filled and before the check, so that a refused save can be shown
        // to leave the record as it was.
        const std::string avant = OctetsDe(Cam());
        EXPECT_EQ(page->ValideDonnees(false), c.accepte) << c.nom;
        EXPECT_EQ(messages.shown.size(), c.accepte ? 0u : 1u) << c.nom;
        if (!c.accepte) {
            EXPECT_EQ(OctetsDe(Cam()), avant) << c.nom;
            EXPECT_EQ(Titre(0), "Erreur") << c.nom;
        }
    }
}

TEST_F(Page, TheWiegandPortTakesOneTo65535WhileWiegandIsTicked)
{
    for (const bool wiegand : {true, false}) {
        for (const CasPort& cas : CasPorts()) {
            SCOPED_TRACE((wiegand ? "Wiegand <- " : "no Wiegand <- ") + cas.saisi.toStdString());
            // An accepted port is written to the record, so the three fields are put back before
            // each value typed.
            Cam().FixeWiegandPlaques(wiegand ? 1 : 0);
            Cam().FixeAdresseWiegand("127.0.0.6");
            Cam().FixePortWiegand(9000);
            Ouvre();
            messages.shown.clear();
            const std::string avant = OctetsDe(Cam());
            TapePort(page->PortWiegand, cas.saisi);
            // The field keeps what was typed, even a refused value. The refusal comes at
            // validation.
            EXPECT_EQ(page->PortWiegand->text(), cas.saisi);
            ASSERT_TRUE(page->DonneesModifiees);
            // Without Wiegand the port is not used: 0 ("none") is taken too.
            const bool accepte = cas.accepte || (!wiegand && cas.saisi == "0");
            EXPECT_EQ(page->ValideDonnees(false), accepte);
            if (accepte) {
                EXPECT_TRUE(messages.shown.empty());
                EXPECT_EQ(Cam().PortWiegand(), cas.saisi.toInt());
                continue;
            }
            ASSERT_EQ(messages.shown.size(), 1u);
            // The lowest port named in the message follows the box: 1 with Wiegand, 0 without.
            EXPECT_EQ(messages.shown[0].texte, TextePortRefuse("Wiegand : Port", wiegand ? 1 : 0, 65535));
            EXPECT_EQ(OctetsDe(Cam()), avant);
        }
    }
}

// While "Wiegand" is ticked the frame's address must be a dotted IPv4 address: anything else is
// refused with a box that names the field and what was typed, and nothing is saved.
TEST_F(Page, TheWiegandAddressMustBeDottedWhileWiegandIsTicked)
{
    // The last case repeats a refused address with the box unticked: it is then accepted and
    // stored as typed.
    const struct {
        const char* saisi;
        bool wiegand, accepte;
    } cas[] = {
        {"999.1.1.1", true, false}, {"10.0.0", true, false},   {"", true, false},
        {"camera-7", true, false},  {"10.0.0.7", true, true}, {"999.1.1.1", false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.wiegand ? "Wiegand <- " : "no Wiegand <- ") + c.saisi);
        Cam().FixeWiegandPlaques(c.wiegand ? 1 : 0);
        Cam().FixeAdresseWiegand("127.0.0.6");
        Cam().FixePortWiegand(9000);
        Ouvre();
        messages.shown.clear();
        const std::string avant = OctetsDe(Cam());
        page->AdresseWiegand->setText(c.saisi);
        page->DonneesModifiees = true;
        EXPECT_EQ(page->ValideDonnees(false), c.accepte);
        if (c.accepte) {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(Cam().AdresseWiegand(), c.saisi);
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].texte, ansi("« Wiegand » : « ") + c.saisi +
                                               ansi(" » n'est pas une adresse IP (quatre nombres de 0 à 255 séparés "
                                                    "par des points). Rien n'est enregistré."));
        EXPECT_EQ(Titre(0), "Erreur");
        // The refused address must leave the other plate fields unsaved too.
        EXPECT_EQ(OctetsDe(Cam()), avant);
    }
}

TEST_F(Page, ANewPictureSizeMarksThePageAndIsSaved)
{
    Cam().FixeLargeurImagePlaques(704);
    Cam().FixeHauteurImagePlaques(576);
    Ouvre();
    ImageArrive(704, 576);
    // The preview writes the size straight into the page, so the comparison is run by hand to
    // notice it.
    page->VerifieModifications();
    EXPECT_FALSE(page->DonneesModifiees);
    // Only the picture's size changes here, and that is enough to mark the page and to be saved.
    ImageArrive(1280, 720);
    page->VerifieModifications();
    EXPECT_TRUE(page->DonneesModifiees);
    page->ButtonOkClick();
    EXPECT_EQ(Cam().LargeurImagePlaques(), 1280);
    EXPECT_EQ(Cam().HauteurImagePlaques(), 720);
}

TEST_F(Page, ADeletedDeviceShowsTheFirstItemAndItsIdsStayUntilTheSave)
{
    // No device of the fixture is meant to have id 77, so its item cannot be found and the list
    // falls back to the first one.
    Cam().FixeIdPeriphSortiePlaques(77);
    Cam().FixeSortiePlaques(2);
    Ouvre();
    EXPECT_EQ(page->LstPeriphsS->currentIndex(), 0);
    EXPECT_EQ(Cam().IdPeriphSortiePlaques(), 77);
    EXPECT_FALSE(page->DonneesModifiees) << "its box is unticked";
    // With the box ticked the output is compared. The fallback to "none" must still not count as a
    // change made by the user.
    Cam().FixeSortieSurPlaque(1);
    Ouvre();
    EXPECT_EQ(page->LstPeriphsS->currentIndex(), 0);
    EXPECT_FALSE(page->DonneesModifiees) << "ticked: unchanged right after the load all the same";
    page->EditTemporisation->setText("1");
    page->ButtonOkClick();
    // The save stores what the list shows: the "none" item carries id 0 and number 1, which
    // replace 77 and 2.
    EXPECT_EQ(Cam().IdPeriphSortiePlaques(), 0);
    EXPECT_EQ(Cam().SortiePlaques(), 1);
}

TEST_F(Page, AssociatingPutsTheLimeZoneOnTheRedOne)
{
    Cam().FixeReductionPlaques(1);
    Cam().FixeReductionMvtPlaques(1);
    Cam().FixeZonePlaquesX(30);
    Cam().FixeZonePlaquesY(30);
    Cam().FixeZonePlaquesTailleX(3);
    Cam().FixeZonePlaquesTailleY(4);
    Ouvre();
    // The pickers take their size and place once a picture is there, so the geometries compared
    // below are real ones.
    ImageArrive(704, 576);
    page->BoutonAssocierClick();
    EXPECT_EQ(vert->geometry(), rouge->geometry());
    EXPECT_EQ(page->ZoneVerte, page->ZoneRouge);
    EXPECT_EQ(page->ComboTailleReductionXMvt->currentIndex(), 3);
    EXPECT_EQ(page->ComboTailleReductionYMvt->currentIndex(), 4);
    EXPECT_TRUE(page->DonneesModifiees);
    page->ButtonOkClick();
    // 30 % of 481 is 144 pixels, and 144 * 100 / 481 would give back 29. The lime zone must still
    // be stored as 30.
    EXPECT_EQ(Cam().ZoneMvtPlaquesX(), 30);
    EXPECT_EQ(Cam().ZoneMvtPlaquesY(), 30);
    EXPECT_EQ(Cam().ZoneMvtPlaquesTailleX(), 3);
}

TEST_F(Page, TheMoveBoxesStayOppositeAndLimitControlsFollowTheirBox)
{
    Ouvre();
    EXPECT_TRUE(page->FlagDepPlq->isChecked());
    // Both directions are clicked, since each box has to untick the other.
    page->FlagDepMvt->click();
    EXPECT_FALSE(page->FlagDepPlq->isChecked());
    page->FlagDepPlq->click();
    EXPECT_FALSE(page->FlagDepMvt->isChecked());
    // isVisibleTo asks whether a control would show inside the page, so the result does not depend
    // on the window being on screen.
    EXPECT_FALSE(page->cbLimiter->isVisibleTo(page));
    page->cbEnregPlaques->click();
    EXPECT_TRUE(page->cbLimiter->isVisibleTo(page));
    EXPECT_TRUE(page->EditLimiter->isVisibleTo(page));
    // The recording box reveals its own limit and leaves the output's limit hidden until the
    // output box is ticked.
    EXPECT_FALSE(page->cbLimiterSortie->isVisibleTo(page));
    page->cbSortiePlaques->click();
    EXPECT_TRUE(page->LabelLimiterSortie->isVisibleTo(page));
}

} // namespace
