// The viewer's dialogs as a new user sees them on a 1280 x 800 screen, each opened on its own
// (every tab of the search dialog in turn): no stray caption, no cut text, no misplaced control,
// readable texts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <set>
#include <memory>

#include "fenetre_lecteur_test.h"
#include "tests/support/ecran_1280x800.h"
#include "tests/support/verif_ecran/defauts_visibles.h"
#include "viewer/export/d_creation_avi.h"
#include "viewer/shell/lecture/calendrier_magneto.h"
#include "viewer/recordings/comparaison/d_comparer.h"
#include "viewer/search/d_recherche_mag_zone.h"
#include "viewer/recordings/rectangle_zone.h"
#include "viewer/search/d_recherche_magneto.h"
#include "viewer/shell/annexes/choix_camera_multisite.h"
#include "controls/qjv_bouton.h"
#include "viewer/shell/choix_directx.h"
#include "viewer/shell/annexes/choix_fichier.h"
#include "viewer/shell/annexes/resultats_choix.h"
#include "viewer/shell/annexes/d_skins.h"
#include "viewer/shell/dialogue_identification.h"
#include "viewer/shell/voies/cmd_ptz.h"
#include "viewer/shell/donnees/alarme_plaque.h"
#include "viewer/shell/donnees/cmd_plaque.h"
#include "viewer/shell/donnees/d_caisses.h"
#include "viewer/shell/donnees/d_caisses_omc.h"
#include "viewer/shell/donnees/d_claviers.h"
#include "viewer/shell/donnees/d_mesures.h"
#include "viewer/shell/donnees/d_prop_ticket_omc.h"
#include "viewer/shell/donnees/d_recoface.h"
#include "viewer/shell/annexes/formes_annexes.h"
#include "viewer/shell/annexes/maintenance_visu.h"

namespace {

// The zone window's close button stands 3 pixels past its right edge, as the window is designed
// (the rest of the "X" reads).
bool Admis(const std::string& defaut)
{
    return defaut.find("'BoutonFermer' in 'DRectangle': outside its parent") != std::string::npos;
}

// The search dialog as a search leaves it: each result list holds rows a user ticks for export,
// one ticked and one not.
std::unique_ptr<QWidget> AvecResultats(std::unique_ptr<QWidget> dialogue)
{
    for (QListWidget* liste : dialogue->findChildren<QListWidget*>())
        if (liste->objectName().startsWith("ListeRes"))
            for (Qt::CheckState coche : {Qt::Checked, Qt::Unchecked}) {
                auto* ligne = new QListWidgetItem("CAM1 14/12/2026 10:31:04", liste);
                ligne->setFlags(ligne->flags() | Qt::ItemIsUserCheckable);
                ligne->setCheckState(coche);
            }
    return dialogue;
}

class DialoguesVisibles_ : public FenetreLecteurTest {
protected:
    static void SetUpTestSuite() { zr8::test::Ecran1280x800(); }

    // The defects of a shown window, each line prefixed with where it was seen.
    void Releve(QWidget& w, const std::string& ou)
    {
        for (int passe = 0; passe < 3; ++passe)
            QApplication::processEvents();
        for (const std::string& d : zr8::test::DefautsEcran(w))
            defauts.push_back(ou + ": " + d);
    }

    void Ouvre(const std::string& nom, const std::function<std::unique_ptr<QWidget>()>& cree)
    {
        std::unique_ptr<QWidget> w = cree();
        w->show();
        Releve(*w, nom);
        if (auto* onglets = w->findChild<QTabWidget*>())
            for (int i = 1; i < onglets->count(); ++i) {
                onglets->setCurrentIndex(i);
                Releve(*w, nom + " / " + onglets->tabText(i).toStdString());
            }
    }

