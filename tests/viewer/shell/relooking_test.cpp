// The viewer's look on Qt's offscreen platform: the look dialog with scripted boxes, pickers and
// volumes (temporary folders), the buttons' look, the main window dressed by ApplyLook with a
// JPEG logo turned into a bitmap the panes show, and the pop-up entry's rights.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "fenetre_lecteur_test.h"
#include "libs/codec/photo_jpeg.h"
#include "support/scripted_messages.h"
#include "viewer/shell/annexes/d_skins.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/panes/habillage_lecteur.h"
#include "viewer/shell/annexes/relooking.h"
#include "libs/store/historique.h"

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

constexpr const char* NomLook = "visualisateur.lck";

// The text of line n (1-based) of a look file.
std::string Ligne(const fs::path& fichier, int n)
{
    std::string contenu = readFile(fichier), ligne;
    std::size_t debut = 0;
    for (int i = 1; i <= n; ++i) {
        const std::size_t fin = contenu.find("\r\n", debut);
        if (fin == std::string::npos)
            return "";
        ligne = contenu.substr(debut, fin - debut);
        debut = fin + 2;
    }
    return ligne;
}

// A JPEG picture `largeur` wide, red on its left half and blue on its right half.
std::string JpegDeuxCouleurs(int largeur, int hauteur)
{
    // The vector starts at zero and green is not written below, so it stays 0. The halves meet at
    // largeur / 2: with a width of 162, columns 0 to 80 are red and 81 to 161 are blue.
    ImageRvb image{largeur, hauteur, std::vector<uint8_t>(std::size_t(largeur) * hauteur * 3)};
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            uint8_t* p = &image.pixels[(std::size_t(y) * largeur + x) * 3];
            p[0] = x < largeur / 2 ? 255 : 0;
            p[2] = x < largeur / 2 ? 0 : 255;
        }
    auto jpeg = EncodeJpeg(image);
    return jpeg ? std::string(jpeg->begin(), jpeg->end()) : std::string();
}

