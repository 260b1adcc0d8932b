// The plate and face tabs of the search dialog on the offscreen platform, over a fixture day of
// CAM1 (MJPEG, readings at 10:05:02 and 10:06:30 with their pictures): the filters, the lines,
// the picture of a clicked line and its opening, the playback second of a double click, the plate
// export, and the same day asked of the recorder stand-in.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "controls/qjv_bouton.h"
#include "environnement_recherche.h"
#include "jour_cam1.h"
#include "platform/cp1252.h"
#include "support/attente.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/onglets/controles_onglet.h"
#include "viewer/search/d_recherche_magneto.h"
#include "viewer/search/onglets/onglet_plaque.h"
#include "viewer/search/onglets/onglet_reco_face.h"
#include "viewer/search/onglets/vignette_onglet.h"

namespace fs = std::filesystem;
using namespace recherche_test;

namespace {

const QDate JourOngletsPlaqueVisage(2026, 12, 14);

class OngletsPlaqueVisage : public EnvironnementRecherche {
protected:
    // The day's files are written before the dialog exists. Both tabs then get the same day and
    // the first camera, CAM1, so a test can start either search at once.
    OngletsPlaqueVisage()
    {
        EcritJour();
        dialogue = std::make_unique<TDRechercheMagneto>();
        for (QDateEdit* d : {p().DateDebPlaque, p().DateFinPlaque, f().DateDebRecoFace, f().DateFinRecoFace})
            d->setDate(JourOngletsPlaqueVisage);
        p().ListeCameraPlaque->item(0)->setSelected(true);
        f().ListeCameraRecoFace->item(0)->setSelected(true);
    }
    ~OngletsPlaqueVisage() override
    {
        dialogue.reset();
        if (serveur)
            serveur->Arrete();
    }
    void EcritJour()
    {
        EcritJourCam1(dossier.path(), "P4000,F", {"plq", "rcf"});
    }
    OngletPlaque& p() { return *dialogue->PagePlaque; }
    OngletRecoFace& f() { return *dialogue->PageRecoFace; }
    static std::vector<std::string> Lignes(const QListWidget& liste)
    {
        std::vector<std::string> r;
        for (int i = 0; i < liste.count(); ++i)
            r.push_back(Cp1252(liste.item(i)->text()));
        return r;
    }
    // Sends the click signal alone, without the double click one, so a test can look at the
    // picture without opening the line.
    static void Clic(QListWidget& liste, int i)
    {
        liste.setCurrentRow(i);
        emit liste.itemClicked(liste.item(i));
    }
    static void DoubleClic(QListWidget& liste, int i)
    {
        liste.setCurrentRow(i);
        emit liste.itemDoubleClicked(liste.item(i));
    }
    // The stand-in serving the drives folder; CAM1's search entry and pane 0 point at it.
    void Distant()
    {
        serveur = DemarreEnregistreurCam1(dossier / "drives", journal);
        CamerasDialogue().Cameras[0].AdresseEnregistreur = "127.0.0.1";
        CamerasDialogue().Cameras[0].PortEnregistreur = serveur->Port();
        std::snprintf(TableVoies[0].AdresseEnregistreur, sizeof TableVoies[0].AdresseEnregistreur, "127.0.0.1");
        TableVoies[0].PortEnregistreur = serveur->Port();
        Visu().Mots.EnregistreurLocal = 0;
    }

