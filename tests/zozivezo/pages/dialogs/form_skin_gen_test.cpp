// The skin editor on a temporary program folder: what reaches the INI on each way out, the
// colour dialog on a preview element, the factory reset and the texture's path.
#include <QColorDialog>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>

#include "controls/qjv_bouton.h"
#include "fixture_dialogues.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/skin/panneau.h"
#include "libs/store/ini/fichier_ini.h"
#include "zozivezo/window/form_skin_gen.h"

namespace fs = std::filesystem;

namespace dialogues_test {

namespace {

// Runs the skin editor against a real INI and real pictures in a temporary folder. The fixture
// loads the skin from that INI, the form edits its own Copie, and the INI and the global skin
// change only when the form is confirmed. The colour and file dialogs opened by the form go
// through the scripted runner, which picks a value and returns the result. Outcomes are read from
// the INI on disk, the global skin and the preview widgets.
const std::string IniDepart = "[Resize]\r\nLeft=3\r\n[Skin]\r\nTitleBackgroundPicture=skins\\titre.bmp\r\n"
                              "FormColor=111\r\nFormCaptionColor=222\r\nButtonFontColor=1234\r\n";

// Writes a plain picture whose size the tests recognise later. The ASSERT leaves only this helper,
// so the calling test goes on after a failed save.
void image(const fs::path& fichier, int largeur, int hauteur)
{
    fs::create_directories(fichier.parent_path());
    QImage i(largeur, hauteur, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    i.fill(Qt::yellow);
    ASSERT_TRUE(i.save(QString::fromStdString(fichier.string())));
}

// Sends a release without a press, which is enough for the preview elements to open their dialog.
void relacheCentre(QWidget* w)
{
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
}

} // namespace

// Starts each test with IniDepart on disk and the global skin already read from it.
class EditeurSkin : public Dialogues {
protected:
    fs::path ini() const { return racine / "zozivezo.INI"; }
    void SetUp() override
    {
        // The base class sets the program folders and resets the skin, so it has to come before
        // LitSkin.
        Dialogues::SetUp();
        writeFile(ini(), IniDepart);
        // Created before the skin is read, as a picture that does not exist resolves to an empty
        // path.
        image(racine / "skins" / "titre.bmp", 40, 10);
        ASSERT_EQ(LitSkin(), 1);
    }
    // Opens the INI anew at each call, so it tells what has reached the disk; the default text
    // tells a missing key from an empty one.
    std::string cle(const char* nom) { return FichierIni(ini()).LitTexte("Skin", nom, "<absent>"); }
};

TEST_F(EditeurSkin, EscapeOrAnnulerLeavesTheIniAndTheSkinAsTheyWere)
{
    const ParametresSkin avant = Skin();
    for (bool echap : {true, false}) {
        TFormSkinGen d(nullptr);
        EXPECT_TRUE(FicheDeClasse(ClasseFiche::TFormSkinGen).Ouverte);
        // Gives both ways out something to discard; without a change, the unchanged INI would
        // prove nothing.
        d.BtnResetClick();
        if (echap)
            touche(&d, Qt::Key_Escape);
        else
            d.ButtonCancelClick();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    EXPECT_FALSE(FicheDeClasse(ClasseFiche::TFormSkinGen).Ouverte);
    EXPECT_EQ(readFile(ini()), IniDepart);
    EXPECT_EQ(Skin().FormColor, avant.FormColor);
    EXPECT_EQ(Skin().TexteImageTitre, avant.TexteImageTitre);
}

TEST_F(EditeurSkin, TheTitleBarOpensTheColourDialogOnItsOwnColour)
{
    struct Cas {
        const char* nom;
        QColor choix;
        int resultat;
        TColor attendu;
    };
    // TColor keeps red in its low byte, so QColor(222, 0, 0) is 222, the INI's FormCaptionColor,
    // and QColor(1, 2, 3) is 0x030201.
    const Cas cas[] = {
        {"same colour", QColor(222, 0, 0), QDialog::Accepted, 222},
        {"cancelled", QColor(1, 2, 3), QDialog::Rejected, 222},
        {"other colour", QColor(1, 2, 3), QDialog::Accepted, 0x030201},
    };
    for (const Cas& c : cas) {
        TFormSkinGen d(nullptr);
        // No colour is -1, so the check on 222 fails if the colour dialog never opened.
        TColor initiale = -1;
        Repond([&](ClasseFiche classe, QDialog& dialogue) {
            EXPECT_EQ(classe, ClasseFiche::TFormSkinGen);
            auto& couleurs = dynamic_cast<QColorDialog&>(dialogue);
            initiale = zr8::depuisQColor(couleurs.currentColor());
            couleurs.setCurrentColor(c.choix);
            return c.resultat;
        });
        relacheCentre(d.PanelTitre);
        EXPECT_EQ(initiale, 222) << c.nom;
        EXPECT_EQ(d.Copie.Couleur("ShapeColorTitreFond"), c.attendu) << c.nom;
        EXPECT_EQ(d.PanelTitre->Color(), c.attendu) << c.nom;
        EXPECT_EQ(d.findChild<TPanel*>("ShapeColorTitreFond")->Color(), c.attendu) << c.nom;
        // The border keeps the INI's FormColor of 111: choosing one colour must not touch its
        // neighbour.
        EXPECT_EQ(d.Copie.Couleur("ShapeColorBordure"), 111) << c.nom;
    }
}

TEST_F(EditeurSkin, AButtonColourSquareRestylesTheButtonPreview)
{
    TFormSkinGen d(nullptr);
    Repond([](ClasseFiche, QDialog& dialogue) {
        dynamic_cast<QColorDialog&>(dialogue).setCurrentColor(QColor(10, 20, 30));
        return int(QDialog::Accepted);
    });
    relacheCentre(d.findChild<TPanel*>("ShapeOverColorTo"));
    // Blue comes first in the hexadecimal form: 30, 20 and 10 give 1E, 14 and 0A.
    EXPECT_EQ(d.BtnTest->OverColorTo(), 0x1E140A);
    // This second preview shows the hover look at rest, so the hover colour becomes its normal
    // one.
    EXPECT_EQ(d.QJBoutonOver->ColorTo(), 0x1E140A);
}

TEST_F(EditeurSkin, TheFactoryColoursReachTheIniAndKeepTheButtonFontColour)
{
    // The factory values name this picture, and its path is resolved only if the file exists.
    image(racine / "skins" / "jaune2.jpg", 468, 38);
    TFormSkinGen d(nullptr);
    d.BtnResetClick();
    EXPECT_EQ(readFile(ini()), IniDepart); // nothing is stored before "Valider"
    d.ButtonOkClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(cle("FormColor"), "4934475");
    EXPECT_EQ(cle("FormBackgroundColor"), "14211549");
    EXPECT_EQ(cle("ButtonOverColorTo"), "12582911");
    EXPECT_EQ(cle("TitleBackgroundPicture"), "skins\\jaune2.jpg");
    EXPECT_EQ(cle("ButtonFontColor"), "1234");
    // A key of another section has to survive the rewriting of [Skin].
    EXPECT_EQ(FichierIni(ini()).LitTexte("Resize", "Left", ""), "3");
    EXPECT_EQ(Skin().TitleBackgroundPicture, (racine / "skins" / "jaune2.jpg").string());
    EXPECT_EQ(Skin().FormColor, 4934475);
}

TEST_F(EditeurSkin, ARelativeIniTextureIsLoadedFromTheProgramFolderAndWrittenBackAsItWas)
{
    TFormSkinGen d(nullptr);
    EXPECT_EQ(d.ImageTitre->pixmap().size(), QSize(40, 10));
    d.ButtonOkClick();
    EXPECT_EQ(cle("TitleBackgroundPicture"), "skins\\titre.bmp");
    EXPECT_EQ(cle("FormColor"), "111");
}

TEST_F(EditeurSkin, AChosenTextureIsStoredAsItsFullPath)
{
    // Removes the folder to show that the button creates it again.
    fs::remove_all(racine / "skins");
    fs::path dossierVu;
    const fs::path choisie = racine / "skins" / "bleu.bmp";
    Repond([&](ClasseFiche, QDialog& dialogue) {
        auto& fichiers = dynamic_cast<QFileDialog&>(dialogue);
        dossierVu = fichiers.directory().absolutePath().toStdString();
        EXPECT_TRUE(fs::is_directory(racine / "skins")); // created before the dialog
        image(choisie, 20, 5);
        fichiers.selectFile(QString::fromStdString(choisie.string()));
        return int(QDialog::Accepted);
    });
    TFormSkinGen d(nullptr);
    d.BtnSelRepClick();
    // fs::canonical needs an existing folder, so the expected path can be computed only after the
    // click.
    EXPECT_EQ(dossierVu, fs::canonical(racine / "skins"));
    EXPECT_EQ(d.ImageTitre->pixmap().size(), QSize(20, 5));
    d.ButtonOkClick();
    EXPECT_EQ(cle("TitleBackgroundPicture"), choisie.string());
}

TEST_F(EditeurSkin, AFileThatIsNoPictureChangesNothing)
{
    // The extension is that of a picture but the content is not, so the refusal has to come from
    // loading the file.
    const fs::path faux = racine / "skins" / "faux.bmp";
    writeFile(faux, "pas une image");
    Repond([&](ClasseFiche, QDialog& dialogue) {
        dynamic_cast<QFileDialog&>(dialogue).selectFile(QString::fromStdString(faux.string()));
        return int(QDialog::Accepted);
    });
    TFormSkinGen d(nullptr);
    d.BtnSelRepClick();
    relacheCentre(d.ImageTitre); // the strip opens the same dialog
    // Proves that both the button and the strip opened the file dialog; otherwise an unchanged
    // picture would mean nothing.
    EXPECT_EQ(classes.size(), 2u);
    EXPECT_EQ(d.ImageTitre->pixmap().size(), QSize(40, 10));
    EXPECT_EQ(d.Copie.Texture, "skins\\titre.bmp");
}

} // namespace dialogues_test