// JPEG compression is lossy, so a decoded pixel is compared with a margin on its three channels.
// Full red and full blue differ by 255 on two of them, far beyond it.
bool Proche(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

// Fixture that gives the look dialog a private data folder, two folders used as volumes and
// answers for the pickers. The lambdas read these members when called, not when installed, so a
// test can change an answer between two clicks.
class Aspect : public FenetreLecteurTest {
protected:
    Aspect()
    {
        ChoisitDossierHistorique(racine / "DONNEES");
        fs::create_directories(racine / "usb1");
        fs::create_directories(racine / "usb2");
        ServicesAspect().Volumes = [this] { return volumes; };
        ServicesAspect().ChoixCouleur = [this](int32_t, QWidget*) { return couleurChoisie; };
        ServicesAspect().ChoixPolice = [this](const QFont&, QWidget*) { return policeChoisie; };
    }
    // The installed lambdas hold this fixture's address, so they have to be replaced before it
    // goes away; otherwise a later dialog would call into a destroyed object.
    ~Aspect() override { ServicesAspect() = ServicesSkins{}; }

    fs::path Look() const { return racine / "DONNEES" / NomLook; }
    // Replaces the list the volume service gives. A dialog that is already open shows it after
    // BoutonActualiserClick, so call this before building the dialog or refresh afterwards.
    void Volumes(std::initializer_list<const char*> noms)
    {
        volumes.clear();
        for (const char* nom : noms)
            volumes.push_back({racine / nom, LibelleVolume(racine / nom, nom)});
    }
    // Describes a logged-on user, with or without the administer right. The other rights stay as
    // they are, so a test that needs a known state assigns a fresh DroitsVisu first.
    void Connecte(bool administrer = true)
    {
        ParametresUtilisateur& u = Droits().FicheUtilisateur;
        u.FixeLogin("agent");
        u.FixeDroitAdministrer(administrer ? 1 : 0);
        Droits().UtilisateurIdentifie = 1;
    }

    zr8::test::ScriptedMessages boites;
    std::vector<VolumeAmovible> volumes;
    std::optional<int32_t> couleurChoisie;
    std::optional<QFont> policeChoisie;
};

TEST_F(Aspect, AppliquerAddsBmpToALogoNameOfOneTo95Characters)
{
    // Pairs of typed and saved names. An ending .bmp is recognised whatever its case; another
    // extension is kept and .bmp goes after it. The bound is on the typed length: 95 characters
    // become 99 with the extension, while 96 are saved as they are.
    const struct {
        std::string tape, ecrit;
    } cas[] = {
        {"logo", "logo.bmp"},
        {"logo.BMP", "logo.BMP"},
        {"logo.jpg", "logo.jpg.bmp"},
        {"", ""},
        {std::string(95, 'a'), std::string(95, 'a') + ".bmp"},
        {std::string(96, 'a'), std::string(96, 'a')},
    };
    for (const auto& c : cas) {
        TDSkins dialogue(nullptr);
        dialogue.Logo->setText(QString::fromStdString(c.tape));
        dialogue.BoutonOKClick();
        EXPECT_EQ(dialogue.ApparenceAppliquee, 1);
        EXPECT_EQ(LookVisu().FichierLogo, c.ecrit) << c.tape;
        EXPECT_EQ(Ligne(Look(), 4), c.ecrit) << c.tape;
    }
}

TEST_F(Aspect, TheDialogShowsTheFileAndAnUnofferedSizeSelectsTheFirstItem)
{
    Apparence fichier;
    fichier.NomApplication = "Site";
    fichier.FichierLogo = "marque.bmp";
    fichier.TaillePolice = 13;
    fichier.AugmentationBandeauMagneto = 20;
    fichier.MontrerCameraSelectionnee = 1;
    fichier.CouleurZozivezo = 0x123456;
    fichier.NomPolice = "Courier";
    ASSERT_TRUE(EcritFichierLook(Look(), fichier));
    TDSkins dialogue(nullptr);
    EXPECT_EQ(dialogue.windowTitle(), QString::fromUtf8("Modification de l'aspect du visualisateur"));
    EXPECT_EQ(dialogue.TaillePolice->currentText(), "8");
    EXPECT_EQ(dialogue.Nom->text(), "Site");
    EXPECT_EQ(dialogue.Logo->text(), "marque.bmp");
    EXPECT_EQ(dialogue.BandeauMagneto->text(), "20");
    EXPECT_TRUE(dialogue.DoublerBandeauCamera->isChecked());
    EXPECT_EQ(dialogue.CouleurZozivezo->Couleur(), 0x123456);
    EXPECT_EQ(dialogue.Police->text(), "Courier");
    dialogue.BoutonOKClick();
    EXPECT_EQ(Ligne(Look(), 13), "8");
    EXPECT_EQ(Ligne(Look(), 11), std::to_string(0x123456));
    EXPECT_EQ(LookVisu().TaillePolice, 8);
}

TEST_F(Aspect, PickedColoursAndFontReachTheLiveLookAndTheFile)
{
    TDSkins dialogue(nullptr);
    couleurChoisie = 0x0000FF;
    dialogue.CouleurTitre->OnMouseUp();
    couleurChoisie.reset();
    dialogue.CouleurFond->OnMouseUp();
    policeChoisie = QFont("Courier", 14);
    dialogue.PoliceClick();
    dialogue.BoutonOKClick();
    EXPECT_EQ(LookVisu().CouleurTitres, 0x0000FF);
    EXPECT_EQ(LookVisu().CouleurFond, 0x333333) << "a cancelled picker keeps the colour";
    EXPECT_EQ(LookVisu().NomPolice, "Courier");
    EXPECT_EQ(Ligne(Look(), 1), "255");
    EXPECT_EQ(Ligne(Look(), 17), "Courier");
}

TEST_F(Aspect, TheLanguagesAreThePiecesOfTheTablesFirstLine)
{
    // The cedilla is the single byte E7, not UTF-8. The literal is cut after it because a
    // hexadecimal escape takes in the hex digits that follow, and the a of "ais" is one. The empty
    // piece between the two semicolons keeps its place, so Deutsch is item 3 of 4.
    writeFile(racine / "langues.csv", "Fran\xE7" "ais;English;;Deutsch\r\ntexte;text;;Text\r\n");
    LookVisu().ColonneLangue = 1;
    TDSkins dialogue(nullptr);
    ASSERT_EQ(dialogue.Langue->count(), 4);
    EXPECT_EQ(dialogue.Langue->itemText(0), QString::fromUtf8("Français"));
    EXPECT_EQ(dialogue.Langue->itemText(3), "Deutsch");
    EXPECT_EQ(dialogue.Langue->currentIndex(), 1);
    dialogue.Langue->setCurrentIndex(3);
    dialogue.BoutonOKClick();
    EXPECT_EQ(Ligne(Look(), 19), "3");
    fs::remove(racine / "langues.csv");
    TDSkins sansTable(nullptr);
    EXPECT_EQ(sansTable.Langue->count(), 0);
    sansTable.BoutonOKClick();
    EXPECT_EQ(Ligne(Look(), 19), "-1");
}

TEST_F(Aspect, DefaultsThenCancelLeaveTheFileAndTheLiveLook)
{
    Apparence fichier;
    fichier.CouleurTitres = 0x0000FF;
    fichier.FichierLogo = "marque.bmp";
    ASSERT_TRUE(EcritFichierLook(Look(), fichier));
    const std::string avant = readFile(Look());
    // File and live look get different title colours, so the check below can tell which one the
    // dialog shows: red comes from the file, green would have come from the live look.
    LookVisu().CouleurTitres = 0x00FF00;
    TDSkins dialogue(nullptr);
    EXPECT_EQ(dialogue.CouleurTitre->Couleur(), 0x0000FF);
    dialogue.BoutonDefautClick();
    EXPECT_EQ(dialogue.CouleurTitre->Couleur(), 0x482400);
    EXPECT_EQ(dialogue.Logo->text(), "");
    EXPECT_EQ(dialogue.Nom->text(), "quelvoZR8");
    dialogue.BoutonAnnulerClick();
    EXPECT_EQ(dialogue.ApparenceAppliquee, 0);
    EXPECT_EQ(readFile(Look()), avant);
    EXPECT_EQ(LookVisu().CouleurTitres, 0x00FF00);
}

TEST_F(Aspect, ExportThenImportBetweenTwoVolumes)
{
    Volumes({"usb1", "usb2"});
    Apparence fichier;
    fichier.CouleurTitres = 0x0000FF;
    fichier.FichierLogo = "marque.bmp";
    ASSERT_TRUE(EcritFichierLook(Look(), fichier));
    writeFile(racine / "DONNEES" / "marque.bmp", "BMP1");
    TDSkins dialogue(nullptr);
    ASSERT_EQ(dialogue.ListeDrives->count(), 2);
    EXPECT_EQ(dialogue.ListeDrives->currentIndex(), 0);
    dialogue.BoutonExportClick();
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, "L'apparence est export\xE9" "e");
    EXPECT_EQ(boites.shown[0].titre, "quelvoZR8");
    EXPECT_EQ(readFile(racine / "usb1" / NomLook), readFile(Look()));
    EXPECT_EQ(readFile(racine / "usb1" / "marque.bmp"), "BMP1");

    Apparence autre;
    autre.CouleurTitres = 0x00FF00;
    autre.FichierLogo = "autre.bmp";
    ASSERT_TRUE(EcritFichierLook(racine / "usb2" / NomLook, autre));
    writeFile(racine / "usb2" / "autre.bmp", "BMP2");
    dialogue.ListeDrives->setCurrentIndex(1);
    dialogue.BoutonImportClick();
    EXPECT_EQ(boites.shown.size(), 1u) << "a successful import says nothing";
    EXPECT_EQ(readFile(Look()), readFile(racine / "usb2" / NomLook));
    EXPECT_EQ(readFile(racine / "DONNEES" / "autre.bmp"), "BMP2");
    EXPECT_EQ(dialogue.CouleurTitre->Couleur(), 0x00FF00) << "the dialog shows the imported look";
    EXPECT_EQ(LookVisu().CouleurTitres, 0x482400) << "the live look follows at the next ApplyLook";
}