    zr8::test::ScopedEnv racine{"ZR8_ROOT", dossier.path().string()};
    // Declared before the server that is started with it, and so destroyed after it.
    JournalEnregistreur journal{dossier / "journal.log"};
    std::unique_ptr<ServeurEnregistreur> serveur;
    std::unique_ptr<TDRechercheMagneto> dialogue;
};

// The two plate readings of the fixture day, in the form the tab writes them: hour, H, minute, a
// colon and the second.
const std::vector<std::string> LignesPlaques{zr8::ansi("Le 14/12/2026 à 10H05:02 : CAM1->AB123CD"),
                                              zr8::ansi("Le 14/12/2026 à 10H06:30 : CAM1->AB123CD")};

TEST_F(OngletsPlaqueVisage, ToutErasesTheTypedPlateAndAPlateTextFilters)
{
    EXPECT_TRUE(p().cbPlaqueTout->isChecked());
    // The text matches no reading, so finding both lines shows that it was erased before the
    // search and not used as a filter.
    p().PlaqueRecherchee->setText("XX999XX");
    p().BoutonOKPlaqueClick();
    EXPECT_EQ(p().PlaqueRecherchee->text(), "");
    EXPECT_EQ(Lignes(*p().ListePlaque), LignesPlaques);

    // One answer is enough. The first filtered search finds the list filled and asks; it leaves
    // the list empty, so the next one has nothing to ask about.
    messages.answers = {zr8::ReponseOui};
    p().cbPlaqueCherchee->setChecked(true);
    p().PlaqueRecherchee->setText("XX999XX");
    p().BoutonOKPlaqueClick();
    EXPECT_EQ(p().ListePlaque->count(), 0);
    p().PlaqueRecherchee->setText("AB123CD");
    p().BoutonOKPlaqueClick();
    EXPECT_EQ(Lignes(*p().ListePlaque), LignesPlaques);
    // click() goes through the button's signals like a user's click. The text is erased at once,
    // without a search.
    p().cbPlaqueTout->click();
    EXPECT_EQ(p().PlaqueRecherchee->text(), "");
}

TEST_F(OngletsPlaqueVisage, TypedPlatesAreCapitalsOfTwentyCharactersAtMost)
{
    // Typed key by key so that the field's own rules apply: 22 characters are sent, the letters
    // become capitals and the last two are refused.
    QTest::keyClicks(p().PlaqueRecherchee, "ab123cd-0123456789-xyz");
    EXPECT_EQ(p().PlaqueRecherchee->text(), "AB123CD-0123456789-X");
}

TEST_F(OngletsPlaqueVisage, AClickedLineShowsItsReadingPicture)
{
    p().BoutonOKPlaqueClick();
    f().BoutonOKRecoFaceClick();
    ASSERT_EQ(p().ListePlaque->count(), 2);
    ASSERT_EQ(f().ListeRecoFace->count(), 2);
    // The dialog is not shown here, so isVisible() would be false for every control. isHidden()
    // tells whether the control itself was hidden.
    EXPECT_TRUE(p().ImageEvtPlaque->isHidden());
    EXPECT_FALSE(p().LabelPasImagePlaque->isHidden());
    Clic(*p().ListePlaque, 0);
    EXPECT_FALSE(p().ImageEvtPlaque->isHidden());
    EXPECT_TRUE(p().LabelPasImagePlaque->isHidden());
    EXPECT_EQ(p().ImageEvtPlaque->pixmap().width(), recorder_test::Largeur);
    Clic(*f().ListeRecoFace, 1);
    EXPECT_FALSE(f().ImageEvtRecoFace->isHidden());
    EXPECT_EQ(PositionMagneto().Seconde, 0); // the line's second is given back
    // A line whose picture is missing brings the label back.
    fs::remove(dossier / "drives/c/rec/CAM1/14-12-2026/10/14-12-2026-10-0610_06_30.jpg");
    Clic(*p().ListePlaque, 1);
    EXPECT_TRUE(p().ImageEvtPlaque->isHidden());
    EXPECT_FALSE(p().LabelPasImagePlaque->isHidden());
}

TEST_F(OngletsPlaqueVisage, ADoubleClickOnThePictureOpensItAsBmp)
{
    const fs::path bin = dossier / "bin";
    fs::create_directories(bin);
    // A replacement for xdg-open that writes its argument to ouvert.txt instead of starting a
    // program. It needs the execute right given below, and its folder must come first in PATH to
    // be found before an installed one.
    zr8::test::writeFile(bin / "xdg-open", "#!/bin/sh\necho \"$1\" > \"" + (dossier / "ouvert.txt").string() + "\"\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    zr8::test::ScopedEnv chemin{"PATH", bin.string() + ":" + std::getenv("PATH")};
    dialogue->show();
    dialogue->Onglet->setCurrentWidget(&p());
    p().BoutonOKPlaqueClick();
    Clic(*p().ListePlaque, 0);
    // A real mouse event this time, which is why the dialog was shown and the tab made current
    // before it.
    QTest::mouseDClick(p().ImageEvtPlaque, Qt::LeftButton);
    const fs::path bmp = dossier / "DONNEES/tmp.bmp";
    // A BMP file starts with the letters BM, so this checks the format written and not just the
    // file's name.
    EXPECT_EQ(zr8::test::readFile(bmp).substr(0, 2), "BM");
    // The command runs in its own process, so the test has to wait for it. The shell creates the
    // file empty before echo fills it, hence a size above 1 and not mere existence.
    ASSERT_TRUE(zr8::test::waitUntil([&] { return zr8::test::readFile(dossier / "ouvert.txt").size() > 1; }));
    EXPECT_EQ(zr8::test::readFile(dossier / "ouvert.txt"), bmp.string() + "\n");
}

TEST_F(OngletsPlaqueVisage, ADoubleClickPlaysThePlateFourSecondsEarlierAndTheFaceAtItsSecond)
{
    struct Cas {
        QListWidget* liste;
        const char* ligne;
        int minute, seconde;
    };
    // Plates open four seconds earlier: 30 - 4 = 26, while 2 - 4 is held at 0 within the same
    // minute. Faces open at their own second, 37 staying 37.
    const Cas cas[] = {
        {p().ListePlaque, "Le 14/12/2026 à 10H05:02 : CAM1->AB123CD", 5, 0},
        {p().ListePlaque, "Le 14/12/2026 à 10H06:30 : CAM1->AB123CD", 6, 26},
        {f().ListeRecoFace, "Le 14/12/2026 à 10H05:00 : CAM1->DUPONT", 5, 0},
        {f().ListeRecoFace, "Le 14/12/2026 à 10H06:37 : CAM1->DUPONT", 6, 37},
    };
    for (const Cas& c : cas) {
        c.liste->clear();
        // The line is put in by hand, without a search, so day, time and camera can only come from
        // its text. The list is cleared first to make it row 0.
        AjouteLignesResultat(*c.liste, {zr8::ansi(c.ligne)});
        // Each double click hides the dialog, so it is shown again for every case; otherwise the
        // last check of the round would prove nothing.
        dialogue->show();
        DoubleClic(*c.liste, 0);
        const PositionLecture position = PositionMagneto();
        EXPECT_EQ(position.DateMagneto, "14-12-2026") << c.ligne;
        EXPECT_EQ(position.Heure, 10) << c.ligne;
        EXPECT_EQ(position.Minute, c.minute) << c.ligne;
        EXPECT_EQ(position.Seconde, c.seconde) << c.ligne;
        EXPECT_EQ(c.liste->item(0)->checkState(), Qt::Checked) << c.ligne;
        EXPECT_FALSE(dialogue->isVisible());
        EXPECT_EQ(std::string(TableVoies[0].NomCamera), "CAM1");
    }
}

TEST_F(OngletsPlaqueVisage, FacesByRadioButton)
{
    const fs::path rcf = dossier / "drives/c/rec/CAM1/14-12-2026/10/14-12-2026-10-05.rcf";
    // Replaces the readings of 10:05 with five of differing case. The reading of 10:06:30 stays as
    // the fixture wrote it and accounts for the 30 in the expected lists.
    zr8::test::writeFile(rcf, "001;0;inconnu;\n002;0;DUPONT;\n003;0;Dup;\n004;0;INCONNU;\n005;0;dup;\n");
    struct Cas {
        QRadioButton* radio;
        const char* texte;
        std::vector<int> secondes;
    };
    // The first button ignores the typed text. The second finds "inconnu" and "INCONNU" alike. The
    // third looks for the text anywhere in the name and in any case: "dup" finds DUPONT, Dup and
    // dup.
    const Cas cas[] = {
        {f().FlagRecoFaceTous, "ignored", {1, 2, 3, 4, 5, 30}},
        {f().FlagRecoFaceInconnu, "", {1, 4}},
        {f().FlagRecoFacePersonne, "dup", {2, 3, 5, 30}},
    };
    for (const Cas& c : cas) {
        // Starting with an empty list avoids the question about existing lines, for which no
        // answer is queued.
        f().ListeRecoFace->clear();
        c.radio->setChecked(true);
        f().PersonneRecoFace->setText(c.texte);
        f().BoutonOKRecoFaceClick();
        std::vector<int> secondes;
        // The first colon of a line stands between minute and second, as in 10H05:02, so the two
        // digits after it are the second.
        for (const std::string& l : Lignes(*f().ListeRecoFace))
            secondes.push_back(NombreA(l, l.find(':') + 1, 2));
        EXPECT_EQ(secondes, c.secondes) << c.texte;
    }
}

TEST_F(OngletsPlaqueVisage, ExportAllWritesThePlatesAndSaysWhere)
{
    AjouteLignesResultat(*p().ListePlaque, {zr8::ansi("Le 14/12/2026 à 10H05:02 : CAM1->AB123CD"),
                                            zr8::ansi("Le 14/12/2026 à 10H06:30 : CAM2->EF456GH")});
    // The handler is called directly with the button as its sender. This button exports every
    // line; QJBouton3, used below, exports the selected ones.
    p().QJBouton4->OnClick(p().QJBouton4);
    const fs::path fichier = dossier / "DONNEES/plaques.txt";
    // One plate per line, taken from what follows the arrow, whatever the camera, with Windows
    // line ends.
    EXPECT_EQ(zr8::test::readFile(fichier), "AB123CD\r\nEF456GH\r\n");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].titre, zr8::ansi("Exportation terminée"));
    EXPECT_EQ(messages.shown[0].texte, fichier.string());

