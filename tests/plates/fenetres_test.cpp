// The plates editor's forms on Qt's offscreen platform, over byte-built data folders: the list
// and its count, modify and delete on one record, the plate editor's modes, cameras and
// "Emettre", the export, and the start on a missing or empty INI.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "controls/qjv_bouton.h"
#include "controls/tcolor.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "platform/udp_socket.h"
#include "plates/cameras_plaque.h"
#include "plates/apparence_plaques.h"
#include "plates/entree_plaques.h"
#include "plates/fixture_plaques.h"
#include "plates/rp_detail.h"
#include "plates/rp_lst_cameras.h"
#include "plates/rp_principale.h"
#include "support/dialogue_modal.h"
#include "support/gui_app.h"
#include "support/scripted_messages.h"
#include "support/verif_ecran/contraste.h"
#include "support/verif_ecran/defauts_visibles.h"

namespace fs = std::filesystem;
using namespace zr8::test;
using zr8::depuisQString;
using zr8::test::DefautsEcran;

namespace {

// derniereBoite() checks this caption on the boxes it reads. It is plain ASCII, so it reads the
// same whether taken as CP1252 or as UTF-8.
constexpr char Titre[] = "Gestion des plaques d'immatriculation";

// Gives each test its own data folder, a session pointing at it and scripted message boxes. The
// main window loads its list while it is being constructed, so a test writes its records before it
// builds TRP_Principale; a file changed later shows only after a reload.
class FenetresPlaques : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs the application object before the first widget is built, and the tests build
        // their forms right after this.
        guiApp();
        session.RepProgramme = d.Programme();
        // TexteDonnees is only the name shown to the user: it comes back in the window title, the
        // log line and the export box. The files themselves are read and written under RepDonnees,
        // so the two may differ as they do here.
        session.TexteDonnees = "DONNEES";
        session.RepDonnees = d.Donnees();
    }
    static std::string label(const TRP_Principale& f) { return depuisQString(f.LabelInfo->text()); }
    static std::vector<std::string> lignes(const QListWidget* liste)
    {
        std::vector<std::string> v;
        for (int i = 0; i < liste->count(); ++i)
            v.push_back(depuisQString(liste->item(i)->text()));
        return v;
    }
    static void selectionne(TRP_Principale& f, int32_t id)
    {
        // Rows are looked up by record id because two plates can carry the same text. Lignes() and
        // Liste must keep the same order for the index to be the right row; an id that is absent
        // leaves the current selection as it was.
        for (std::size_t i = 0; i < f.Lignes().size(); ++i)
            if (f.Lignes()[i].id == id)
                f.Liste->setCurrentRow(int(i));
    }
    // The last box shown, checked for the editor's caption.
    std::string derniereBoite() const
    {
        // Calling back() on an empty vector is undefined, so a test that expected a box and got
        // none compares against this marker and fails with a readable message.
        if (boites.shown.empty())
            return "<none>";
        EXPECT_EQ(boites.shown.back().titre, Titre);
        return boites.shown.back().texte;
    }
    // Opens the editor through `ouvre` and runs `action` on it.
    static void dansEditeur(const std::function<void()>& ouvre, std::function<void(TRP_Detail&)> action)
    {
        // The action has to be registered before the editor opens, because the opening call is
        // modal and comes back only once the dialogue is closed. For the same reason each action
        // must end by closing it, through an accepted OK, a cancel or reject().
        pendantDialogue<TRP_Detail>(std::move(action));
        ouvre();
    }

    DossiersPlaques d;
    SessionPlaques session;
    ScriptedMessages boites;
};

