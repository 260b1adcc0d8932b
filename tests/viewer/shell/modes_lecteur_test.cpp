// The main window's live and playback modes on Qt's offscreen platform: the controls, the
// caption, the pane records, the playback position, the thread set each mode runs, and the
// PTZ close heard on the bus by an endpoint of the test.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/bus/bus.h"
#include "platform/folders.h"
#include "platform/qt/texte_qt.h"
#include "fenetre_lecteur_test.h"
#include "support/gui_app.h"
#include "support/temp_folder.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/apparence.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/base/fichiers_demarrage.h"
#include "viewer/base/langues.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/base/trace_visu.h"

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

// 5 March 2026 at noon UTC: the same day in every time zone the machines use.
constexpr int64_t JourMagneto = 1772712000;

class Modes_ : public FenetreLecteurTest {
protected:
    Modes_()
    {
        // LignesTrace reads what the mode switches write to trace 0, so the debug mode is turned
        // on before any of them runs.
        Visu().Mots.ModeDebug = 1;
        // The clock of the modes is a replaceable function: a fixed day makes the playback date
        // and the time of the last switch exact values to compare.
        Modes().Maintenant = [] { return JourMagneto; };
    }

    // Lines of trace 0 that hold `texte`.
    int LignesTrace(const std::string& texte) const
    {
        const std::string trace = readFile(FichierTrace(0));
        int n = 0;
        // The search resumes one character after each find, so it counts occurrences; for text
        // written once per line, that is the number of lines.
        for (auto i = trace.find(texte); i != std::string::npos; i = trace.find(texte, i + 1))
            ++n;
        return n;
    }
};

TEST_F(Modes_, TwoLiveSwitchesKeepOneSetAndRebuildTheControlsEachTime)
{
    TLecteurPrincipale& f = Fenetre();
    InitModeLive(f, 1, true);
    const std::vector<zr8::WorkerThread*> premiers = f.ThreadsJeu();
    // The button, the height and the remembered mosaic are disturbed on purpose between the two
    // switches, so that the checks prove the second one sets them again although it keeps the
    // threads.
    f.BoutonLive->show();
    f.GroupeAlarmes->setFixedHeight(10);
    Live().MosaiqueMemorisee = 3;
    InitModeLive(f, 1, true);
    // The thread addresses are compared, so a set stopped and rebuilt with the same number of
    // threads would be noticed.
    EXPECT_EQ(f.ThreadsJeu(), premiers) << "the live set exists: nothing is created";
    EXPECT_EQ(premiers.size(), 50u);
    EXPECT_TRUE(f.BoutonLive->isHidden());
    EXPECT_EQ(f.GroupeAlarmes->height(), 68);
    EXPECT_EQ(Live().MosaiqueCourante, 3) << "the remembered mosaic is chosen again";
    EXPECT_EQ(Lecteur().ModeLive, 1);
    // Each numbered step is traced twice for two switches: none is skipped on the grounds that
    // live was already on.
    for (const char* ligne : {"InitModeLive 1", "InitModeLive 2", "InitModeLive 3", "InitModeLive 4",
                              "InitModeLive 5", "InitModeLive 6"})
        EXPECT_EQ(LignesTrace(ligne), 2) << ligne;
}

TEST_F(Modes_, LiveEmptiesThePaneRecordsAndShowsTheLiveControls)
{
    // Every pane is given a name, a number, an active state and ticket links first, so that an
    // emptied record can be told from one that was blank all along.
    for (int voie = 0; voie < NombreVoies; ++voie) {
        std::snprintf(TableVoies[voie].NomCamera, sizeof TableVoies[voie].NomCamera, "CAM%d", voie);
        TableVoies[voie].VoieActive = 1;
        TableVoies[voie].NumeroCamera = voie;
        TableVoies[voie].LiensCaisses.NombreCaisses = 2;
    }
    TLecteurPrincipale& f = Fenetre();
    // The last argument is false here: the switch still empties the pane records but leaves no
    // "InitBdd" line in the trace, as checked below.
    InitModeLive(f, 1, false);
    for (int voie = 0; voie < NombreVoies; ++voie) {
        EXPECT_STREQ(TableVoies[voie].NomCamera, "");
        // The shown panes restart live, with no camera to ask for; the others stay idle.
        EXPECT_EQ(TableVoies[voie].VoieActive, voie < NombreVoiesMosaique.load() ? 1 : 0);
        EXPECT_EQ(TableVoies[voie].NumeroCamera, -1);
        EXPECT_EQ(TableVoies[voie].LiensCaisses.NombreCaisses, 0);
    }
    EXPECT_EQ(LignesTrace("InitBdd"), 0) << "the camera table is kept";
    EXPECT_FALSE(f.BoutonMagneto->isHidden());
    EXPECT_TRUE(f.BoutonRecherche->isHidden());
    EXPECT_TRUE(f.GroupeCmdMagneto->isHidden());
    EXPECT_TRUE(f.FlagCycle->isEnabled());
    EXPECT_EQ(f.windowTitle(), "Monitoring");
}