TEST_F(Aspect, ImportAndExportFailures)
{
    const std::string Erreur = "Une erreur est survenue lors de l'importation";
    TDSkins dialogue(nullptr);
    dialogue.BoutonImportClick();
    dialogue.BoutonExportClick();
    ASSERT_EQ(boites.shown.size(), 2u);
    EXPECT_EQ(boites.shown[0].texte, "Veuillez s\xE9lectionner un disque USB");
    EXPECT_EQ(boites.shown[1].texte, "Veuillez s\xE9lectionner un disque USB");

    Volumes({"usb1"});
    dialogue.BoutonActualiserClick();
    ASSERT_EQ(dialogue.ListeDrives->currentIndex(), 0);
    // The recorded messages are emptied so that index 0 belongs to the next click; at() throws
    // when no message came, which fails the test instead of reading past the end.
    boites.shown.clear();
    dialogue.BoutonImportClick();
    EXPECT_EQ(boites.shown.at(0).texte, Erreur) << "no look file on the volume";
    EXPECT_FALSE(fs::exists(Look()));

    // The look file is copied before the logo is dealt with. With an empty logo name the error is
    // shown, yet the look in DONNEES is already the new one: the error does not mean that nothing
    // changed.
    Apparence sansLogo;
    sansLogo.CouleurTitres = 0x0000FF;
    ASSERT_TRUE(EcritFichierLook(racine / "usb1" / NomLook, sansLogo));
    boites.shown.clear();
    dialogue.BoutonImportClick();
    EXPECT_EQ(boites.shown.at(0).texte, Erreur) << "a look without a logo";
    EXPECT_EQ(readFile(Look()), readFile(racine / "usb1" / NomLook)) << "the look file itself was replaced";

    Apparence hostile;
    // Seen from DONNEES or from usb1, this name leads to x.jpg in the folder above them. The x.jpg
    // on the volume has other contents, so if it were copied to that path, the changed text would
    // show it.
    hostile.FichierLogo = "../x.jpg";
    ASSERT_TRUE(EcritFichierLook(racine / "usb1" / NomLook, hostile));
    writeFile(racine / "x.jpg", "outside");
    writeFile(racine / "usb1" / "x.jpg", "on the volume");
    boites.shown.clear();
    dialogue.BoutonImportClick();
    EXPECT_EQ(boites.shown.at(0).texte, Erreur);
    EXPECT_EQ(readFile(racine / "x.jpg"), "outside");
    dialogue.BoutonExportClick();
    EXPECT_EQ(boites.shown.at(1).texte, "Une erreur est survenue lors de l'exportation");
    EXPECT_EQ(readFile(racine / "x.jpg"), "outside");
}

