// The data overlay per pane on Qt's offscreen platform: each family's branch on windows built
// for it, the branches' order, the measures placement over a pane box, the keypad index of
// multi-site runs, and the data label "L1" of the main window opening a measure point's windows
// found by the camera look-up from the files of a temporary root.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <cstring>

#include "platform/qt/texte_qt.h"
#include "tests/viewer/live/fichiers_bdd.h"
#include "viewer/panes/bdd/init_bdd.h"
#include "viewer/panes/bdd/liens_camera.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/titres_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/donnees/familles_voie.h"
#include "viewer/shell/donnees/fenetres_voie.h"
#include "viewer/shell/fenetre_lecteur_test.h"
#include "viewer/shell/fenetres_donnees.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"

namespace fs = std::filesystem;
using namespace zr8::test;

namespace {

// Builds one window per number from 1 to NombreFenetresSource and passes that number to its
// constructor, so window n sits at index n - 1. The tests rely on this shift when they read
// FenetresCaisses[2] as window 3.
template <class Fenetre> std::vector<std::unique_ptr<Fenetre>> Trente2()
{
    std::vector<std::unique_ptr<Fenetre>> fenetres;
    for (int n = 1; n <= NombreFenetresSource; ++n)
        fenetres.push_back(std::make_unique<Fenetre>(n));
    return fenetres;
}

// Gives the numbers of the visible windows, counted from 1 and in ascending order. A pair at
// indexes 2 and 18 comes back as {3, 19}, so one comparison checks both what is open and what
// stayed closed.
template <class Fenetres> std::vector<int> Visibles(const Fenetres& fenetres)
{
    std::vector<int> numeros;
    for (std::size_t i = 0; i < fenetres.size(); ++i)
        if (fenetres[i]->isVisible())
            numeros.push_back(static_cast<int>(i) + 1);
    return numeros;
}

// Shared ground for the overlay tests: a main window with pane boxes, an empty set of data windows
// and the link flags. Each test fills in only the families it needs, because f starts without
// windows and the panes start without links.
class Overlay : public FenetreLecteurTest {
protected:
    Overlay()
    {
        NombreVoiesMosaique = 4;
        Lecteur().ModeLive = 1;
        // The pane table outlives a single test, so links left by an earlier one would open
        // windows here. Every pane is cleared through its lock before the test sets its own links.
        for (int voie = 0; voie < NombreVoies; ++voie)
            SousVerrouVoie(voie, [](FicheVoie& v) {
                v.LiensCaisses = {};
                v.LiensAcces = {};
                v.CodeCaisseOmc = 0;
                v.MesuresLiees = 0;
                v.LecturePlaques = 0;
            });
        principale.resize(800, 600);
        auto* image = new QWidget(&principale);
        image->setObjectName("PanelImage");
        image->setGeometry(10, 20, 780, 560);
        // Sixteen boxes share four places in a two by two grid, since both column and row are
        // taken modulo 2. Panel3 (s = 3) gets x = 0 and y = 280, and Panel5 lands on Panel1 again.
        // The height of 279 divides evenly by 3, which gives the 93 pixels expected of the
        // measures pair.
        for (int s = 1; s <= 16; ++s) {
            auto* boite = new QWidget(image);
            boite->setObjectName(QString("Panel%1").arg(s));
            boite->setGeometry(((s - 1) % 2) * 390, ((s - 1) / 2 % 2) * 280, 390, 279);
        }
        principale.show();
    }
    // A test may shrink the mosaic to 2 or 3 panes. The count is a global, so it is put back to 4
    // for whatever runs next.
    ~Overlay() override { NombreVoiesMosaique = 4; }

    void Voie(int voie, const std::function<void(FicheVoie&)>& change) { SousVerrouVoie(voie, change); }
    // Calls the overlay function directly, without a mouse event. Panes count from 0 while the
    // boxes are named from 1, so Clic(2) concerns Panel3.
    void Clic(int voie) { AfficheFenetresDonnees(principale, &f, liens, voie); }