TEST_F(Modes_, NomagKeepsThePlaybackButtonHidden)
{
    Visu().Mots.SansMagneto = 1;
    TLecteurPrincipale& f = Fenetre();
    InitModeLive(f, 1, true);
    EXPECT_TRUE(f.BoutonMagneto->isHidden());
}

TEST_F(Modes_, TheVarnokFileNamesTheLiveCaption)
{
    // The file is empty: its presence alone changes the caption.
    writeFile(racine / "varnok.ini", "");
    TLecteurPrincipale& f = Fenetre();
    InitModeLive(f, 1, true);
    EXPECT_EQ(f.windowTitle(), "Solmarra by Varnok");
}

TEST_F(Modes_, PlaybackTakesTodayHourZeroMosaicFiveAndItsThreadSet)
{
    TLecteurPrincipale& f = Fenetre();
    InitModeLive(f, 1, true);
    // Playback puts this mosaic aside in MosaiqueMagneto and takes mosaic 5 as the current one, so
    // 4 and 5 are both checked below.
    Live().MosaiqueCourante = 4;
    LookVisu().AugmentationBandeauMagneto = 30;
    // 23 characters, of which playback keeps the first 20: "secret-de-plus-de-vi".
    f.MotDePasse->setText("secret-de-plus-de-vingt");
    InitModeMagneto(f);
    const PositionLecture position = PositionMagneto();
    EXPECT_EQ(position.DateMagneto, "05-03-2026");
    // The replaced clock says noon, yet playback starts at 00:00: the day is taken from the clock
    // and the hour is not.
    EXPECT_EQ(position.Heure, 0);
    EXPECT_EQ(position.Minute, 0);
    EXPECT_EQ(Live().MosaiqueCourante, 5);
    EXPECT_EQ(Live().MosaiqueMagneto, 4);
    EXPECT_EQ(Modes().DerniereBasculePublicite, JourMagneto);
    EXPECT_EQ(Modes().MotDePasseMagneto, "secret-de-plus-de-vi");
    EXPECT_EQ(f.GroupeAlarmes->height(), HauteurAlarmesMagneto(f)) << "what its buttons need and the look's 30";
    EXPECT_LT(f.GroupeAlarmes->height(), 98 + 30) << "no empty band under the panes";
    EXPECT_EQ(Lecteur().ModeLive, 0);
    EXPECT_FALSE(f.FlagCycle->isEnabled());
    EXPECT_FALSE(f.BoutonLive->isHidden());
    EXPECT_TRUE(f.BoutonMagneto->isHidden());
    std::string texte28;
    // TexteLangue returns 0 when it has filled the text. The caption is compared with the language
    // table's own entry, so the test does not tie itself to one language.
    ASSERT_EQ(TexteLangue(28, texte28), 0);
    EXPECT_EQ(f.windowTitle(), zr8::versQString(texte28));
    EXPECT_TRUE(f.PanelMDP->isHidden());
    EXPECT_FALSE(f.Jeux().ThreadsLiveActifs);
    EXPECT_TRUE(f.Jeux().ThreadsMagnetoActifs);
    // Four threads for each of the 16 panes and two more: 66.
    EXPECT_EQ(f.ThreadsJeu().size(), 16u * 4 + 2);
    EXPECT_EQ(LignesTrace("InitModeMagneto"), 1);
}