TEST_F(Aspect, AButtonKeepsItsVisibilityAndEnabledState)
{
    // The three bytes of a colour differ, so swapped channels would show. The disabled colours are
    // expected 0x10 higher on each byte: 0x102030 gives 0x203040 and 0x405060 gives 0x506070.
    LookVisu().CouleurBoutonDe = 0x102030;
    LookVisu().CouleurBoutonA = 0x405060;
    LookVisu().CouleurSurvolDe = 0x0000FF;
    QWidget parent;
    // isVisible() is true only if the ancestors are shown too, so without this line the visible
    // cases would fail whatever the function does.
    parent.show();
    for (bool visible : {true, false})
        for (bool actif : {true, false}) {
            TQJBouton bouton(&parent);
            bouton.setVisible(visible);
            bouton.SetEnabled(actif);
            AppliqueApparenceBouton(&bouton);
            EXPECT_EQ(bouton.isVisible(), visible);
            EXPECT_EQ(bouton.Enabled(), actif);
            EXPECT_EQ(bouton.ColorFrom(), 0x102030);
            EXPECT_EQ(bouton.ColorTo(), 0x405060);
            EXPECT_EQ(bouton.OverColorFrom(), 0x0000FF);
            EXPECT_EQ(bouton.BorderColor(), 0x102030);
            EXPECT_EQ(bouton.ShadowColor(), 0x102030);
            EXPECT_EQ(bouton.DisabledColorFrom(), 0x203040);
            EXPECT_EQ(bouton.DisabledColorTo(), 0x506070);
            EXPECT_FALSE(bouton.BorderVisible());
            EXPECT_EQ(bouton.Font().Color, LookVisu().CouleurPolice);
        }
}