TEST_F(FenetresPlaques, CountLabelFollowsTheFileAndAMissingFileLeavesItWithALogLine)
{
    // The label takes its plural from two plates on: 0 and 1 both give "plaque", 2 gives
    // "plaques".
    const std::vector<std::pair<std::vector<std::string>, std::string>> cas = {
        {{}, "0 plaque"},
        {{RecordPlaque(1, "A", 0)}, "1 plaque"},
        {{RecordPlaque(1, "b", 0), RecordPlaque(2, "A", 0)}, "2 plaques"},
    };
    for (const auto& [records, attendu] : cas) {
        d.EcritPlaques(records);
        TRP_Principale f(session);
        EXPECT_EQ(label(f), attendu);
        EXPECT_EQ(f.Liste->count(), int(records.size()));
    }
    // Reads the file left by the last case of the loop, where "b" is stored before "A"; the list
    // must show "A" first, so display order is not file order.
    TRP_Principale f(session);
    EXPECT_EQ(lignes(f.Liste), (std::vector<std::string>{"A", "b"}));
    EXPECT_EQ(depuisQString(f.windowTitle()), "Gestion des plaques d'immatriculation (DONNEES)");
    fs::remove(d.Plaques());
    // With the file gone the reload empties the list but leaves the label alone, so it still shows
    // the 2 plates of the load before. The failure is reported in the log, which lies in the
    // program folder and not in the data folder.
    f.ChargeListePlaques();
    EXPECT_EQ(f.Liste->count(), 0);
    EXPECT_EQ(label(f), "2 plaques");
    const std::string log = readFile(d.Programme() / "ZR8_ReglagePlaques.log");
    EXPECT_NE(log.find(" Erreur DONNEES\\plaques_v1.dat 2\r\n"), std::string::npos) << log;
}

TEST_F(FenetresPlaques, ModifyAndDeleteActOnTheSelectedRecordOnly)
{
    // Records 1 and 2 share their text, so a command that searched by text would hit the wrong
    // one. Record 3 has 20 characters, the most the plate field takes.
    d.EcritPlaques({RecordPlaque(1, "AB123", 1000), RecordPlaque(2, "AB123", 1001), RecordPlaque(3, "ABCDEFGHIJKLMNOPQRST", 1002)});
    const auto avant = d.RecordsPlaques();
    TRP_Principale f(session);
    ASSERT_EQ(lignes(f.Liste), (std::vector<std::string>{"AB123", "AB123", "ABCDEFGHIJKLMNOPQRST"}));

    selectionne(f, 2);
    // The first OK is refused because record 1 already holds AB123, and the editor stays open.
    // That lets the same dialogue change the text and save with the second OK, still with the
    // number 5555 typed before the refusal.
    dansEditeur([&] { f.ModifiePlaqueSelectionnee(); }, [](TRP_Detail& dl) {
        EXPECT_EQ(depuisQString(dl.windowTitle()), "Modification d'une plaque");
        EXPECT_EQ(depuisQString(dl.Numero->text()), "1001");
        dl.Numero->setText("5555");
        dl.BoutonOKClick(); // the other AB123 holds the text: refused
        dl.Plaque->setText("CD456");
        dl.BoutonOKClick();
    });
    EXPECT_EQ(derniereBoite(), "Plaque d\xE9j\xE0 saisie");
    auto apres = d.RecordsPlaques();
    // Whole records are compared byte for byte, so a change that spilled into a neighbouring
    // record would show here even if the plate texts were right.
    EXPECT_EQ(apres[0], avant[0]);
    EXPECT_EQ(apres[1], RecordPlaque(2, "CD456", 5555));
    EXPECT_EQ(apres[2], avant[2]);

    selectionne(f, 1);
    // The answer is set before the click because the confirmation box is asked inside
    // BoutonSupprClick(). After the cancel all three records remain and the row stays selected, so
    // the second click needs no new selection.
    boites.answers = {zr8::ReponseAnnuler};
    f.BoutonSupprClick();
    EXPECT_EQ(derniereBoite(), "Veuillez confirmer la suppression de cette plaque");
    EXPECT_EQ(boites.shown.back().style, zr8::BoiteOkAnnuler);
    EXPECT_EQ(d.RecordsPlaques().size(), 3u);
    boites.answers = {zr8::ReponseOk};
    f.BoutonSupprClick();
    EXPECT_EQ(d.RecordsPlaques(), (std::vector<std::string>{apres[1], apres[2]}));
    EXPECT_EQ(label(f), "2 plaques");

    // The 20-character plate is found by both commands.
    selectionne(f, 3);
    dansEditeur([&] { f.ModifiePlaqueSelectionnee(); }, [](TRP_Detail& dl) {
        EXPECT_EQ(depuisQString(dl.Plaque->text()), "ABCDEFGHIJKLMNOPQRST");
        dl.BoutonAnnulerClick();
    });
    selectionne(f, 3);
    f.BoutonSupprClick();
    EXPECT_EQ(d.RecordsPlaques(), (std::vector<std::string>{apres[1]}));

    // clearSelection() removes the highlight but keeps the current row in Qt; setCurrentRow(-1)
    // drops that too, so the form has no row left to act on by either way of asking.
    f.Liste->clearSelection();
    f.Liste->setCurrentRow(-1);
    f.ModifiePlaqueSelectionnee();
    EXPECT_EQ(derniereBoite(), "Veuillez s\xE9lectionner une plaque");
}