    std::vector<std::string> defauts;
};

using Dialogues = std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>>;

// Every dialog of the viewer, each made on the main window `f`.
Dialogues TousLesDialogues(TLecteurPrincipale& f)
{
    return {
        {"TDComparer", [&] { return std::make_unique<TDComparer>(&f); }},
        {"TDCreationAvi", [&] { return std::make_unique<TDCreationAvi>(&f); }},
        {"TDRechercheMagneto", [&] { return AvecResultats(std::make_unique<TDRechercheMagneto>(&f)); }},
        {"TDRechercheMagZone", [] { return std::make_unique<TDRechercheMagZone>(); }},
        // The zone window at the size of a frame drawn on a pane.
        {"TDRectangle",
         [] {
             auto zone = std::make_unique<TDRectangle>();
             zone->resize(200, 150);
             return zone;
         }},
        {"TDChoixCameraMultiSite", [&] { return std::make_unique<TDChoixCameraMultiSite>(&f); }},
        {"TDChoixDirectX", [&] { return std::make_unique<TDChoixDirectX>(&f); }},
        {"TDChoixFichier", [&] { return std::make_unique<TDChoixFichier>(&f); }},
        {"TDSkins", [&] { return std::make_unique<TDSkins>(&f); }},
        {"TDIdentification", [&] { return std::make_unique<TDIdentification>(&f); }},
        {"TDMaintenanceVisu", [&] { return std::make_unique<TDMaintenanceVisu>(&f); }},
        {"TDCaisses", [] { return std::make_unique<TDCaisses>(1); }},
        {"TDCaissesOMC", [] { return std::make_unique<TDCaissesOMC>(1); }},
        {"TDPropTicketOMC", [&] { return std::make_unique<TDPropTicketOMC>(&f); }},
        {"TCalendrierMagneto", [&] { return std::make_unique<TCalendrierMagneto>(&f); }},
        {"TDConsigne", [] { return std::make_unique<TDConsigne>(); }},
        {"TFenetreInfo", [] { return std::make_unique<TFenetreInfo>(); }},
        {"TDAlarmePlaque", [] { return std::make_unique<TDAlarmePlaque>(); }},
        {"TD_RecoFace", [&] { return std::make_unique<TD_RecoFace>(&f); }},
        {"TDClaviers", [] { return std::make_unique<TDClaviers>(1); }},
        {"TDMesures", [] { return std::make_unique<TDMesures>(1); }},
        {"TPhotoMagneto", [] { return std::make_unique<TPhotoMagneto>(); }},
        {"TCmdPlaque", [] { return std::make_unique<TCmdPlaque>(1); }},
        {"TCmdPtz", [&] { return std::make_unique<TCmdPtz>(&f); }},
    };
}

// The visible labels, buttons and frames of a window that show no text and no picture, as
// "<window> / <control>" (the window's title too).
std::set<std::string> SansTexte(const std::string& nom, const QWidget& w)
{
    std::set<std::string> vides;
    if (w.windowTitle().isEmpty())
        vides.insert(nom + " / title");
    for (const QWidget* c : w.findChildren<const QWidget*>()) {
        if (!c->isVisibleTo(&w))
            continue;
        bool vide = false;
        if (auto* l = qobject_cast<const QLabel*>(c))
            vide = l->text().isEmpty() && l->pixmap().isNull() && !l->movie();
        else if (auto* t = qobject_cast<const QToolButton*>(c))
            vide = t->text().isEmpty() && t->icon().isNull() && t->arrowType() == Qt::NoArrow;
        else if (auto* b = qobject_cast<const QAbstractButton*>(c))
            vide = b->text().isEmpty() && b->icon().isNull();
        else if (auto* g = qobject_cast<const QGroupBox*>(c))
            vide = g->title().isEmpty();
        else if (auto* q = dynamic_cast<const TQJBouton*>(c))
            vide = q->Caption().isEmpty();
        if (vide)
            vides.insert(nom + " / " + c->metaObject()->className() + " " + c->objectName().toStdString());
    }
    return vides;
}

TEST_F(DialoguesVisibles_, EveryDialogShowsNoVisibleDefect)
{
    Cameras(4);
    for (const auto& [nom, cree] : TousLesDialogues(Fenetre()))
        Ouvre(nom, cree);
    std::string tout;
    for (const std::string& d : defauts)
        if (!Admis(d))
            tout += d + "\n";
    EXPECT_TRUE(tout.empty()) << "defects:\n" << tout;
}

// A root without a language table: every control that shows a text with the table still shows
// one, its form's own.
TEST_F(DialoguesVisibles_, WithoutALanguageTableNoControlLosesItsText)
{
    Cameras(4);
    TLecteurPrincipale& f = Fenetre();
    const auto releve = [&] {
        std::set<std::string> vides;
        for (const auto& [nom, cree] : TousLesDialogues(f)) {
            std::unique_ptr<QWidget> w = cree();
            w->show();
            QApplication::processEvents();
            vides.merge(SansTexte(nom, *w));
        }
        return vides;
    };
    const std::set<std::string> avecTable = releve();
    std::filesystem::remove(racine / "langues.csv");
    ChargeLangues(0, racine.path());
    std::string perdus;
    for (const std::string& vide : releve())
        if (!avecTable.count(vide))
            perdus += vide + "\n";
    EXPECT_TRUE(perdus.empty()) << "empty without the language table:\n" << perdus;
}

// The note each search tab shows while its search runs ("Recherche en cours, veuillez patienter
// ...", from the language table) reads whole in its frame: its lines, as the label lays them out,
// fit the label's inside in width and height.
TEST_F(DialoguesVisibles_, TheSearchNoteOfEveryTabShowsWhole)
{
    Cameras(4);
    TDRechercheMagneto recherche(&Fenetre());
    recherche.show();
    int notes = 0;
    for (QLabel* note : recherche.findChildren<QLabel*>()) {
        if (!note->text().startsWith("Recherche en cours"))
            continue;
        ++notes;
        SCOPED_TRACE(note->objectName().toStdString());
        note->show();
        QApplication::processEvents();
        EXPECT_EQ(note->text(), QString::fromUtf8("Recherche en cours, veuillez patienter ..."));
        const QRect dedans = note->contentsRect();
        const int mise = note->wordWrap() ? Qt::TextWordWrap : 0;
        const QRect lignes = note->fontMetrics().boundingRect(QRect(0, 0, dedans.width(), 1000), mise, note->text());
        EXPECT_LE(lignes.width(), dedans.width());
        EXPECT_LE(lignes.height(), dedans.height());
    }
    EXPECT_GE(notes, 6) << "the notes of the tabs that search";
}

// On a root without a language table the choice dialogs keep their forms' French texts: the
// DirectX question asks its question, whole and inside its window.
TEST_F(DialoguesVisibles_, WithoutALanguageTableTheChoiceDialogsShowTheirFormsTexts)
{
    std::filesystem::remove(racine / "langues.csv");
    ChargeLangues(0, racine.path());
    std::string texte;
    ASSERT_EQ(TexteLangue(139, texte), -1) << "no language table";
    TLecteurPrincipale& f = Fenetre();
    TDChoixDirectX question(&f);
    question.show();
    Releve(question, "TDChoixDirectX");
    EXPECT_EQ(question.windowTitle(), "Visualisateur");
    EXPECT_EQ(question.Label2->text(), QString::fromUtf8("Voulez-vous afficher la vidéo avec l'accélération DirectX ?\n"
                                                         "Ce choix peut être changé plus tard."));
    EXPECT_EQ(question.BoutonOUI->Caption(), "OUI");
    EXPECT_EQ(question.FlagPlusLaQuestion->text(), "Ne plus me poser la question");
    EXPECT_GE(question.height(), question.sizeHint().height());
    for (const QWidget* controle : std::initializer_list<const QWidget*>{question.Label2, question.FlagPlusLaQuestion,
                                                                         question.BoutonOUI, question.BoutonNON})
        EXPECT_TRUE(question.rect().contains(controle->geometry())) << controle->objectName().toStdString();
    for (bool sauvegarde : {false, true}) {
        Choix().ChoixFichierSauvegarde = sauvegarde;
        TDChoixFichier fichier(&f);
        fichier.show();
        Releve(fichier, "TDChoixFichier");
        EXPECT_EQ(fichier.LabelInfo->text(), sauvegarde ? QString("Appliquer") : QString::fromUtf8("Choisissez un écran"));
    }
    std::string tout;
    for (const std::string& d : defauts)
        tout += d + "\n";
    EXPECT_TRUE(tout.empty()) << "defects:\n" << tout;
}

// The playback photo window with a 1920 x 1080 picture: the window lies inside the screen's
// available area with the picture's shape, shows it whole, and the user can make it smaller; the
// picture keeps its shape in a window of another shape.
TEST_F(DialoguesVisibles_, ThePhotoWindowOfAFullHdPictureFitsTheScreenAndCanBeMadeSmaller)
{
    TPhotoMagneto photo;
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    photo.AffichePhoto(image);
    photo.show();
    Releve(photo, "TPhotoMagneto");
    EXPECT_TRUE(defauts.empty()) << defauts.front();
    const QRect zone = photo.screen()->availableGeometry();
    ASSERT_EQ(zone.size(), QSize(1280, 800));
    EXPECT_TRUE(zone.contains(photo.frameGeometry())) << photo.frameGeometry().width() << "x"
                                                      << photo.frameGeometry().height();
    EXPECT_EQ(photo.width(), 1280);
    EXPECT_NEAR(double(photo.width()) / photo.height(), 16.0 / 9.0, 0.01);

    photo.resize(400, 100);
    QApplication::processEvents();
    ASSERT_EQ(photo.size(), QSize(400, 100)) << "made smaller than the picture";
    const QImage vue = photo.grab().toImage();
    EXPECT_EQ(vue.pixelColor(200, 50), QColor(30, 120, 200));
    EXPECT_EQ(vue.pixelColor(10, 50), QColor(Qt::black)) << "the picture keeps its shape: bands beside it";
}

} // namespace