TEST_F(Aspect, AJpegLogoBecomesABitmapThePanesShowAndTheTitleBarsTakeTheTitleColour)
{
    // The width is even but not a multiple of four: a row takes 162 * 3 = 486 bytes, which a
    // 24-bit BMP pads to 488. Padding left out would shift the colours a little more on each row.
    writeFile(racine / "DONNEES" / "marque.jpg", JpegDeuxCouleurs(162, 40));
    writeFile(racine / "DONNEES" / "photo.jpeg", JpegDeuxCouleurs(16, 16));
    Apparence fichier;
    fichier.FichierLogo = "marque.jpg";
    fichier.CouleurTitres = 0x0000FF;
    fichier.CouleurBoutonDe = 0x00FF00;
    ASSERT_TRUE(EcritFichierLook(Look(), fichier));
    TLecteurPrincipale& f = Fenetre();
    ApplyLook(f);
    EXPECT_EQ(LookVisu().FichierLogo, "marque.bmp");
    EXPECT_EQ(Ligne(Look(), 4), "marque.jpg") << "the look file keeps the JPEG name";
    QImage bmp(QString::fromStdString((racine / "DONNEES" / "marque.bmp").string()));
    ASSERT_EQ(bmp.size(), QSize(162, 40));
    // The colours meet between columns 80 and 81. Columns 75 and 86 stand a few pixels off, away
    // from the strongest compression blur, and three rows catch a shift that grows with the row
    // number.
    for (int y : {0, 20, 39}) {
        EXPECT_TRUE(Proche(bmp.pixelColor(5, y), Qt::red)) << y;
        EXPECT_TRUE(Proche(bmp.pixelColor(75, y), Qt::red)) << y;
        EXPECT_TRUE(Proche(bmp.pixelColor(86, y), Qt::blue)) << y;
        EXPECT_TRUE(Proche(bmp.pixelColor(156, y), Qt::blue)) << y;
    }
    auto* image = f.findChild<TImageVoie*>("Image1");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Picture().size(), QSize(162, 40)) << "the pane shows the bitmap";
    auto* titre = f.findChild<QLabel*>("Titre16");
    ASSERT_NE(titre, nullptr);
    EXPECT_EQ(titre->palette().color(QPalette::Window), QColor(Qt::red));
    auto* acquitter = f.findChild<TQJBouton*>("BoutonAcquitter");
    // Fixed dark red and red, whatever the look says: the button start colour was set to green
    // above, and BoutonLive does take it.
    EXPECT_EQ(acquitter->ColorFrom(), 0x000080) << "the acknowledge button stays red";
    EXPECT_EQ(acquitter->ColorTo(), 0x0000FF);
    EXPECT_EQ(f.findChild<TQJBouton*>("BoutonLive")->ColorFrom(), 0x00FF00);

    // The two files expected to be absent stand for two ways of building the name: photo.bmp by
    // replacing the extension, photo.jpebmp by replacing the last three letters.
    fichier.FichierLogo = "photo.jpeg";
    ASSERT_TRUE(EcritFichierLook(Look(), fichier));
    ApplyLook(f);
    EXPECT_EQ(LookVisu().FichierLogo, "photo.jpeg") << "\".jpeg\" is not converted";
    EXPECT_FALSE(fs::exists(racine / "DONNEES" / "photo.bmp"));
    EXPECT_FALSE(fs::exists(racine / "DONNEES" / "photo.jpebmp"));

    // A real JPEG is put there so that a conversion would succeed if it were tried; the missing
    // x.bmp then shows that the name was turned down, not that the picture was unreadable.
    writeFile(racine / "x.jpg", JpegDeuxCouleurs(16, 16));
    fichier.FichierLogo = "../x.jpg";
    ASSERT_TRUE(EcritFichierLook(Look(), fichier));
    ApplyLook(f);
    EXPECT_EQ(LookVisu().FichierLogo, "../x.jpg");
    EXPECT_FALSE(fs::exists(racine / "x.bmp")) << "nothing is written outside DONNEES";
}