TEST_F(FenetresPlaques, NewPlateInAnEmptyFolderGets1000AndId1)
{
    // No plates file was written, so the form starts on a missing one. The first plate must then
    // create it, with id 1 and the proposed number 1000.
    TRP_Principale f(session);
    dansEditeur([&] { f.BoutonAjoutClick(); }, [](TRP_Detail& dl) {
        EXPECT_EQ(depuisQString(dl.windowTitle()), "Ajout d'une plaque");
        EXPECT_EQ(depuisQString(dl.Numero->text()), "1000");
        // The text is typed key by key so that it passes through the field's input handling: "ab
        // 12" has to arrive as "AB 12", inner blank kept.
        QTest::keyClicks(dl.Plaque, "ab 12");
        dl.BoutonOKClick();
    });
    // replace() swaps the one byte at offset 300 for a zero and keeps the record's length.
    // Comparing with the whole content also proves that the file holds this record and nothing
    // after it.
    EXPECT_EQ(d.Contenu(), RecordPlaque(1, "AB 12", 1000).replace(300, 1, 1, '\0'));
    EXPECT_EQ(lignes(f.Liste), (std::vector<std::string>{"AB 12"}));
    EXPECT_EQ(label(f), "1 plaque");
}

TEST_F(FenetresPlaques, DuplicateIsRefusedInTheEditorWithNothingWritten)
{
    d.EcritPlaques({RecordPlaque(1, "AB123", 1000)});
    const std::string avant = d.Contenu();
    TRP_Principale f(session);
    // Each case collides on one field only, so the box tells which check refused it: "ab123"
    // matches AB123 in another case while 2000 is free, then "CD" is free while 1000 is taken.
    for (const auto& [plaque, numero, attendu] : {std::tuple{"ab123", "2000", "Plaque d\xE9j\xE0 saisie"},
                                                  std::tuple{"CD", "1000", "Num\xE9ro Wiegand d\xE9j\xE0 utilis\xE9"}}) {
        bool resteOuvert = false;
        dansEditeur([&] { f.BoutonAjoutClick(); }, [&](TRP_Detail& dl) {
            dl.Plaque->setText(plaque);
            dl.Numero->setText(numero);
            dl.BoutonOKClick();
            // Visibility is read between OK and cancel, since the cancel closes the editor
            // whatever OK did.
            resteOuvert = dl.isVisible();
            dl.BoutonAnnulerClick();
        });
        EXPECT_TRUE(resteOuvert);
        EXPECT_EQ(derniereBoite(), attendu);
        EXPECT_EQ(d.Contenu(), avant);
    }
}

// An empty plate (blanks only count as empty) is refused with a box, in both modes, and the
// editor stays open with nothing written; a plate longer than the field stops taking characters.
TEST_F(FenetresPlaques, AnEmptyPlateIsRefusedAndTheEditorStaysOpen)
{
    d.EcritPlaques({RecordPlaque(1, "AB123", 1000)});
    const std::string avant = d.Contenu();
    TRP_Principale f(session);
    // One selection serves all the passes: the add mode does not need it, and the modify mode
    // finds it still in place after each cancelled editor.
    selectionne(f, 1);
    const std::function<void()> modes[] = {[&] { f.BoutonAjoutClick(); }, [&] { f.ModifiePlaqueSelectionnee(); }};
    for (const auto& ouvre : modes)
        for (const char* plaque : {"", "   ", " \t "}) {
            // Emptied on each pass so that the count of one box below belongs to this plate and
            // this mode alone.
            boites.shown.clear();
            bool resteOuvert = false;
            dansEditeur(ouvre, [&](TRP_Detail& dl) {
                dl.Plaque->setText(plaque);
                dl.BoutonOKClick();
                resteOuvert = dl.isVisible();
                dl.BoutonAnnulerClick();
            });
            EXPECT_TRUE(resteOuvert) << '"' << plaque << '"';
            ASSERT_EQ(boites.shown.size(), 1u) << '"' << plaque << '"';
            EXPECT_EQ(derniereBoite(), "Veuillez saisir la plaque d'immatriculation");
            EXPECT_EQ(d.Contenu(), avant);
        }
    // 26 letters are typed and the field keeps the first 20, in capitals. The shortened plate is
    // then a valid one and is saved, as the list shows afterwards.
    dansEditeur([&] { f.BoutonAjoutClick(); }, [](TRP_Detail& dl) {
        QTest::keyClicks(dl.Plaque, "abcdefghijklmnopqrstuvwxyz");
        EXPECT_EQ(depuisQString(dl.Plaque->text()), "ABCDEFGHIJKLMNOPQRST");
        dl.BoutonOKClick();
    });
    EXPECT_EQ(lignes(f.Liste), (std::vector<std::string>{"AB123", "ABCDEFGHIJKLMNOPQRST"}));
}