    p().ListePlaque->item(1)->setSelected(true);
    p().QJBouton3->OnClick(p().QJBouton3);
    // The file is written anew and not added to: AB123CD from the first export is gone.
    EXPECT_EQ(zr8::test::readFile(fichier), "EF456GH\r\n");

    p().ListePlaque->clear();
    p().QJBouton4->OnClick(p().QJBouton4);
    EXPECT_EQ(messages.shown.back().texte, zr8::ansi("Il n'y a rien à exporter"));
    EXPECT_EQ(messages.shown.back().titre, "quelvoZR8");
}

TEST_F(OngletsPlaqueVisage, AnExportThatCannotBeWrittenClaimsNothing)
{
    AjouteLignesResultat(*p().ListePlaque, {zr8::ansi("Le 14/12/2026 à 10H05:02 : CAM1->AB123CD")});
    // The data folder does not exist. The export must not create it, and its one message must name
    // the path under the ordinary title instead of announcing a finished export.
    Visu().Dossiers.DossierDonnees = dossier / "absent";
    p().QJBouton4->OnClick(p().QJBouton4);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].titre, "quelvoZR8");
    EXPECT_NE(messages.shown[0].texte.find((dossier / "absent/plaques.txt").string()), std::string::npos);
    EXPECT_FALSE(fs::exists(dossier / "absent"));
}