    QWidget principale;
    FenetresDonnees f;
    PresencesLiens liens;
};

// Appends a register at index NombreCaisses and raises the count, so the order of calls is the
// order of the links. It takes no lock itself and is meant to be called inside Voie. The names
// passed are shorter than 20 characters, so strncpy also fills in the terminating zeros.
void AjouteLienCaisse(FicheVoie& v, int32_t code, const char* nom, uint8_t auto_ = 0)
{
    ::LienCaisse& l = v.LiensCaisses.Caisses[v.LiensCaisses.NombreCaisses++];
    l.CodeCaisse = code;
    std::strncpy(l.NomCaisse, nom, 20);
    l.OuvertureAuto = auto_;
}

// A register's pair is its own number and that number plus 16: register 3 opens windows 3 and 19.
// Register 20 is linked to the same pane but opens nothing, although the list does hold a window
// 20, which is the second half of register 4's pair.
TEST_F(Overlay, TicketLinksShowOnlyRegistersThatHaveAWindowAndStopTheWalk)
{
    f.Familles.CaissesPresentes = true;
    f.FenetresCaisses = Trente2<TDCaisses>();
    f.FenetresClaviers = Trente2<TDClaviers>();
    f.FenetreRecoFace = std::make_unique<TD_RecoFace>();
    // The access and face links are raised as well, and the point "Porte" really exists in the
    // access file. The keypad and face windows then stay closed only because the ticket branch
    // came first.
    liens.LienCaisseTrouve = liens.LienAccesTrouve = liens.LienRecoFaceTrouve = true;
    writeFile(racine / "DONNEES" / "acces_v1.dat", RecordPoint("Porte", {1}));
    f.Familles.ClaviersPresents = true;
    Voie(1, [](FicheVoie& v) {
        AjouteLienCaisse(v, 3, "Caisse 3", 1);
        AjouteLienCaisse(v, 20, "Caisse 20");
        v.LiensAcces.NombreAcces = 1;
        std::strcpy(v.LiensAcces.Acces[0].NomAcces, "Porte");
    });
    Clic(1);
    EXPECT_EQ(Visibles(f.FenetresCaisses), (std::vector<int>{3, 19}));
    EXPECT_EQ(f.FenetresCaisses[2]->windowTitle(), "Caisse 3");
    EXPECT_EQ(f.FenetresCaisses[2]->BlocageFermeture, 1);
    EXPECT_EQ(f.FenetresCaisses[18]->BlocageFermeture, 1);
    EXPECT_TRUE(f.FenetresCaisses[2]->TimerAffichage->isActive());
    EXPECT_TRUE(f.FenetresCaisses[18]->TimerAffichage->isActive());
    EXPECT_TRUE(Visibles(f.FenetresClaviers).empty()) << "the ticket pair ends the walk";
    EXPECT_FALSE(f.FenetreRecoFace->isVisible());
    // A pane whose only register has no window goes on to the later families.
    Voie(2, [](FicheVoie& v) { AjouteLienCaisse(v, 20, "Caisse 20"); });
    Clic(2);
    EXPECT_TRUE(f.FenetreRecoFace->isVisible());
}

// The pair opens when the mode read from the file is 1, and also when the file is missing or is
// not exactly 879 bytes long. The 878-byte case holds mode 0, which would keep the pair hidden if
// it were read, so it shows that the length is judged first.
TEST_F(Overlay, OmcPairShowsOnlyInManualModeOrWithoutItsFile)
{
    f.Familles.CaissesOMCPresentes = true;
    f.FenetresCaissesOMC = Trente2<TDCaissesOMC>();
    liens.LienOMCTrouve = true;
    Voie(0, [](FicheVoie& v) {
        v.CodeCaisseOmc = 5;
        std::strcpy(v.LiensCaisses.Caisses[0].NomCaisse, "OMC Sud");
    });
    struct Cas {
        const char* nom;
        int taille, mode;
        bool montre;
    };
    for (const Cas& c : {Cas{"automatic", 879, 0, false}, Cas{"always visible", 879, 2, false},
                         Cas{"manual", 879, 1, true}, Cas{"missing", 0, 0, true}, Cas{"wrong length", 878, 0, true}}) {
        SCOPED_TRACE(c.nom);
        const fs::path ini = racine / "DONNEES" / "omc5.ini";
        // A size of 0 stands for no file at all, so the file of the previous case has to go first.
        fs::remove(ini);
        if (c.taille) {
            std::string octets(static_cast<std::size_t>(c.taille), '\0');
            // The mode is a four-byte integer at offsets 375 to 378, so the buffer must have at
            // least 379 bytes before it is copied in.
            if (c.taille > 378)
                std::memcpy(octets.data() + 375, &c.mode, 4);
            writeFile(ini, octets);
        }
        // The same windows serve all the cases. Hiding them and clearing their titles makes each
        // result come from its own click.
        for (auto& fenetre : f.FenetresCaissesOMC) {
            fenetre->hide();
            fenetre->setWindowTitle("");
        }
        Clic(0);
        // The title is set even in the cases where the pair stays hidden.
        EXPECT_EQ(f.FenetresCaissesOMC[4]->windowTitle(), "OMC Sud");
        const std::vector<int> attendu = c.montre ? std::vector<int>{5, 21} : std::vector<int>{};
        EXPECT_EQ(Visibles(f.FenetresCaissesOMC), attendu);
    }
    // A ticket link found somewhere turns the OMC branch off.
    liens.LienCaisseTrouve = true;
    // The last case left the pair open and its 878-byte file in place. Once the pair is hidden, a
    // click would open it again, so the ticket flag is the only thing that changes the outcome.
    f.FenetresCaissesOMC[4]->hide();
    f.FenetresCaissesOMC[20]->hide();
    Clic(0);
    EXPECT_TRUE(Visibles(f.FenetresCaissesOMC).empty());
}

// The window number is the point's place in the file of its own site, not in a merged list.
// "Grille" is third in Sud and opens 3 and 19, where counting through both files would give 5.
// "Quai" is second in Nord and opens 2 and 18, and "Inconnu" is in neither file and opens nothing.
TEST_F(Overlay, KeypadWindowIsThePointsPlaceInItsOwnSitesFile)
{
    Visu().Mots.ModeMultiSites = true;
    Visu().Sites.Sites = {SiteListe{"Nord"}, SiteListe{"Sud"}};
    for (const char* site : {"Nord", "Sud"})
        fs::create_directories(racine / "DONNEES" / site);
    EcritRecords(racine / "DONNEES" / "Nord" / "acces_v1.dat", {RecordPoint("Hall", {1}), RecordPoint("Quai", {1})});
    EcritRecords(racine / "DONNEES" / "Sud" / "acces_v1.dat",
                 {RecordPoint("A", {1}), RecordPoint("B", {1}), RecordPoint("Grille", {1})});
    f.Familles.ClaviersPresents = true;
    f.FenetresClaviers = Trente2<TDClaviers>();
    liens.LienAccesTrouve = true;
    Voie(3, [](FicheVoie& v) {
        v.LiensAcces.NombreAcces = 3;
        std::strcpy(v.LiensAcces.Acces[0].NomAcces, "Grille");
        std::strcpy(v.LiensAcces.Acces[1].NomAcces, "Quai");
        std::strcpy(v.LiensAcces.Acces[2].NomAcces, "Inconnu");
    });
    Clic(3);
    EXPECT_EQ(Visibles(f.FenetresClaviers), (std::vector<int>{2, 3, 18, 19}));
    EXPECT_EQ(f.FenetresClaviers[2]->NomAcces, "Grille");
    EXPECT_EQ(f.FenetresClaviers[2]->windowTitle(), "Grille");
    EXPECT_EQ(f.FenetresClaviers[1]->windowTitle(), "Quai");
}

TEST_F(Overlay, PlateWindowOpensOnceWithTheCamerasName)
{
    f.FenetresPlaques.push_back(std::make_unique<TCmdPlaque>(1));
    f.FenetresPlaques.push_back(std::make_unique<TCmdPlaque>(2));
    Voie(1, [](FicheVoie& v) {
        v.LecturePlaques = 1;
        v.NumeroCamera = 12;
        // The name is held as single-byte text, with E9 for the accented letter. The literal is
        // split because a hex escape would otherwise take the following "e" as another digit.
        std::strcpy(v.NomCamera, "Entr\xE9" "e");
    });
    Clic(1);
    TCmdPlaque& fenetre = *f.FenetresPlaques[1];
    ASSERT_TRUE(fenetre.isVisible());
    EXPECT_EQ(fenetre.NumeroCamera, 12);
    EXPECT_EQ(fenetre.NomCamera, "Entr\xE9" "e");
    std::string texte;
    // The title's second half depends on language text 199. When that text is absent or empty, the
    // word "Plaques" is expected instead.
    const bool traduit = TexteLangue(199, texte) == 0 && !texte.empty();
    EXPECT_EQ(fenetre.windowTitle(), QString::fromUtf8("Entrée - ") + (traduit ? zr8::versQString(texte) : "Plaques"));
    // Shown already: a second click changes nothing and does not hide it.
    Voie(1, [](FicheVoie& v) { v.NumeroCamera = 13; });
    Clic(1);
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(fenetre.NumeroCamera, 12);
    // Pane 0 reads no plates.
    Clic(0);
    EXPECT_FALSE(f.FenetresPlaques[0]->isVisible());
}

class OverlayMesures : public Overlay {
protected:
    OverlayMesures()
    {
        f.Familles.MesuresPresentes = true;
        f.FenetresMesures = Trente2<TDMesures>();
        // Both memos start with a known text, so a test can tell a memo that was emptied from one
        // that was left alone.
        for (auto& fenetre : f.FenetresMesures)
            for (QPlainTextEdit* memo : {fenetre->Memo1, fenetre->Memo2})
                memo->setPlainText("ancien");
        liens.LienMesureTrouve = true;
        Voie(2, [](FicheVoie& v) { v.MesuresLiees = 1; });
    }
    // The rectangle expected over a pane, in screen coordinates: the full width of the box and its
    // lower third, but no higher than the cap. For a box 279 high, a cap of 800 gives 93 pixels
    // starting 186 below the top, and a cap of 40 gives 40.
    QRect AttenduVoie(int voie, int cap) const
    {
        auto* boite = principale.findChild<QWidget*>(QString("Panel%1").arg(voie + 1));
        const int h = std::min(cap, boite->height() / 3);
        const QPoint o = boite->mapToGlobal(QPoint(0, 0));
        return {o.x(), o.y() + boite->height() - h, boite->width(), h};
    }
    QString Memo(int i, const char* nom) { return f.FenetresMesures[i]->findChild<QPlainTextEdit*>(nom)->toPlainText(); }
};

TEST_F(OverlayMesures, PaneClickedTwiceShowsThenHidesThePairOverItsLowerThird)
{
    Clic(2);
    EXPECT_EQ(Visibles(f.FenetresMesures), (std::vector<int>{3, 19}));
    EXPECT_EQ(f.FenetresMesures[2]->geometry(), AttenduVoie(2, 800));
    EXPECT_EQ(f.FenetresMesures[18]->geometry(), AttenduVoie(2, 800));
    EXPECT_EQ(f.FenetresMesures[2]->geometry().height(), 93);
    // 390 pixels wide: 5-point memos in both windows; live mode empties the first memo.
    for (int i : {2, 18})
        for (const char* nom : {"Memo1", "Memo2"})
            EXPECT_EQ(f.FenetresMesures[i]->findChild<QWidget*>(nom)->font().pointSize(), 5);
    EXPECT_EQ(Memo(2, "Memo1"), "");
    EXPECT_EQ(Memo(2, "Memo2"), "ancien");
    Clic(2);
    EXPECT_TRUE(Visibles(f.FenetresMesures).empty());
    // A pane without a measure link: nothing.
    Clic(1);
    EXPECT_TRUE(Visibles(f.FenetresMesures).empty());
}

TEST_F(OverlayMesures, PlaybackKeepsTheMemoAndVarnokCapsTheHeight)
{
    Lecteur().ModeLive = 0;
    // The file is empty, so its mere presence in the root lowers the cap from 800 to 40.
    writeFile(racine / "varnok.ini", "");
    Clic(2);
    EXPECT_EQ(f.FenetresMesures[2]->geometry(), AttenduVoie(2, 40));
    EXPECT_EQ(f.FenetresMesures[2]->height(), 40);
    EXPECT_EQ(Memo(2, "Memo1"), "ancien");
}

TEST_F(OverlayMesures, PanesOutsideTheMosaicDoNothing)
{
    // A pane counts only when its index is at least 0 and below the mosaic's size. Pane 2 is
    // outside a mosaic of 2 and is the last pane of a mosaic of 3.
    NombreVoiesMosaique = 2;
    Clic(2);
    Clic(-1);
    EXPECT_TRUE(Visibles(f.FenetresMesures).empty());
    NombreVoiesMosaique = 3;
    Clic(2);
    EXPECT_EQ(Visibles(f.FenetresMesures), (std::vector<int>{3, 19}));
}

// The size grows by one point per 100 pixels and is held between 4 and 10. The pairs 800 and 799,
// then 300 and 299, check both sides of a step.
TEST(TaillePoliceMesures, FollowsTheWidth)
{
    for (auto [largeur, taille] : {std::pair{1920, 10}, {800, 10}, {799, 9}, {700, 9}, {600, 8}, {500, 7}, {400, 6},
                                   {300, 5}, {299, 4}, {0, 4}})
        EXPECT_EQ(TaillePoliceMesures(largeur), taille) << largeur;
}

TEST_F(Overlay, FaceWindowTogglesWhenNothingElseShows)
{
    f.FenetreRecoFace = std::make_unique<TD_RecoFace>();
    Clic(0);
    EXPECT_FALSE(f.FenetreRecoFace->isVisible()) << "no face link was found";
    liens.LienRecoFaceTrouve = true;
    Clic(0);
    EXPECT_TRUE(f.FenetreRecoFace->isVisible());
    // There is one face window for all the panes, so a click on pane 3 hides what pane 0 opened.
    Clic(3);
    EXPECT_FALSE(f.FenetreRecoFace->isVisible());
}

// The main window: the camera of pane 0 has a measure point in the files of the root; a click on
// "L1" shows the measures pair over the pane's lower third.
TEST_F(Overlay, DataLabelOfTheMainWindowOpensTheMeasuresPair)
{
    EcritRecords(racine / "DONNEES" / "mesures_v1.dat", {RecordPoint("Cuve", {7})});
    auto fenetres = CreeFenetresDonnees();
    ASSERT_TRUE(fenetres->Familles.MesuresPresentes);
    ASSERT_EQ(fenetres->FenetresMesures.size(), 32u);
    const auto mesures = LitEnregistrements<ParametresMesure>(racine / "DONNEES" / "mesures_v1.dat");
    Bdd().Resultat.Presences = {};
    int32_t nombre = 0;
    // The look-up runs on the file as written: it counts the points linked to camera 7 and fills
    // in the presences. Its count then becomes pane 0's link, so the click depends on the look-up
    // having found "Cuve".
    ChercheMesuresCamera(7, nombre, &*mesures, Bdd().Resultat.Presences);
    Voie(0, [nombre](FicheVoie& v) { v.MesuresLiees = nombre; });

    TLecteurPrincipale& form = Fenetre();
    form.Formes.Donnees = fenetres.get();
    BrancheFenetresDonnees(form);
    form.resize(1200, 900);
    form.show();
    QApplication::processEvents();
    auto* l1 = form.findChild<QLabel*>("L1");
    auto* boite = form.findChild<QWidget*>("Panel1");
    ASSERT_TRUE(l1 && boite);
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(2, 2), l1->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(2, 2), l1->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // Press and release go straight to the label, both at the same point inside it. The release
    // carries no held button, as Qt reports the state after the button is let go.
    QApplication::sendEvent(l1, &appui);
    QApplication::sendEvent(l1, &relache);
    QWidget& texte = *fenetres->FenetresMesures[0];
    ASSERT_TRUE(texte.isVisible());
    ASSERT_TRUE(fenetres->FenetresMesures[16]->isVisible());
    const QPoint o = boite->mapToGlobal(QPoint(0, 0));
    const int h = std::min(800, boite->height() / 3);
    EXPECT_GT(h, 0);
    EXPECT_EQ(texte.geometry(), QRect(o.x(), o.y() + boite->height() - h, boite->width(), h));
    // The pane box changes size: the pair follows it.
    boite->resize(boite->width() - 30, boite->height() - 60);
    const int h2 = std::min(800, boite->height() / 3);
    EXPECT_EQ(texte.geometry(), QRect(o.x(), o.y() + boite->height() - h2, boite->width(), h2));
    // The main window holds a plain pointer to windows owned by this test, so it is cleared before
    // they are destroyed.
    form.Formes.Donnees = nullptr;
}

// The title refresh opens the ticket pair of a register marked open-automatically.
TEST_F(Overlay, TitleRefreshOpensAnAutomaticRegistersPair)
{
    f.Familles.CaissesPresentes = true;
    f.FenetresCaisses = Trente2<TDCaisses>();
    Bdd().Resultat.Presences = {};
    // The refresh takes no link flags as an argument, so the presence is set in the shared result
    // and not in the fixture's own liens.
    Bdd().Resultat.Presences.LienCaisseTrouve = true;
    TypesCaisses() = {true, false};
    Voie(1, [](FicheVoie& v) {
        v.CleCamera = 3;
        std::strcpy(v.NomCamera, "Caisses");
        AjouteLienCaisse(v, 4, "Caisse 4", 1);
    });
    TLecteurPrincipale& form = Fenetre();
    form.Formes.Donnees = &f;
    BrancheFenetresDonnees(form);
    AfficheIconesTitres();
    // No pane was clicked: the refresh alone opened register 4's pair, 4 and 20.
    EXPECT_EQ(Visibles(f.FenetresCaisses), (std::vector<int>{4, 20}));
    EXPECT_EQ(f.FenetresCaisses[3]->windowTitle(), "Caisse 4");
    // The pointer, the register types and the presences all outlive this test, so each is reset
    // for the next one.
    form.Formes.Donnees = nullptr;
    TypesCaisses() = {};
    Bdd().Resultat.Presences = {};
}

} // namespace