// A character the file cannot hold (a Polish letter, an ideogram, an emoji, a lone combining
// accent) is refused with a box naming the field and the character, in both modes; the file keeps
// its bytes.
TEST_F(FenetresPlaques, ACharacterTheFileCannotHoldIsRefusedWithNothingWritten)
{
    d.EcritPlaques({RecordPlaque(1, "AB123", 1000)});
    const std::string avant = d.Contenu();
    TRP_Principale f(session);
    selectionne(f, 1);
    const std::function<void()> modes[] = {[&] { f.BoutonAjoutClick(); }, [&] { f.ModifiePlaqueSelectionnee(); }};
    // Each entry is a single code point. U+1F600 does not fit in 16 bits, so QString stores it as
    // two units, and the box must still name the one code point and not its halves.
    const std::pair<const char*, const char*> caracteres[] = {
        {"Ł", "U+0141"}, {"東", "U+6771"}, {"😀", "U+1F600"}, {"\u0301", "U+0301"}};
    for (const auto& ouvre : modes)
        for (const auto& [caractere, code] : caracteres) {
            boites.shown.clear();
            bool resteOuvert = false;
            dansEditeur(ouvre, [&](TRP_Detail& dl) {
                // "AB" follows the character so that the plate is not empty; the refusal can then
                // come only from the character the file cannot hold.
                dl.Plaque->setText(QString::fromUtf8(caractere) + "AB");
                dl.BoutonOKClick();
                resteOuvert = dl.isVisible();
                dl.BoutonAnnulerClick();
            });
            EXPECT_TRUE(resteOuvert) << code;
            ASSERT_EQ(boites.shown.size(), 1u) << code;
            // The box text is in CP1252 while the literals in this file are UTF-8, so it is
            // converted before the comparison.
            EXPECT_EQ(zr8::cp1252ToUtf8(derniereBoite()),
                      std::string("« Plaque d'immatriculation » : le caractère ") + code +
                          " ne peut pas être enregistré, les fichiers ne gardent que les caractères d'Europe de "
                          "l'Ouest. Rien n'est enregistré.");
            EXPECT_EQ(d.Contenu(), avant) << code;
        }
}

TEST_F(FenetresPlaques, NewPlateIsRefusedOnceTheFileHoldsTheTableCapacityButAChangeIsNot)
{
    // Fills the file with plates "1P" to "5000P" numbered 1 to 5000. NEUF and 9999 are both free,
    // so neither duplicate check can refuse the new plate and the capacity alone is tested.
    std::vector<std::string> records;
    for (int32_t id = 1; id <= 5000; ++id)
        records.push_back(RecordPlaque(id, std::to_string(id) + "P", uint32_t(id)));
    d.EcritPlaques(records);
    const std::string avant = d.Contenu();
    TRP_Principale f(session);
    dansEditeur([&] { f.BoutonAjoutClick(); }, [&](TRP_Detail& dl) {
        dl.Plaque->setText("NEUF");
        dl.Numero->setText("9999");
        dl.BoutonOKClick();
        EXPECT_TRUE(dl.isVisible());
        dl.BoutonAnnulerClick();
    });
    EXPECT_EQ(derniereBoite(), "Le nombre maximal de plaques (5000) est atteint");
    EXPECT_EQ(d.Contenu(), avant);

    // A change replaces a record in place, so a full file does not stop it. Id 7 is the seventh
    // record, hence index 6 below, and the count stays at 5000.
    selectionne(f, 7);
    dansEditeur([&] { f.ModifiePlaqueSelectionnee(); }, [](TRP_Detail& dl) {
        dl.Plaque->setText("7PB");
        dl.BoutonOKClick();
    });
    EXPECT_EQ(TextePlaque(d.RecordsPlaques()[6]), "7PB");
    EXPECT_EQ(d.RecordsPlaques().size(), 5000u);
}

