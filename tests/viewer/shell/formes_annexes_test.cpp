// The viewer's side windows and small dialogs on Qt's offscreen platform, in a temporary program
// folder: scripted message boxes, short injected timer periods and an injected wall clock.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>

#include "fenetre_lecteur_test.h"
#include "support/attente_qt.h"
#include "support/octets_enregistrement.h"
#include "support/scripted_messages.h"
#include "support/souris.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/alarmes/alarmes_peripheriques.h"
#include "viewer/shell/annexes/choix_camera_multisite.h"
#include "viewer/shell/choix_directx.h"
#include "viewer/shell/annexes/choix_fichier.h"
#include "viewer/shell/alarmes/crochet_messages.h"
#include "viewer/base/etape_thread.h"
#include "viewer/base/fichiers_demarrage.h"
#include "viewer/shell/annexes/formes_annexes.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/shell/annexes/maintenance_visu.h"
#include "viewer/shell/annexes/masque_couleur.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/shell/annexes/publicite.h"
#include "viewer/shell/annexes/repere.h"
#include "viewer/shell/annexes/resultats_choix.h"

namespace fs = std::filesystem;
using namespace zr8::test;

namespace {

// Base of the tests below. The dialogs leave their answers in state shared by the whole process,
// so the constructor resets it before each test and the destructor puts back what a test may have
// changed.
class Annexes : public FenetreLecteurTest {
protected:
    Annexes()
    {
        Choix() = ResultatsChoix{};
        EntreesSortiesVisu() = EntreesSorties{};
        Publicite() = ReglagePublicite{};
    }
    ~Annexes() override
    {
        NombreVoiesMosaique = 0;
        // Some tests inject a clock that captures the fixture itself; left in place, it would be
        // called after that fixture is gone.
        Modes().Maintenant = [] { return static_cast<int64_t>(std::time(nullptr)); };
    }
    fs::path Donnees() const { return racine / "DONNEES"; }
};

// ---- the peripheral alarm window ----

class AlarmesNetio : public Annexes {
protected:
    // The main window is given a size and shown before the alarm window is made, since the alarm
    // window takes its place from pane 1. The period of 1000000 ms keeps the timer from firing
    // during a test, so the tests call its handler themselves and decide when a tick happens.
    AlarmesNetio()
    {
        Fenetre().resize(1024, 768);
        fenetre->show();
        attend([&] { return fenetre->isVisible(); });
        // Borrowed from the main window's message hook: the test sets the same flags that a
        // notification would.
        filtres = &fenetre->ApplicationEvents1->Filtres;
        Lecteur().ModeLive = 1;
        alarmes = std::make_unique<TDAlarmesNetio>(fenetre.get(), filtres, 1000000);
    }
    QStringList Lignes() const
    {
        QStringList l;
        for (int i = 0; i < alarmes->Liste->count(); ++i)
            l << alarmes->Liste->item(i)->text();
        return l;
    }
    // Pane 1's picture: the pane below its title bar, in screen coordinates.
    QRect ImagePanel1() const
    {
        auto* panneau = fenetre->ZoneVoies->findChild<TGroupeVoie*>("Panel1");
        const int titre = panneau->Titre->height();
        return {panneau->mapToGlobal(QPoint(0, titre)), QSize(panneau->width(), panneau->height() - titre)};
    }
    FiltresMessages* filtres = nullptr;
    // Destroyed before the main window, which belongs to the base fixture; a Qt child that goes
    // first removes itself from its parent, so it is not deleted twice.
    std::unique_ptr<TDAlarmesNetio> alarmes;
};

// Follows the window through its ticks: one pane keeps it hidden and the list marked as changed,
// four panes show it and use up the mark, and an emptied list hides it once marked again.
TEST_F(AlarmesNetio, AnAlarmWaitsForAMultiPaneLiveLayout)
{
    EXPECT_EQ(alarmes->TimerExploit->interval(), 1000000);
    // The period used when none is given, in milliseconds.
    EXPECT_EQ(TDAlarmesNetio().TimerExploit->interval(), 100);
    EntreesSortiesVisu().AlarmesPeripheriques = {{3, 2, "Porte quai"}, {3, 5, "Issue secours"}};
    // Cleared first, so that finding it set after the tick proves that the tick set it.
    filtres->ListePeripheriquesModifiee = false;
    NombreVoiesMosaique = 1;
    alarmes->TimerExploitTimer();
    EXPECT_TRUE(alarmes->isHidden());
    EXPECT_TRUE(filtres->ListePeripheriquesModifiee) << "rebuilt when a multi-pane live layout returns";

    NombreVoiesMosaique = 4;
    alarmes->TimerExploitTimer();
    EXPECT_TRUE(alarmes->isVisible());
    EXPECT_EQ(Lignes(), (QStringList{"Porte quai", "Issue secours"}));
    EXPECT_EQ(alarmes->geometry(), ImagePanel1());
    EXPECT_FALSE(filtres->ListePeripheriquesModifiee);
    // The red lines read on the list's light blue.
    QListWidget& liste = *alarmes->Liste;
    const QRect ligne = liste.visualItemRect(liste.item(0));
    EXPECT_GE(zr8::test::contrasteDansZone(*liste.viewport(), ligne, {ligne.right() - 2, ligne.center().y()}),
              zr8::ContrasteMinimal);
    const QRect g = alarmes->geometry();
    // The file holds top, left, width and height in that order, y before x, each on its own line
    // ended by CR LF.
    EXPECT_EQ(readFile(racine / "alarmesperiph.ini"),
              QString("%1\r\n%2\r\n%3\r\n%4\r\n").arg(g.y()).arg(g.x()).arg(g.width()).arg(g.height()).toStdString());

    EntreesSortiesVisu().AlarmesPeripheriques.clear();
    alarmes->TimerExploitTimer();
    EXPECT_TRUE(alarmes->isVisible()) << "unchanged until the list is marked changed";
    filtres->ListePeripheriquesModifiee = true;
    alarmes->TimerExploitTimer();
    EXPECT_TRUE(alarmes->isHidden()) << "nothing left to show";
}

// The alarm list is empty here, as the fixture reset it, so the defect flag alone must be enough
// to show the window, with its one fixed line.
TEST_F(AlarmesNetio, ADefectAloneShowsTheDefectLine)
{
    NombreVoiesMosaique = 4;
    filtres->DefautPeripherique = true;
    filtres->ListePeripheriquesModifiee = true;
    alarmes->TimerExploitTimer();
    EXPECT_TRUE(alarmes->isVisible());
    const QString defaut = QString::fromUtf8("Au moins un périphérique en Défaut, consulter l'historique");
    EXPECT_EQ(Lignes(), QStringList{defaut});
}

TEST_F(AlarmesNetio, PlaybackHidesAndTheLocalBeepOptionHidesOffTheLocalMonitor)
{
    NombreVoiesMosaique = 4;
    EntreesSortiesVisu().AlarmesPeripheriques = {{3, 2, "Porte quai"}};
    filtres->ListePeripheriquesModifiee = true;
    alarmes->TimerExploitTimer();
    ASSERT_TRUE(alarmes->isVisible());
    // With the beep kept to the local monitor and this viewer not marked as local, the next tick
    // hides the window although the alarm is still listed.
    Lecteur().Enregistreur.FixeBipLocalSeul(1);
    alarmes->TimerExploitTimer();
    EXPECT_TRUE(alarmes->isHidden());
    Visu().Mots.MonitoringLocal = 1;
    alarmes->TimerExploitTimer();
    EXPECT_TRUE(alarmes->isHidden()) << "shown again only when the list changes";
    // Being local again is not enough, as the tick before showed: the window comes back when the
    // list is marked as changed.
    filtres->ListePeripheriquesModifiee = true;
    alarmes->TimerExploitTimer();
    EXPECT_TRUE(alarmes->isVisible());
    Lecteur().ModeLive = 0;
    alarmes->TimerExploitTimer();
    EXPECT_TRUE(alarmes->isHidden());
}

TEST_F(AlarmesNetio, ClosingHidesAndWritesTheGeometry)
{
    alarmes->show();
    // Removed first, so that the file found at the end can only have been written by the close.
    fs::remove(racine / "alarmesperiph.ini");
    // close() returns false because the window refuses the close event and hides itself instead;
    // the object lives on and can be shown again.
    EXPECT_FALSE(alarmes->close());
    EXPECT_TRUE(alarmes->isHidden());
    EXPECT_TRUE(fs::exists(racine / "alarmesperiph.ini"));
}

TEST_F(AlarmesNetio, LayingOutThePanesMovesTheWindowOverPaneOne)
{
    // Moved away from pane 1 first, so a match with the pane afterwards must come from the layout
    // and not from where the window already was.
    alarmes->setGeometry(0, 0, 10, 10);
    fenetre->resize(900, 700);
    attend([&] { return alarmes->geometry() == ImagePanel1(); });
    EXPECT_EQ(alarmes->geometry(), ImagePanel1());
}

// ---- the information notice and the instruction window ----

TEST_F(Annexes, TheNoticeHidesWhenItsTimerEnds)
{
    // The notice normally stays 5 s; the 20 ms given to the next one keeps the test short.
    EXPECT_EQ(TFenetreInfo().Timer1->interval(), 5000);
    TFenetreInfo info(20);
    EXPECT_FALSE(info.Timer1->isActive());
    // The function takes no window: it has to find the existing notice itself. The text comes in a
    // single-byte encoding where \xE9 is é, and must be converted before the label shows it.
    AfficheFenetreInfo("photo.jpg a \xE9t\xE9 cr\xE9\xE9");
    EXPECT_TRUE(info.isVisible());
    EXPECT_EQ(info.Label1->text(), QString::fromUtf8("photo.jpg a été créé"));
    EXPECT_TRUE(attend([&] { return info.isHidden(); }));
    // The timer must stop after it fires, or it would go on ticking and cut short a later notice.
    EXPECT_FALSE(info.Timer1->isActive());
}

TEST_F(Annexes, TheInstructionWindowHidesOnAcknowledgeAndOnClose)
{
    TDConsigne consigne;
    consigne.show();
    consigne.Memo->appendPlainText("ligne");
    // Calls the button's handler directly, with the button itself as the sender.
    consigne.BoutonAcquitter->OnClick(consigne.BoutonAcquitter);
    EXPECT_TRUE(consigne.isHidden());
    consigne.show();
    EXPECT_FALSE(consigne.close());
    EXPECT_TRUE(consigne.isHidden());
    EXPECT_EQ(consigne.Memo->toPlainText(), "ligne") << "the text stays until the next instruction";
}

// These windows are made once and reused, so closing one must hide it and keep the object. The
// long period given to the advertising window keeps its timer out of the test.
TEST_F(Annexes, WindowsMadeAtStartRefuseToClose)
{
    TPhotoMagneto photo;
    EXPECT_EQ(photo.geometry().size(), QSize(160, 120));
    TPublicite publicite(1000000);
    TDRepere repere(1);
    for (QWidget* w : std::initializer_list<QWidget*>{&photo, &publicite, &repere}) {
        w->show();
        EXPECT_FALSE(w->close()) << w->objectName().toStdString();
        EXPECT_TRUE(w->isHidden());
    }
}

// ---- the screen-file chooser ----

TEST_F(Annexes, SavingOverAnExistingScreenAsksFirst)
{
    // One screen inside DONNEES and one file just outside it: the question about overwriting must
    // look at the first folder alone.
    writeFile(Donnees() / "Hall.moz", "x");
    writeFile(racine / "x.moz", "dehors");
    // Set before the dialog is made, because the constructor decides from it whether a name can be
    // typed.
    Choix().ChoixFichierSauvegarde = true;
    ScriptedMessages boites;
    TDChoixFichier d;
    EXPECT_TRUE(d.ChoixEcran->isEditable());
    d.show();
    d.ChoixEcran->setEditText("Hall.moz");
    // The scripted boxes take their answers from this list instead of waiting for a user, and
    // record what they would have shown.
    boites.answers = {zr8::ReponseNon};
    d.BoutonOKClick();
    ASSERT_EQ(boites.shown.size(), 1u);
    // The literal is split after \xE9 because a hexadecimal escape takes in all the hex digits
    // that follow, and the c of "craser" is one.
    EXPECT_EQ(boites.shown[0].texte, "Le fichier existe d\xE9j\xE0.\nVoulez-vous \xE9" "craser ?");
    EXPECT_EQ(boites.shown[0].titre, "quelvoZR8");
    // The low four bits of a message box style choose its buttons; the mask leaves out the icon
    // and other options.
    EXPECT_EQ(boites.shown[0].style & 0x0F, zr8::BoiteOuiNon);
    EXPECT_TRUE(d.isVisible()) << "No keeps the dialog open";
    EXPECT_FALSE(Choix().ChoixFichierValide);

    boites.answers = {zr8::ReponseOui};
    d.BoutonOKClick();
    EXPECT_TRUE(Choix().ChoixFichierValide);
    // The name is stored without its .moz extension.
    EXPECT_EQ(Choix().ChoixFichierNom, "Hall");
    EXPECT_EQ(d.result(), QDialog::Accepted);

    for (const char* nouveau : {"Neuf", "../x"}) {
        TDChoixFichier autre;
        autre.ChoixEcran->setEditText(nouveau);
        autre.BoutonOKClick();
        EXPECT_EQ(Choix().ChoixFichierNom, nouveau);
    }
    EXPECT_EQ(boites.shown.size(), 2u) << "a new name, and \"../x\" checked inside DONNEES, ask nothing";
}

TEST_F(Annexes, LoadingListsTheScreensAndCancelLeavesNothing)
{
    writeFile(Donnees() / "Parking.moz", "x");
    writeFile(Donnees() / "UnTresLongNomDEcran123.moz", "x");
    TDChoixFichier d;
    EXPECT_FALSE(d.ChoixEcran->isEditable());
    ASSERT_EQ(d.ChoixEcran->count(), 2);
    EXPECT_EQ(d.ChoixEcran->itemText(0), "Parking");
    // The 22-character name is shown cut to 20.
    EXPECT_EQ(d.ChoixEcran->itemText(1), "UnTresLongNomDEcran1");
    EXPECT_EQ(d.LabelInfo->text(), "Choisissez un \xC3\xA9" "cran");
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Choix de l'écran"));
    // Set first, so that the check after Cancel proves that Cancel clears an earlier answer and
    // does not merely leave the default.
    Choix().ChoixFichierValide = true;
    d.BoutonAnnulerClick();
    EXPECT_FALSE(Choix().ChoixFichierValide);
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

// ---- the DirectX question ----

TEST_F(Annexes, TheDirectXAnswerIsStoredOnlyWhenNotToBeAskedAgain)
{
    // The answer, the two boxes, then the expected file text, or nullopt for no file, and the
    // value read back from it; -1 fills the rows that have nothing to read.
    struct Cas {
        bool oui, plusLaQuestion, h264;
        std::optional<std::string> fichier;
        int relu;
    } cas[] = {
        {true, true, true, "1\r\n", 1},
        {true, true, false, "2\r\n", 2},
        {false, true, true, "0\r\n", 0},
        {true, false, true, std::nullopt, -1},
        {false, false, true, std::nullopt, -1},
    };
    for (const Cas& c : cas) {
        // A file left by the previous row would make a missing write look right, or a correct
        // absence look wrong.
        fs::remove(racine / "zr8_directx.ini");
        TDChoixDirectX question;
        EXPECT_TRUE(question.FlagH264->isChecked());
        // The H264 box is not offered to the user, but its state still counts: with a stored yes
        // it chooses between 1 and 2 in the file.
        EXPECT_TRUE(question.FlagH264->isHidden());
        question.FlagPlusLaQuestion->setChecked(c.plusLaQuestion);
        question.FlagH264->setChecked(c.h264);
        c.oui ? question.BoutonOUIClick() : question.BoutonNONClick();
        // The answer applies to the running viewer whether it is stored or not, and here it is 0
        // or 1 even when the file holds 2.
        EXPECT_EQ(Visu().Mots.ModeDirectX, c.oui ? 1 : 0);
        if (c.fichier) {
            EXPECT_EQ(readFile(racine / "zr8_directx.ini"), *c.fichier);
            // The reader returns the text without its line end: "1\r\n" comes back as "1".
            EXPECT_EQ(LitFichierDirectX(racine.path()), std::to_string(c.relu));
        } else {
            EXPECT_FALSE(fs::exists(racine / "zr8_directx.ini"));
        }
    }
}

// ---- the camera chooser across sites ----

class CamerasSites : public Annexes {
protected:
    // Nord gets a camera file of two fixed-size records of 15928 bytes, with the label at byte 8
    // of each; Sud has a folder but no file, so it adds no line to the list.
    CamerasSites()
    {
        fs::create_directories(Donnees() / "Nord");
        fs::create_directories(Donnees() / "Sud");
        std::string cameras;
        for (const char* libelle : {"Entree", "Caisse"}) {
            std::string r = RecordVide(15928);
            PoseTexte(r, 8, libelle);
            cameras += r;
        }
        writeFile(Donnees() / "Nord" / "cameras_v1.dat", cameras);
    }
};

TEST_F(CamerasSites, OkTakesTheSelectedCameraAndItsSite)
{
    Visu().Sites.Sites = {{"Nord", "", 0}, {"Sud", "", 0}};
    TDChoixCameraMultiSite d;
    ASSERT_EQ(d.ListeCameras->count(), 2);
    // Entree comes first in the file, yet Caisse is the first line: the list is sorted by its
    // text.
    EXPECT_EQ(d.ListeCameras->currentText(), "Caisse@Nord");
    d.ListeCameras->setCurrentIndex(1);
    d.show();
    // The Return key is sent to the dialog itself and must do the same as the OK button.
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&d, &entree);
    EXPECT_TRUE(Choix().CameraChoisieValide);
    // The line "Entree@Nord" is stored as two answers, the camera and its site.
    EXPECT_EQ(Choix().CameraChoisie, "Entree");
    EXPECT_EQ(Choix().SiteChoisi, "Nord");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // A second dialog, so that Cancel has to withdraw the valid answer left by the first.
    TDChoixCameraMultiSite annule;
    annule.BoutonAnnulerClick();
    EXPECT_FALSE(Choix().CameraChoisieValide);
}

TEST_F(CamerasSites, WithNoLineOkDoesNothing)
{
    Visu().Sites.Sites = {{"Sud", "", 0}};
    TDChoixCameraMultiSite d;
    EXPECT_EQ(d.ListeCameras->count(), 0);
    EXPECT_EQ(d.ListeCameras->currentIndex(), -1);
    d.show();
    // With no current line there is nothing to read, so OK must neither close the dialog nor
    // declare a camera chosen.
    d.BoutonOKClick();
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(Choix().CameraChoisieValide);
}

// ---- the maintenance view ----

TEST_F(Annexes, MaintenanceShowsTheRecordedStepsAndRefreshes)
{
    // The arguments are the thread's table, the slot counted from 0, and the step it has reached.
    EcritEtape(EtapeThread.Transport, 0, 7);
    EcritEtape(EtapeThread.Lecture, 15, 12);
    TDMaintenanceVisu vue;
    // One row per slot, numbered from 01, so slot 15 is the row that starts with 16. Its step, 12,
    // stands in a different column from the transport step of slot 0.
    ASSERT_EQ(vue.Liste->count(), 16);
    EXPECT_TRUE(vue.Liste->item(0)->text().startsWith("01     07        00"));
    EXPECT_TRUE(vue.Liste->item(15)->text().startsWith("16     00        00     00      12"));
    EcritEtape(EtapeThread.Transport, 0, 8);
    vue.Button2->click();
    EXPECT_TRUE(vue.Liste->item(0)->text().startsWith("01     08"));
    // The step tables are shared by the whole process; the two slots go back to 0 so that later
    // tests do not find these steps.
    EcritEtape(EtapeThread.Transport, 0, 0);
    EcritEtape(EtapeThread.Lecture, 15, 0);
}

// ---- the on-picture marker ----

class Repere : public Annexes {
protected:
    // Waits for the first drawing, so each test starts from a finished picture of 40 by 30 and its
    // mask.
    Repere()
    {
        repere.setGeometry(100, 100, 40, 30);
        repere.show();
        Redessine();
    }
    void Redessine()
    {
        // Both conditions are needed: a resize starts the timer and the drawing follows when it
        // ends, so the size alone could match before the new picture is made.
        attend([&] { return !repere.TimerResize->isActive() && repere.Image1.size() == repere.size(); });
    }
    // Every pixel is yellow and masked out, or the line's colour and kept.
    void VerifieMasque()
    {
        const QRegion masque = repere.mask();
        for (int y = 0; y < repere.Image1.height(); ++y)
            for (int x = 0; x < repere.Image1.width(); ++x) {
                const bool jaune = repere.Image1.pixelColor(x, y) == QColor(Qt::yellow);
                // ASSERT stops at the first wrong pixel; otherwise one mistake could print a line
                // for each pixel.
                ASSERT_EQ(masque.contains(QPoint(x, y)), !jaune) << x << "," << y;
            }
    }
    // The second argument is the redraw delay in milliseconds, 1 here in place of the default 50
    // checked below.
    TDRepere repere{1, 1};
};

// The line runs from the top left to the bottom right: in 80 by 60 it passes through the centre
// (40,30) and near (2,2), while (77,2) in the other corner keeps the key colour.
TEST_F(Repere, AfterAResizeOnlyTheDiagonalIsKept)
{
    EXPECT_EQ(TDRepere(2).TimerResize->interval(), 50);
    repere.resize(80, 60);
    Redessine();
    ASSERT_EQ(repere.Image1.size(), QSize(80, 60));
    EXPECT_EQ(repere.Image1.pixelColor(40, 30), QColor(Qt::black));
    EXPECT_EQ(repere.Image1.pixelColor(2, 2), QColor(Qt::black));
    EXPECT_EQ(repere.Image1.pixelColor(77, 2), QColor(Qt::yellow));
    VerifieMasque();
}

TEST_F(Repere, TheFlagFlipsTheDiagonal)
{
    repere.Sens = true;
    repere.Couleur = Qt::white;
    // Calls the drawing step directly, because the size is unchanged and no resize will start the
    // timer. In 40 by 30 the top right corner is near (37,2).
    repere.TimerResizeTimer();
    EXPECT_EQ(repere.Image1.pixelColor(37, 2), QColor(Qt::white));
    EXPECT_EQ(repere.Image1.pixelColor(2, 2), QColor(Qt::yellow));
    VerifieMasque();
}

// The distance is taken between press and release in screen coordinates: from (10,10) to (35,-10)
// gives (25,-20). No move event is sent, so the release alone must place the window.
TEST_F(Repere, ADragMovesItByTheMousesDistanceAndADoubleClickHidesIt)
{
    const QPoint depart = repere.pos();
    // The local position is worked out from where the window is at that moment, so the events stay
    // consistent after the drag has moved it.
    const auto souris = [&](QEvent::Type type, QPoint global) {
        QMouseEvent e(type, QPointF(global - repere.pos()), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&repere, &e);
    };
    souris(QEvent::MouseButtonPress, depart + QPoint(10, 10));
    souris(QEvent::MouseButtonRelease, depart + QPoint(35, -10));
    EXPECT_EQ(repere.pos(), depart + QPoint(25, -20));
    souris(QEvent::MouseButtonDblClick, repere.pos() + QPoint(5, 5));
    EXPECT_TRUE(repere.isHidden());
}

TEST_F(Repere, APictureAllOfTheKeyColourShowsNothing)
{
    QImage jaune(40, 30, QImage::Format_RGB32);
    jaune.fill(Qt::yellow);
    MasqueCouleurCle(repere, jaune, Qt::yellow);
    // Qt takes an empty mask as no mask at all, so the function must set a region that is not
    // empty but lies outside the window, as the next check requires.
    EXPECT_FALSE(repere.mask().isEmpty()) << "an empty mask would show the whole window";
    EXPECT_FALSE(repere.mask().intersects(repere.rect()));
}

// ---- the advertising window ----

class Publicites : public Annexes {
protected:
    // Made first, since the picture and pub.ini are written there before the window exists.
    Publicites() { fs::create_directories(Visu().Dossiers.DossierPub); }
    // The file is written before the window is made, because the window reads it when its start
    // timer ends; the 1 ms period makes that quick, and the wait lets the reading finish.
    void Charge(const std::string& pubIni)
    {
        writeFile(Visu().Dossiers.DossierPub / "pub.ini", pubIni);
        publicite = std::make_unique<TPublicite>(1);
        attend([&] { return !publicite->TimerInit->isActive(); });
    }
    // Moves the injected clock and passes the same second to the update, so both agree on the
    // time.
    void A(int64_t secondes) { maintenant = secondes; MajPublicite(publicite.get(), secondes); }
    int64_t maintenant = 0;
    std::unique_ptr<TPublicite> publicite;
};

TEST_F(Publicites, ShownAfterTheIntervalAndHiddenAfterTheDuration)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString((Visu().Dossiers.DossierPub / "Affiche.bmp").string())));
    // Picture name, interval in minutes, duration in seconds. The name differs from Affiche.bmp in
    // case, and must be found all the same.
    Charge("AFFICHE.BMP\r\n2\r\n10\r\n");
    EXPECT_EQ(Publicite().PubIntervalle, 2);
    EXPECT_EQ(Publicite().PubDuree, 10);
    EXPECT_FALSE(publicite->Image1->pixmap().isNull());
    Modes().Maintenant = [this] { return maintenant; };
    Lecteur().ModeLive = 0;
    // The intervals count from the last switch: 1000 + 2 * 60 = 1120 shows it, 1120 + 10 = 1130
    // hides it, and the next wait starts at the hiding, so 1130 + 120 = 1250 shows it again. The
    // second before each limit checks that nothing happens early.
    Modes().DerniereBasculePublicite = 1000;
    A(1119);
    EXPECT_TRUE(publicite->isHidden());
    A(1120);
    EXPECT_TRUE(publicite->isVisible());
    A(1129);
    EXPECT_TRUE(publicite->isVisible());
    A(1130);
    EXPECT_TRUE(publicite->isHidden());
    A(1249);
    EXPECT_TRUE(publicite->isHidden());
    A(1250);
    EXPECT_TRUE(publicite->isVisible());
    Lecteur().ModeLive = 1;
    // Hidden by hand, so the check is that an update long past the interval does not bring it back
    // in live mode.
    publicite->hide();
    A(5000);
    EXPECT_TRUE(publicite->isHidden()) << "never in live mode";
}

TEST_F(Publicites, APictureThatCannotLoadKeepsItHidden)
{
    writeFile(Visu().Dossiers.DossierPub / "casse.bmp", "pas une image");
    Charge("casse.bmp\r\n2\r\n10\r\n");
    // The file asks for 2 and 10, but a picture that fails to load sets both back to 0. An
    // interval of 0 must then mean off, since as a plain delay it would be due at once.
    EXPECT_EQ(Publicite().PubIntervalle, 0);
    EXPECT_EQ(Publicite().PubDuree, 0);
    Modes().Maintenant = [this] { return maintenant; };
    Lecteur().ModeLive = 0;
    A(1000000);
    EXPECT_TRUE(publicite->isHidden());
}

} // namespace