// Playback hides the live button row; the buttons it shows stay on screen outside it: back to
// live, the search, the calendar, and the comparison with a local recorder outside DirectX.
TEST_F(Modes_, PlaybackShowsItsModeButtonsOutsideTheHiddenLiveRow)
{
    struct Cas {
        uint8_t local;
        uint8_t directX;
        bool comparer;
    };
    // The comparison button needs both a local recorder and DirectX off; the second case takes
    // away the first condition and the third case the other.
    for (const Cas& c : {Cas{1, 0, true}, Cas{0, 0, false}, Cas{1, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "local " << int(c.local) << " DirectX " << int(c.directX));
        Visu().Mots.EnregistreurLocal = c.local;
        Visu().Mots.ModeDirectX = c.directX;
        TLecteurPrincipale& f = Fenetre();
        InitModeLive(f, 1, true);
        InitModeMagneto(f);
        ASSERT_TRUE(f.GroupeBoutons->isHidden());
        // The casts give the buttons one common pointer type, which a braced list needs.
        // isVisibleTo(&f) tells whether a button would show if the window did, and it is false for
        // a child of a hidden group, so true here proves that the button stands outside the hidden
        // row.
        for (QWidget* bouton : {static_cast<QWidget*>(f.BoutonLive), static_cast<QWidget*>(f.BoutonRecherche),
                                static_cast<QWidget*>(f.BoutonCalendrier)})
            EXPECT_TRUE(bouton->isVisibleTo(&f)) << bouton->objectName().toStdString();
        EXPECT_EQ(f.BoutonComparer->isVisibleTo(&f), c.comparer);
        // Going back to live must hide all four, the comparison button included, whether or not
        // this case had shown it.
        InitModeLive(f, 1, true);
        for (QWidget* bouton : {static_cast<QWidget*>(f.BoutonLive), static_cast<QWidget*>(f.BoutonRecherche),
                                static_cast<QWidget*>(f.BoutonCalendrier), static_cast<QWidget*>(f.BoutonComparer)})
            EXPECT_FALSE(bouton->isVisibleTo(&f)) << bouton->objectName().toStdString();
        EXPECT_TRUE(f.BoutonMagneto->isVisibleTo(&f));
    }
}

TEST_F(Modes_, ThePasswordPanelShowsForProtectedRecordingsOrMultiSite)
{
    struct Cas {
        uint8_t octet4093;
        uint8_t multiSites;
        bool visible;
    };
    // Neither condition, then each one alone: either is enough to show the panel.
    for (const Cas& c : {Cas{0, 0, false}, Cas{1, 0, true}, Cas{0, 1, true}}) {
        Lecteur().Enregistreur.fixeOctetA(4093, c.octet4093);
        Visu().Mots.ModeMultiSites = c.multiSites;
        TLecteurPrincipale& f = Fenetre();
        InitModeMagneto(f);
        EXPECT_EQ(!f.PanelMDP->isHidden(), c.visible) << int(c.octet4093) << int(c.multiSites);
        // Live hides the panel again even though byte 4093 or the multi-site option is still set.
        InitModeLive(f, 1, false);
        EXPECT_TRUE(f.PanelMDP->isHidden());
    }
}

TEST_F(Modes_, PlaybackWithAPosFileRunsTheTicketThreads)
{
    FenetresDonnees donnees;
    donnees.Familles.CaissesPresentes = true;
    TLecteurPrincipale& f = Fenetre();
    f.Formes.Donnees = &donnees;
    InitModeMagneto(f);
    // Five threads for each pane instead of four, and the same two more: 82, which is 16 above
    // playback without tickets.
    EXPECT_EQ(f.ThreadsJeu().size(), 16u * 5 + 2);
    EXPECT_EQ(f.ThreadsJeu().front()->Name(), "ThMagnetoCaisse");
}

TEST_F(Modes_, FermePTZEtVoiesPostsTheCloseAndStopsEveryPane)
{
    zr8::bus::Options options;
    // The listener must use the folder the viewer's bus uses, or the message would pass it by.
    options.folder = racine / "run" / "bus";
    zr8::bus::Bus ecoute({}, options);
    const zr8::bus::MessageId fermePtz = ecoute.registerName("QuelvoZr8WM_FERME_PTZ");
    // The endpoint is opened before the panes are closed, so that it already exists when the
    // message is posted.
    ASSERT_TRUE(ecoute.openEndpoint());
    // Every pane is made active on camera index 3, so that the 0 and the -1 found afterwards can
    // only come from the close.
    for (FicheVoie& v : TableVoies) {
        v.VoieActive = 1;
        v.IndexCamera = 3;
    }
    Live().PanneauPTZOuvert = 1;
    TLecteurPrincipale& f = Fenetre();
    FermePTZEtVoies(f);
    std::optional<zr8::bus::Message> recu;
    // Polls at most 1000 times, 2 ms apart, about two seconds in all, and stops at the first
    // message. The ASSERT that follows protects the reads of an optional that may still be empty.
    for (int i = 0; i < 1000 && !(recu = ecoute.take()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(recu);
    EXPECT_EQ(recu->id, fermePtz);
    EXPECT_EQ(recu->wParam, 0u);
    EXPECT_EQ(recu->lParam, 0u);
    EXPECT_EQ(Live().PanneauPTZOuvert, 0);
    for (const FicheVoie& v : TableVoies) {
        EXPECT_EQ(v.VoieActive, 0);
        EXPECT_EQ(v.IndexCamera, -1);
    }
}

TEST_F(Modes_, TheDeferredStartOpensLiveOrPlayback)
{
    // With anonymous access no log-on dialog stands in the way, so the deferred start goes
    // straight on to open a mode.
    Lecteur().Enregistreur.FixeAccesAnonyme(1); // no users: open access
    for (uint8_t magneto : {0, 1}) {
        Visu().Mots.DemarrageMagneto = magneto;
        TLecteurPrincipale& f = Fenetre();
        f.TimerInitTimer();
        // The two sets are checked as opposites: whichever mode the start opens, the threads of
        // the other must not be running.
        EXPECT_EQ(f.Jeux().ThreadsLiveActifs, !magneto);
        EXPECT_EQ(f.Jeux().ThreadsMagnetoActifs, magneto);
        EXPECT_EQ(Lecteur().ModeLive, !magneto);
    }
}

} // namespace