// Adds a cameras file to the plates fixture: twelve cameras with ids 101 to 112, labelled "cam"
// for odd numbers and "CAM" for even ones, so that the sort order shows whether case counts.
class CamerasPlaque : public FenetresPlaques {
protected:
    void SetUp() override
    {
        // The base part comes first: it creates the Qt application and fills the session that the
        // forms are built from.
        FenetresPlaques::SetUp();
        std::vector<std::string> cameras;
        for (int i = 1; i <= 12; ++i)
            cameras.push_back(RecordCamera(100 + i, (i % 2 ? "cam" : "CAM") + std::to_string(i)));
        d.EcritCameras(cameras);
    }
    // Opens plate `id` in the editor.
    void modifie(TRP_Principale& f, int32_t id, std::function<void(TRP_Detail&)> action)
    {
        selectionne(f, id);
        dansEditeur([&] { f.ModifiePlaqueSelectionnee(); }, std::move(action));
    }
    // Picks the camera line of `id` in the picker the next "Aj. Cam" opens.
    static void choisit(int32_t id, std::vector<std::string>* vues = nullptr)
    {
        // id and vues are captured by value because the action runs after choisit() has returned,
        // when the picker opens. The vector behind vues belongs to the caller and must still exist
        // at that moment.
        pendantDialogue<TRP_LstCameras>([id, vues](TRP_LstCameras& s) {
            if (vues)
                *vues = lignes(s.Liste);
            // The line is found by the id at its end, not by its row, so the choice does not
            // depend on how the picker sorts its labels.
            for (int i = 0; i < s.Liste->count(); ++i)
                if (IdLigneCamera(depuisQString(s.Liste->item(i)->text())) == id)
                    s.Liste->setCurrentRow(i);
            s.PrendCameraSelectionnee();
        });
    }
};

TEST_F(CamerasPlaque, RemovedCameraLeavesZeroEntriesAfterSave)
{
    // The editor lists 101, 102 and 103 and leaves out 999. Removing row 0 takes 101 away, and the
    // save must write 102 and 103 at the front with zeros behind, so 999 leaves the file as well.
    d.EcritPlaques({RecordPlaque(1, "P", 1000, {101, 999, 102, 103})}); // 999 names no camera
    TRP_Principale f(session);
    modifie(f, 1, [](TRP_Detail& dl) {
        ASSERT_EQ(dl.ListeCam->count(), 3);
        dl.ListeCam->setCurrentRow(0);
        dl.BoutonSupprClick();
        dl.BoutonOKClick();
    });
    EXPECT_EQ(d.Contenu(), RecordPlaque(1, "P", 1000, {102, 103}));
}

TEST_F(CamerasPlaque, PickerAddsACameraOnceAndRefusesAnEleventh)
{
    d.EcritPlaques({RecordPlaque(1, "P", 1000, {101}),
                    RecordPlaque(2, "Q", 1001, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110})});
    TRP_Principale f(session);
    std::vector<std::string> vues;
    modifie(f, 1, [&](TRP_Detail& dl) {
        // Choices are registered just before the click that opens the picker, one for each
        // opening. The first also copies the picker's lines into vues, which is checked once the
        // editor has closed.
        choisit(101, &vues);
        dl.BoutonAjoutClick();
        EXPECT_EQ(dl.ListeCam->count(), 1); // already listed: nothing added, nothing said
        choisit(112);
        dl.BoutonAjoutClick();
        dl.BoutonOKClick();
    });
    ASSERT_EQ(vues.size(), 12u);
    // The label is padded to 200 characters before the id: 4 for "cam1" plus 196 blanks. A plain
    // byte sort would put the capitals first and CAM10 at index 0, so these two lines together
    // prove the order.
    EXPECT_EQ(vues[0], "cam1" + std::string(196, ' ') + "101");
    EXPECT_EQ(vues[1].substr(0, 5), "CAM10"); // sorted by label without regard to case
    EXPECT_EQ(d.RecordsPlaques()[0], RecordPlaque(1, "P", 1000, {101, 112}));
    EXPECT_TRUE(boites.shown.empty());

    const std::size_t avant = boites.shown.size();
    modifie(f, 2, [&](TRP_Detail& dl) {
        EXPECT_EQ(dl.ListeCam->count(), 10);
        dl.BoutonAjoutClick(); // no picker opens: the dialogue helper would otherwise hang here
        EXPECT_EQ(dl.ListeCam->count(), 10);
        dl.BoutonAnnulerClick();
    });
    ASSERT_EQ(boites.shown.size(), avant + 1);
    EXPECT_EQ(derniereBoite(), "Le nombre maximal de cam\xE9ras est atteint");
}