TEST_F(Aspect, TheLookEntryNeedsTheScheduleARealUserAndAdministrer)
{
    int ouvertures = 0;
    ServicesAspect().Executeur = [&](TDSkins& d) {
        ++ouvertures;
        d.CouleurTitre->FixeCouleur(0x0000FF);
        d.BoutonOKClick();
    };
    TLecteurPrincipale& f = Fenetre();
    const struct {
        const char* quoi;
        void (*pose)();
    } refus[] = {
        {"open access", [] { Droits().AccesLibre = 1; }},
        {"outside the schedule", [] { Droits().FicheUtilisateur.FixeGestionPlanning(1); }},
        {"without Administrer", [] { Droits().FicheUtilisateur.FixeDroitAdministrer(0); }},
    };
    for (const auto& c : refus) {
        // The order matters: fresh rights first, so that the previous case is forgotten, then the
        // logged-on administrator, then the one change that has to cause the refusal.
        Droits() = DroitsVisu{};
        Connecte();
        c.pose();
        Relooking1Click(f);
        EXPECT_EQ(ouvertures, 0) << c.quoi;
    }
    EXPECT_FALSE(fs::exists(racine / "DONNEES" / "historique.txt"));

    Droits() = DroitsVisu{};
    Connecte();
    QAction* entree = f.PopupMenu1->findChild<QAction*>("Relooking1");
    ASSERT_NE(entree, nullptr);
    entree->trigger();
    EXPECT_EQ(ouvertures, 1);
    const std::string journal = readFile(racine / "DONNEES" / "historique.txt");
    EXPECT_NE(journal.find("\tModification de l'aspect du visualisateur\tV\tagent\t"), std::string::npos) << journal;
    EXPECT_EQ(f.findChild<QLabel*>("Titre1")->palette().color(QPalette::Window), QColor(Qt::red))
        << "the applied look dresses the window";
    EXPECT_EQ(Ligne(Look(), 1), "255");
}

TEST_F(Aspect, TheBaseReReadResetsItsLinesAndTakesTheFirstFive)
{
    // The file stops after three lines. Title colour, background and name come from it, while the
    // logo has no line to read and falls back to its empty default.
    writeFile(Look(), "1\r\n2\r\nSite\r\n");
    Apparence& look = LookVisu();
    // Values such as 11, 13, 14 and 19 are the numbers of their lines in the look file, so a
    // failed comparison names the line. look refers to the live look itself, which the re-read
    // changes in place.
    look.CouleurAlarme = 6;
    look.CouleurSurvolA = 10;
    look.CouleurZozivezo = 11;
    look.TaillePolice = 13;
    look.AugmentationBandeauMagneto = 14;
    look.NomPolice = "Courier";
    look.ColonneLangue = 19;
    look.FichierLogo = "marque.bmp";
    RelitApparenceBase();
    EXPECT_EQ(look.CouleurTitres, 1);
    EXPECT_EQ(look.CouleurFond, 2);
    EXPECT_EQ(look.NomApplication, "Site");
    EXPECT_EQ(look.FichierLogo, "") << "reset, and the file has no line 4";
    EXPECT_EQ(look.CouleurBandeau, 0x482400);
    EXPECT_EQ(look.CouleurAlarme, 0x0000FF);
    EXPECT_EQ(look.CouleurSurvolA, 0xD77800);
    EXPECT_EQ(look.TaillePolice, 10);
    EXPECT_EQ(look.NomPolice, "Tahoma");
    EXPECT_EQ(look.CouleurZozivezo, 11) << "lines 11, 12, 14, 15 and 19 are kept";
    EXPECT_EQ(look.AugmentationBandeauMagneto, 14);
    EXPECT_EQ(look.ColonneLangue, 19);
}

} // namespace