TEST_F(OngletsPlaqueVisage, FromTheRecorderTheSameLinesAndThePlatePictureFetched)
{
    // These first searches read the folders in place and give the reference lists. They have to
    // run before Distant(), which sends later searches to the recorder.
    p().BoutonOKPlaqueClick();
    f().BoutonOKRecoFaceClick();
    const auto plaques = Lignes(*p().ListePlaque), visages = Lignes(*f().ListeRecoFace);
    ASSERT_EQ(plaques, LignesPlaques);
    Distant();
    // The viewer does not reach the recorder's folders.
    zr8::test::ScopedEnv ailleurs{"ZR8_DRIVES", (dossier / "ailleurs").string()};
    // Both lists still hold their lines, so each of the two searches asks once before replacing
    // them.
    messages.answers = {zr8::ReponseOui, zr8::ReponseOui};
    p().BoutonOKPlaqueClick();
    f().BoutonOKRecoFaceClick();
    EXPECT_EQ(Lignes(*p().ListePlaque), plaques);
    EXPECT_EQ(Lignes(*f().ListeRecoFace), visages);
    Clic(*p().ListePlaque, 1);
    EXPECT_FALSE(p().ImageEvtPlaque->isHidden());
    Clic(*f().ListeRecoFace, 1);
    // The plate tab gets its picture from the recorder, the face tab does not: its lines are the
    // same, but a click leaves the label in place of the picture.
    EXPECT_TRUE(f().ImageEvtRecoFace->isHidden());
    EXPECT_FALSE(f().LabelPasImageRecoFace->isHidden());
}

} // namespace