TEST_F(CamerasPlaque, PickerWithoutSelectionAsksForOne)
{
    // The picker is built directly, without parent or editor, and nothing is selected; the call
    // must then show its box and leave CameraChoisieValide false.
    TRP_LstCameras s(nullptr, d.Donnees());
    s.PrendCameraSelectionnee();
    EXPECT_EQ(derniereBoite(), "Veuillez s\xE9lectionner une cam\xE9ra");
    EXPECT_FALSE(s.CameraChoisieValide);
}

// Under a window manager the picker's bar reads "Liste des caméras — ZR8 Réglages Plaques" (Qt adds
// the program's name that the editor's entry sets): the picker is wide enough for the whole of it,
// where its 250 pixels cut it in the middle, and keeps its height.
TEST_F(CamerasPlaque, PickerIsAsWideAsItsTitleWithTheProgramsName)
{
    // The display name belongs to the whole application, so it is saved here and put back at the
    // end for the tests that follow. The checks in between are EXPECTs, which do not leave the
    // function, so a failed one still reaches the restoring line.
    const QString nomAvant = QApplication::applicationDisplayName();
    QApplication::setApplicationDisplayName(QString::fromUtf8("ZR8 Réglages Plaques"));
    TRP_LstCameras s(nullptr, d.Donnees());
    s.show();
    QFont gras = s.font();
    gras.setBold(true);
    const int titre = QFontMetrics(gras).horizontalAdvance(QString::fromUtf8("Liste des caméras — ZR8 Réglages Plaques"));
    // Guards the next check: if the measured title fitted in 250 pixels, a picker that had not
    // been widened would pass as well.
    EXPECT_GT(titre, 250);
    EXPECT_GE(s.width(), titre);
    EXPECT_LE(s.width(), s.screen()->availableGeometry().width());
    EXPECT_EQ(s.height(), 535);
    QApplication::setApplicationDisplayName(nomAvant);
}

// "Emettre" with an empty number sends 0, and one box says for each camera what was sent and
// where, or why nothing: an invalid target, a camera gone from the cameras file since the editor
// opened; a plate without cameras says that nothing is sent.
TEST_F(FenetresPlaques, EmitSaysWhatItSentAndWhereOrWhyNothing)
{
    zr8::UdpSocket recepteur;
    ASSERT_TRUE(recepteur.open());
    // Port 0 lets the system pick a free port. It is read back with localPort() and written into
    // CAM1's record, so what the editor emits arrives at this socket.
    ASSERT_TRUE(recepteur.bind("127.0.0.1", 0));
    const std::string port = std::to_string(recepteur.localPort());
    const std::string cam1 = RecordCamera(101, "CAM1", "127.0.0.1", recepteur.localPort());
    d.EcritCameras({cam1, RecordCamera(102, "CAM2", "nowhere", 9), RecordCamera(103, "CAM3", "127.0.0.1", 9)});
    // The cameras are listed out of id order on purpose of the check below: the box must report
    // CAM2, CAM1, then 103, in the plate's order and not sorted.
    d.EcritPlaques({RecordPlaque(1, "P", 1234, {102, 101, 103}), RecordPlaque(2, "Q", 1235, {})});
    TRP_Principale f(session);
    selectionne(f, 1);
    dansEditeur([&] { f.ModifiePlaqueSelectionnee(); }, [&](TRP_Detail& dl) {
        // The file is rewritten while the editor is open, so the emission has to read it again to
        // notice the loss. With its record gone, the camera can only be named by its number, 103.
        d.EcritCameras({cam1, RecordCamera(102, "CAM2", "nowhere", 9)}); // CAM3 deleted meanwhile
        // The record still holds 1234; the emptied field must send 0 and not fall back on the
        // saved number.
        dl.Numero->clear();
        dl.BoutonemettreClick();
        dl.BoutonAnnulerClick();
    });
    uint8_t trame[16] = {};
    ASSERT_EQ(recepteur.receive(trame, sizeof trame, 2000), 5);
    EXPECT_EQ(std::vector<uint8_t>(trame, trame + 5), (std::vector<uint8_t>{0x23, 0x08, 0x00, 0x00, 0x24}));
    // A second read that finds nothing proves that CAM1 got one datagram only and that the two
    // other cameras sent none to this port.
    EXPECT_EQ(recepteur.receive(trame, sizeof trame, 50), 0);
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(zr8::cp1252ToUtf8(derniereBoite()),
              "CAM2: non émis, adresse Wiegand « nowhere » invalide (page « Lecture de Plaque » de la caméra)\r\n"
              "CAM1: émis, numéro 0 vers 127.0.0.1:" + port + " (UDP) ; case « Wiegand » décochée : ses plaques lues "
              "ne sont pas émises\r\n"
              "caméra n° 103: non émis, absente de cameras_v1.dat");

    boites.shown.clear();
    selectionne(f, 2);
    dansEditeur([&] { f.ModifiePlaqueSelectionnee(); }, [](TRP_Detail& dl) {
        dl.BoutonemettreClick();
        dl.BoutonAnnulerClick();
    });
    EXPECT_EQ(zr8::cp1252ToUtf8(derniereBoite()), "Aucune caméra dans la liste : rien n'est émis");
    EXPECT_EQ(recepteur.receive(trame, sizeof trame, 50), 0);
}

TEST_F(FenetresPlaques, ANumberThatIsNoNumberInRangeIsRefusedNeitherSavedNorSent)
{
    zr8::UdpSocket recepteur;
    ASSERT_TRUE(recepteur.open());
    ASSERT_TRUE(recepteur.bind("127.0.0.1", 0));
    d.EcritCameras({RecordCamera(101, "CAM1", "127.0.0.1", recepteur.localPort())});
    d.EcritPlaques({RecordPlaque(1, "P", 1234, {101})});
    const std::string avant = d.Contenu();
    TRP_Principale f(session);
    selectionne(f, 1);
    // Covers text without digits, digits followed by a letter, the first value past the top
    // (4294967295 + 1) and one below zero.
    for (const char* numero : {"abc", "12x", "4294967296", "-1"}) {
        boites.shown.clear();
        bool resteOuvert = false;
        dansEditeur([&] { f.ModifiePlaqueSelectionnee(); }, [&](TRP_Detail& dl) {
            dl.Numero->setText(numero);
            // Both commands are tried in the same editor and each must refuse the number with the
            // same text, hence the two boxes expected below and the comparison of the first with
            // the last.
            dl.BoutonemettreClick();
            dl.BoutonOKClick();
            resteOuvert = dl.isVisible();
            dl.BoutonAnnulerClick();
        });
        EXPECT_TRUE(resteOuvert) << numero;
        ASSERT_EQ(boites.shown.size(), 2u) << numero;
        EXPECT_EQ(derniereBoite(), "Num\xE9ro Wiegand invalide : saisir un nombre entier de 0 \xE0 4294967295");
        EXPECT_EQ(boites.shown.front().texte, boites.shown.back().texte);
    }
    EXPECT_EQ(d.Contenu(), avant);
    uint8_t trame[16] = {};
    EXPECT_EQ(recepteur.receive(trame, sizeof trame, 50), 0);
}

TEST_F(FenetresPlaques, ExportWritesWholeEntriesOrSaysItCouldNot)
{
    // "aa" is stored second and must be exported first: the order ignores case, since by bytes "A"
    // would come before "a".
    d.EcritPlaques({RecordPlaque(1, "ABCDEFGHIJKLMNOPQRST", 123456), RecordPlaque(2, "aa", 0)});
    TRP_Principale f(session);
    f.BoutonExportClick();
    EXPECT_EQ(readFile(d.Donnees() / "plaques.txt"), "aa\t0\r\nABCDEFGHIJKLMNOPQRST\t123456\r\n");
    EXPECT_EQ(derniereBoite(), "Le fichier DONNEES\\plaques.txt a \xE9t\xE9 g\xE9n\xE9r\xE9");
    fs::remove(d.Donnees() / "plaques.txt");
    // A folder bearing the export's name makes the file impossible to create. The file has to be
    // removed first, because a folder cannot be created over it.
    fs::create_directory(d.Donnees() / "plaques.txt");
    f.BoutonExportClick();
    // The literal is cut in two because a hex escape takes as many hex digits as follow: without
    // the cut, the "a" of "ation" would become part of \xE9.
    EXPECT_EQ(derniereBoite(), "Erreur de cr\xE9" "ation de fichier");
}

TEST(DemarragePlaques, MissingOrEmptyIniEndsTheProgramWithItsBox)
{
    guiApp();
    // Declared before the environment variable so that it is destroyed after it: ZR8_ROOT does not
    // point at a removed folder while the program runs.
    TempFolder racine;
    ScopedEnv root("ZR8_ROOT", racine.path().string());
    ScriptedMessages boites;
    // The first run finds no INI and the second an empty one. Both must end with 1 after a single
    // box, and the two texts differ so that the user knows which case it is.
    EXPECT_EQ(WinMain(), 1);
    writeFile(racine / "ZR8_ReglagePlaques.ini", "");
    EXPECT_EQ(WinMain(), 1);
    ASSERT_EQ(boites.shown.size(), 2u);
    const std::string dossier = racine.path().string();
    EXPECT_EQ(boites.shown[0].texte, "Fichier " + dossier + "\\ZR8_ReglagePlaques.ini introuvable");
    EXPECT_EQ(boites.shown[1].texte, "Fichier " + dossier + "\\ZR8_ReglagePlaques.ini incorrect");
    for (const auto& b : boites.shown) {
        EXPECT_EQ(b.titre, "ERREUR");
        // The program stops before it has a main window, so the box must be shown without an
        // owner.
        EXPECT_TRUE(b.sansProprietaire);
    }
}

} // namespace

// The main window, the plate editor and its camera picker as a user sees them: no stray caption,
// no cut text, no misplaced control, readable texts.
TEST_F(CamerasPlaque, EveryWindowShowsNoVisibleDefect)
{
    d.EcritPlaques({RecordPlaque(1, "AB-123-CD", 1000, {101, 102})});
    TRP_Principale f(session);
    f.show();
    std::vector<std::string> defauts = DefautsEcran(f);
    // The defects found in the dialogues are kept in these vectors and judged at the end, once all
    // the windows are closed. The local dansEditeur hides the fixture's method of that name in
    // this body; modifie() still calls the method.
    std::vector<std::string> dansEditeur, dansSelecteur;
    // Registered before the editor opens because the picker opens from inside the editor's own
    // action. reject() closes it without a choice, which lets that action go on and close the
    // editor in turn.
    pendantDialogue<TRP_LstCameras>([&](TRP_LstCameras& s) {
        dansSelecteur = DefautsEcran(s);
        s.reject();
    });
    modifie(f, 1, [&](TRP_Detail& dl) {
        dansEditeur = DefautsEcran(dl);
        dl.BoutonAjoutClick();
        dl.reject();
    });
    defauts.insert(defauts.end(), dansEditeur.begin(), dansEditeur.end());
    defauts.insert(defauts.end(), dansSelecteur.begin(), dansSelecteur.end());
    std::string tout;
    for (const std::string& ligne : defauts)
        tout += ligne + "\n";
    EXPECT_TRUE(defauts.empty()) << tout;
}

// The buttons' white caption is readable on every colour of their gradients, at rest and hovered.
TEST(BoutonsPlaques, CaptionContrastIsAtLeast4Point5OnTheWholeGradient)
{
    guiApp();
    // The parent owns the button and deletes it when it goes out of scope, so b must not be
    // deleted here.
    QWidget parent;
    const TQJBouton* b = BoutonPlaques(&parent, "Ajouter");
    const QColor texte = zr8::versQColor(b->Font().Color);
    // Measuring the ends is enough with a white caption: contrast is lowest on the lightest
    // background, and a straight blend of two colours is no lighter than the lighter of them.
    for (TColor fond : {b->ColorFrom(), b->ColorTo(), b->OverColorFrom(), b->OverColorTo()}) {
        SCOPED_TRACE(fond);
        EXPECT_GE(zr8::test::RapportContraste(texte, zr8::versQColor(fond)), 4.5);
    }
}
