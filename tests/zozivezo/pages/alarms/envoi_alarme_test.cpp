// The alarm-rule page offscreen, with scripted boxes and scripted pickers: the check as one
// table, the list modes and their questions, the adds through the list picker with their
// limits, the removes, the instruction file, a rename and a golden round trip of a rule.
#include <QTest>
#include <gtest/gtest.h>
#include <random>

#include "fixture_alarmes.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/alarms/lignes_listes.h"
#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/selections_scriptees.h"
#include "tests/support/souris.h"
#include "zozivezo/pages/alarms/form_envoi_alarme.h"
#include "zozivezo/pages/form_liste.h"
#include "zozivezo/pages/form_liste_fic.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/pages/frame/saisies_admises.h"
#include "zozivezo/pages/grille_hebdo.h"
#include "zozivezo/pages/selections.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/tables/recherche.h"

namespace {

using namespace zr8;
using namespace zr8::test;

// The explicit length keeps the zero bytes inside the record, so comparing two of these strings
// compares the whole record, including bytes that no control of the page shows.
std::string octetsDeEnvoiAlarme(const ParametresAlarme& a) { return {reinterpret_cast<const char*>(a.octets()), ParametresAlarme::Taille}; }

// Every test starts with two rules: id 1 as InitialiseAlarme leaves it, and id 2 labelled "Nuit".
// A test queues the picker answers it needs, opens the page with Ouvre, drives the controls, then
// reads the record back through R and the boxes through Boites.
class PageRegle : public ::testing::Test {
protected:
    void SetUp() override
    {
        guiApp();
        // The tables and the register of open pages are global, so what an earlier test left there
        // would otherwise leak into this one.
        VideTables();
        VideFichesOuvertes();
        PoseCamerasAlarmes(5, 3); // CAM4 and CAM5 on no channel
        PosePeripherique(0, 5, "PORTE", 3, 1);
        PoseDestinataire(0, 1, "Gardien");
        PoseDestinataire(1, 2, "Astreinte");
        // The tests open the rule by this id, so a different result ends the setup here.
        ASSERT_EQ(InitialiseAlarme(0), 1);
        // The second rule is filled by hand, and its label does the work: it is the one that a
        // duplicate label collides with, and the neighbour that a renamed rule is sorted against.
        Tables().ParametresAlarmes[1].FixeId(2);
        Tables().ParametresAlarmes[1].FixeLibelle("Nuit");
        Tables().NbAlarmes = 2;
        // The callback captures this fixture, which is why TearDown replaces the actions before
        // the fixture goes away.
        ActionsHoteFiches() = ActionsHote{{}, [this] { ++timerArbre; }, {}, {}};
        panelForm.resize(1400, 1000);
    }
    void TearDown() override
    {
        // Deleted here, while the tables are still filled; left to its parent panelForm, the page
        // would outlive them until the fixture is destroyed.
        delete page;
        ActionsHoteFiches() = {};
        VideTables();
    }
    // Replaces any page already open, so a reference from an earlier call dangles after the next
    // one. The id has to be set before AfficheDonnees, which loads the rule it designates.
    TFormEnvoiAlarme& Ouvre(int32_t id)
    {
        delete page;
        page = new TFormEnvoiAlarme(&panelForm);
        page->resize(panelForm.size());
        page->IdDonnees = id;
        page->AfficheDonnees();
        EXPECT_TRUE(montre(panelForm));
        page->show();
        return *page;
    }
    // Looks the rule up by id on each call, because a save that changes the label can move the
    // record to another index. Don't keep the reference across such a save.
    ParametresAlarme& R(int32_t id) { return Tables().ParametresAlarmes[std::size_t(ChercheAlarme(id))]; }
    // The list picker answered with these (value 1, value 2) pairs; `lignes` receives its lines.
    void ScripteListe(std::vector<std::pair<int32_t, int32_t>> choix, std::vector<std::string>* lignes = nullptr)
    {
        // The pairs are copied into the step, but the lines are written through the caller's
        // pointer when the picker opens, so that vector must still exist then.
        selections.etapes.push_back([choix, lignes](QDialog& d) {
            // A cast to a reference throws if another kind of dialog opens, so the wrong picker
            // can't be answered by mistake.
            auto& picker = dynamic_cast<TFormListe&>(d);
            EXPECT_EQ(picker.SelectionMultiple, 1);
            for (int i = 0; lignes && i < picker.ListBoxElts->count(); ++i)
                lignes->push_back(depuisQString(picker.ListBoxElts->item(i)->text()));
            // The answer travels through the shared selection buffer, not through the list widget:
            // value 1 holds the id, value 2 the recorder of a camera or the input number of a
            // device.
            auto entrees = SelectionListe().Entrees();
            for (std::size_t i = 0; i < choix.size(); ++i) {
                entrees.fixeEntier(i, TamponSelectionListe::Valeur1, choix[i].first);
                entrees.fixeEntier(i, TamponSelectionListe::Valeur2, choix[i].second);
            }
            // Only this many entries are part of the answer; the step leaves the later ones in the
            // buffer as they were.
            picker.NbSelection = int32_t(choix.size());
            return int(QDialog::Accepted);
        });
    }
    // The instruction file picker answered with this file name.
    void ChoisitConsignes(const std::string& nom)
    {
        selections.etapes.push_back([nom](QDialog& d) {
            dynamic_cast<TFormListeFic&>(d).ChoixFichier = nom;
            return int(QDialog::Accepted);
        });
    }
    // Texts of one column without the header, which is row 0. A cell with no item gives "?", so it
    // shows up as a mismatch instead of a null dereference.
    static std::vector<std::string> Colonne(const QTableWidget& grille, int colonne)
    {
        std::vector<std::string> v;
        for (int r = 1; r < grille.rowCount(); ++r)
            v.push_back(grille.item(r, colonne) ? depuisQString(grille.item(r, colonne)->text()) : "?");
        return v;
    }
    // Numbers of the boxes in the order shown; comparing the whole vector also proves that no
    // extra box appeared.
    std::vector<int> Boites() const
    {
        std::vector<int> n;
        for (const DemandeMessage& d : messages.shown)
            n.push_back(d.numeroMessage);
        return n;
    }

    // Members are built in declaration order, and a QWidget needs an existing QApplication, so
    // this must stay above panelForm.
    QApplication& application = guiApp();
    ScriptedMessages messages;
    SelectionsScriptees selections;
    QWidget panelForm;
    TFormEnvoiAlarme* page = nullptr;
    int timerArbre = 0;
};

TEST_F(PageRegle, ANewRuleIsArmedEverywhereAndSavedUnchangedWritesNothing)
{
    const std::string avant = octetsDeEnvoiAlarme(R(1));
    TFormEnvoiAlarme& p = Ouvre(1);
    EXPECT_EQ(p.EditLibelle->text(), "ALARME 1");
    EXPECT_FALSE(p.PanelPlanning->PlanningVide());
    EXPECT_TRUE(p.rbCamGeneralOff->isChecked());
    EXPECT_TRUE(p.GridCameras->isEnabled());
    EXPECT_TRUE(p.GridCameras->isColumnHidden(2));
    EXPECT_TRUE(p.GridPeriphs->isColumnHidden(3));
    EXPECT_EQ(p.GridCameras->rowCount(), 1) << "the header row only";
    EXPECT_FALSE(p.cbEnvoiFtp->isEnabled());
    EXPECT_FALSE(p.PanelPlanning->BtnPaint->isEnabled()) << "selection buttons off at creation";
    EXPECT_FALSE(p.DonneesModifiees);
    // A new rule has no trigger, which the check refuses with box 86 once something has changed.
    // Untouched, it is accepted without a box.
    EXPECT_TRUE(p.ValideDonnees(true));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(octetsDeEnvoiAlarme(R(1)), avant);
}

// The page's check: each case sets the controls from a new rule, then "Ok".
TEST_F(PageRegle, TheCheckRefusesInItsOrder)
{
    // One row of the table: the change made on a fresh page and the single box expected from "Ok".
    struct Cas {
        const char* nom;
        std::function<void(TFormEnvoiAlarme&)> regle;
        int message; // 0: saved
    };
    const auto camera = [](TFormEnvoiAlarme& p) { p.cbSurAlarmeMvt->setChecked(true); };
    const auto action = [](TFormEnvoiAlarme& p) { p.cbBipSonore->setChecked(true); };
    // Each case passes the tests before the one it aims at. A camera trigger alone gives 87
    // although its list is empty too, so the missing action is found before the empty list. With
    // the input trigger also set, the empty camera list no longer refuses: the result is 89 or a
    // save.
    const Cas cas[] = {
        {"a change without trigger", [](TFormEnvoiAlarme& p) { p.cbBipSonore->setChecked(true); }, 86},
        {"a trigger only", camera, 87},
        {"cameras from an empty list", [&](auto& p) { camera(p); action(p); }, 88},
        {"with input alarms, every input",
         [&](auto& p) { camera(p); action(p); p.cbSurAlarmeIo->setChecked(true); p.rbIoGeneralOn->setChecked(true); }, 0},
        {"with input alarms, an empty input list", [&](auto& p) { camera(p); action(p); p.cbSurAlarmeIo->setChecked(true); }, 89},
        {"an empty schedule",
         [&](auto& p) {
             // This trigger needs neither a camera nor an input list, so the check gets as far as
             // the schedule.
             p.cbSurAlarmeSysteme->setChecked(true);
             action(p);
             p.PanelPlanning->ChargePlanning(PlanningHebdo{}.data());
             p.VerifieModifications();
         },
         90},
        {"both screens",
         [&](auto& p) {
             p.cbSurAlarmeSysteme->setChecked(true);
             p.cbMonitoringPlan->setChecked(true);
             p.cbMonitoringPleinEcran->setChecked(true);
         },
         91},
        {"mail to an empty list", [&](auto& p) { p.cbSurAlarmeSysteme->setChecked(true); p.cbEnvoiMail->setChecked(true); }, 92},
        {"a beep needs no recipient", [&](auto& p) { p.cbSurAlarmeSysteme->setChecked(true); action(p); }, 0},
        {"another rule's label but for case",
         [&](auto& p) { p.cbSurAlarmeSysteme->setChecked(true); action(p); p.EditLibelle->setText(" nuit "); }, 46},
        {"an empty label", [&](auto& p) { p.cbSurAlarmeSysteme->setChecked(true); action(p); p.EditLibelle->setText("  "); }, 39},
    };
    const std::string neuve = octetsDeEnvoiAlarme(R(1));
    for (const Cas& c : cas) {
        // Cases expected to save do write the record, so it is put back before the page loads it;
        // otherwise the next case would start from a changed rule.
        std::memcpy(R(1).octets(), neuve.data(), neuve.size());
        messages.shown.clear();
        TFormEnvoiAlarme& p = Ouvre(1);
        c.regle(p);
        // An unmodified page is accepted without being checked, so a case that changed nothing
        // would prove nothing.
        ASSERT_TRUE(p.DonneesModifiees) << c.nom;
        p.ButtonOkClick();
        if (c.message == 0) {
            EXPECT_TRUE(messages.shown.empty()) << c.nom;
            EXPECT_NE(octetsDeEnvoiAlarme(R(1)), neuve) << c.nom;
            continue;
        }
        // Exactly one box: the check stops at the first refusal.
        EXPECT_EQ(Boites(), std::vector<int>{c.message}) << c.nom;
        EXPECT_EQ(octetsDeEnvoiAlarme(R(1)), neuve) << c.nom;
        // After a refusal the edits stay pending, so the user can correct them and press "Ok"
        // again.
        EXPECT_TRUE(p.DonneesModifiees) << c.nom;
    }
    // Reads the page left open by the last case, so the empty label must remain last in the table.
    EXPECT_EQ(page->EditLibelle->text(), "") << "the label is trimmed in its edit";
}

TEST_F(PageRegle, BothScreensShowTheirTwoCaptionsJoinedByEt)
{
    TFormEnvoiAlarme& p = Ouvre(1);
    p.cbSurAlarmeSysteme->setChecked(true);
    p.cbMonitoringPlan->setChecked(true);
    p.cbMonitoringPleinEcran->setChecked(true);
    p.ButtonOkClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string texte = cp1252ToUtf8(messages.shown[0].texte);
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(texte.rfind("Ecran prédéfini et Alarme Plein écran\r\n", 0), 0u) << texte;
    EXPECT_EQ(texte.substr(texte.size() - 2), "\r\n");
    EXPECT_EQ(cp1252ToUtf8(messages.shown[0].titre), "Erreur");
}

TEST_F(PageRegle, EveryCameraAsksBeforeEmptyingTheList)
{
    // Fills the record directly with ids 10, 11 and 12, then sets the count, before the page loads
    // them.
    auto cameras = R(1).ListeCameras();
    for (std::size_t i = 0; i < 3; ++i)
        cameras.fixeEntier(i, 0, 10 + int32_t(i));
    cameras.fixeCompte(3);
    TFormEnvoiAlarme& p = Ouvre(1);
    ASSERT_EQ(p.NbCameras, 3);
    EXPECT_TRUE(messages.shown.empty()) << "the load asks nothing";
    // A "no" must undo everything: the radio button goes back, the rows stay and the page is not
    // marked as modified.
    messages.answers = {ReponseNon};
    p.rbCamGeneralOn->setChecked(true);
    EXPECT_EQ(Boites(), std::vector<int>{83});
    EXPECT_EQ(cp1252ToUtf8(messages.shown[0].titre), "Confirmation");
    EXPECT_TRUE(p.rbCamGeneralOff->isChecked());
    EXPECT_EQ(Colonne(*p.GridCameras, 1), (std::vector<std::string>{"CAM1", "CAM2", "CAM3"}));
    EXPECT_TRUE(p.GridCameras->isEnabled());
    EXPECT_FALSE(p.DonneesModifiees);
    messages.answers = {ReponseOui};
    // The refusal put the other button back, so this is a real change again and asks a second
    // time.
    p.rbCamGeneralOn->setChecked(true);
    EXPECT_EQ(p.GridCameras->rowCount(), 1);
    EXPECT_EQ(p.NbCameras, 0);
    EXPECT_FALSE(p.GridCameras->isEnabled());
    EXPECT_FALSE(p.BtnCamAjt->isEnabled());
    EXPECT_TRUE(p.DonneesModifiees);
    // A trigger and an action are needed to get past 86 and 87; with every camera chosen, the
    // empty list is not refused with 88.
    p.cbSurAlarmeMvt->setChecked(true);
    p.cbBipSonore->setChecked(true);
    p.ButtonOkClick();
    EXPECT_EQ(R(1).ToutesCameras(), 1);
    EXPECT_EQ(R(1).NbCameras(), 0);
    // The save clears the stored ids as well as the count.
    EXPECT_EQ(R(1).IdsCameras(0), 0);
}

TEST_F(PageRegle, ThePickerOffersCamerasOnAChannelAndAddsWithoutDuplicates)
{
    TFormEnvoiAlarme& p = Ouvre(1);
    std::vector<std::string> lignes;
    ScripteListe({{11, 1}, {10, 1}}, &lignes);
    p.BtnCamAjtClick();
    // CAM4 and CAM5 have no channel, so they are not offered.
    EXPECT_EQ(lignes, (std::vector<std::string>{LigneListe("CAM1", 10, 1), LigneListe("CAM2", 11, 1),
                                                LigneListe("CAM3", 12, 1)}));
    // Camera 10 is already in the list, so only 12 is appended. Rows keep the order of picking,
    // 11, 10, 12, not the order of ids.
    ScripteListe({{10, 1}, {12, 1}});
    p.BtnCamAjtClick();
    EXPECT_EQ(Colonne(*p.GridCameras, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Colonne(*p.GridCameras, 1), (std::vector<std::string>{"CAM2", "CAM1", "CAM3"}));
    EXPECT_EQ(Colonne(*p.GridCameras, 2), (std::vector<std::string>{"11", "10", "12"}));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(p.DonneesModifiees);
    // The same device twice with different inputs makes two rows: a duplicate is the same pair,
    // not the same id.
    ScripteListe({{5, 3}, {5, 1}});
    p.BtnPeriphAjtClick();
    EXPECT_EQ(Colonne(*p.GridPeriphs, 2), (std::vector<std::string>{"3", "1"}));
    EXPECT_EQ(Colonne(*p.GridPeriphs, 1), (std::vector<std::string>{"PORTE", "PORTE"}));
    ScripteListe({{2, 0}});
    p.BtnDestAjtClick();
    EXPECT_EQ(Colonne(*p.GridDestinataires, 1), (std::vector<std::string>{"Astreinte"}));
    // Nothing opens while a picker is open.
    MarqueFicheOuverte(ClasseFiche::TFormListe, &panelForm);
    const std::size_t demandes = selections.demandes.size();
    p.BtnCamAjtClick();
    EXPECT_EQ(selections.demandes.size(), demandes);
    MarqueFicheFermee(ClasseFiche::TFormListe, &panelForm);
    // The save: packed lists with their counts.
    p.cbSurAlarmeMvt->setChecked(true);
    p.cbEnvoiMail->setChecked(true);
    p.ButtonOkClick();
    ASSERT_TRUE(messages.shown.empty());
    EXPECT_FALSE(p.DonneesModifiees);
    // Cameras take 4 bytes each from 719, so 727 is the third and 731 the first free slot. Inputs
    // take 8 bytes from 1120, the id and then the number, so 1132 is the second input's number.
    // The counts are at 2011, 2015 and 2019.
    const std::string o = octetsDeEnvoiAlarme(R(1));
    EXPECT_EQ(LitEntier(o, 719), 11);
    EXPECT_EQ(LitEntier(o, 727), 12);
    EXPECT_EQ(LitEntier(o, 731), 0);
    EXPECT_EQ(LitEntier(o, 2011), 3);
    EXPECT_EQ(LitEntier(o, 1120), 5);
    EXPECT_EQ(LitEntier(o, 1124), 3);
    EXPECT_EQ(LitEntier(o, 1132), 1);
    EXPECT_EQ(LitEntier(o, 2015), 2);
    EXPECT_EQ(LitEntier(o, 1931), 2);
    EXPECT_EQ(LitEntier(o, 2019), 1);
}

TEST_F(PageRegle, ThePickerStopsAt99CamerasAnd19Recipients)
{
    PoseCamerasAlarmes(110, 110);
    for (int i = 2; i < 22; ++i)
        PoseDestinataire(i, 10 + i, ("D" + std::to_string(i)).c_str());
    TFormEnvoiAlarme& p = Ouvre(1);
    std::vector<std::pair<int32_t, int32_t>> cameras;
    // Ids 10 to 109 make 100 cameras, one more than the page accepts; the 100th brings up the box
    // and the first 99 stay.
    for (int32_t id = 10; id < 110; ++id)
        cameras.push_back({id, 1});
    ScripteListe(cameras);
    p.BtnCamAjtClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(cp1252ToUtf8(messages.shown[0].texte), "Nombre maximum d'éléments atteint");
    EXPECT_EQ(messages.shown[0].titre, "Limite");
    EXPECT_EQ(p.NbCameras, 99);
    // The 99 cameras plus the header row.
    EXPECT_EQ(p.GridCameras->rowCount(), 100);
    std::vector<std::pair<int32_t, int32_t>> destinataires;
    // Twenty recipients, again one too many for the limit of 19.
    for (int i = 2; i < 22; ++i)
        destinataires.push_back({10 + i, 0});
    ScripteListe(destinataires);
    p.BtnDestAjtClick();
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(p.NbDestinataires, 19);
}

TEST_F(PageRegle, RemovingTheFirstOfThreeRowsRenumbersTheOthers)
{
    auto entrees = R(1).ListeEntrees();
    for (std::size_t i = 0; i < 3; ++i) {
        // The same device three times, with inputs 1, 2 and 3; the second argument is the byte
        // offset in the 8-byte entry.
        entrees.fixeEntier(i, 0, 5);
        entrees.fixeEntier(i, 4, int32_t(i) + 1);
    }
    entrees.fixeCompte(3);
    TFormEnvoiAlarme& p = Ouvre(1);
    p.BtnPeriphSupprClick(); // no data row chosen: only the test
    EXPECT_EQ(p.NbEntrees, 3);
    // Grid row 1 is the first data row, so this removes input 1.
    p.GridPeriphs->setCurrentCell(1, 1);
    p.BtnPeriphSupprClick();
    EXPECT_EQ(Colonne(*p.GridPeriphs, 0), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Colonne(*p.GridPeriphs, 2), (std::vector<std::string>{"2", "3"}));
    // The slot freed at the end is blanked, so no old pair remains beyond the count of two.
    EXPECT_EQ(p.Entrees.Entrees()[2], EntreeListe{});
    EXPECT_TRUE(p.DonneesModifiees);
}

TEST_F(PageRegle, TheInstructionFilePickerListsTextFilesWithoutItsAddButton)
{
    TFormEnvoiAlarme& p = Ouvre(1);
    selections.etapes.push_back([](QDialog& d) {
        auto& picker = dynamic_cast<TFormListeFic&>(d);
        EXPECT_EQ(picker.Masques, "*.txt");
        // isHidden tells a button hidden on purpose from one that is merely not on screen yet.
        EXPECT_TRUE(picker.BtnAjout->isHidden());
        picker.ChoixFichier = "ronde_nuit.txt";
        return int(QDialog::Accepted);
    });
    p.BtnMsgAudioAlarmeSysClick();
    EXPECT_EQ(p.EditFichierConsignes->text(), "ronde_nuit.txt");
    EXPECT_TRUE(p.DonneesModifiees);
}

TEST_F(PageRegle, AnInstructionFileNameTheRuleCannotHoldWholeIsRefusedAtThePicker)
{
    R(1).FixeFichierConsignes("ronde.txt");
    TFormEnvoiAlarme& p = Ouvre(1);
    // Converted to the ANSI code page, "è" is one byte, which gives 31, one over the limit of 30;
    // in UTF-8 it would count as two.
    const std::string long31 = ansi("consignes_très_longues_nuit.txt");
    ASSERT_EQ(long31.size(), 31u);
    ChoisitConsignes(long31);
    p.BtnMsgAudioAlarmeSysClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].numeroMessage, 111);
    EXPECT_EQ(messages.shown[0].texte, TexteNomTropLong(long31, 30));
    EXPECT_NE(messages.shown[0].texte.find("30"), std::string::npos);
    EXPECT_EQ(p.EditFichierConsignes->text(), "ronde.txt") << "the field keeps its file";
    EXPECT_FALSE(p.DonneesModifiees);
}

TEST_F(PageRegle, ARenameMovesTheRuleToItsSortedPlace)
{
    TFormEnvoiAlarme& p = Ouvre(1);
    p.cbSurAlarmeSysteme->setChecked(true);
    p.cbBipSonore->setChecked(true);
    p.EditLibelle->setText("Zone B");
    p.ButtonOkClick();
    ASSERT_TRUE(messages.shown.empty());
    // The rule was at index 0; "Nuit" now takes that place, and the page must follow its own rule
    // to index 1.
    EXPECT_EQ(ChercheAlarme(1), 1) << "after Nuit";
    EXPECT_EQ(p.IndexDonnees, 1);
    EXPECT_EQ(p.EditLibelle->text(), "Zone B");
    EXPECT_EQ(timerArbre, 1);
    EXPECT_FALSE(p.DonneesModifiees);
}

// Starts from random bytes with only the fields that the page handles set to known values, so a
// save that disturbs any other byte fails the final comparison. The fixed seed gives the same
// record on each run.
TEST_F(PageRegle, GoldenRoundTripOfARule)
{
    std::mt19937 alea(117);
    std::string o = RecordAleatoire(ParametresAlarme::Taille, alea);
    PoseEntier(o, 4, 1);
    PoseTexte(o, 8, "ALARME 1");
    // The schedule takes bytes 39 to 710, one per cell, and ends just before the first flag at
    // 711.
    for (std::size_t q = 0; q < 672; ++q)
        PoseOctet(o, 39 + q, 1);
    for (std::size_t b : {711, 712, 713, 714, 715, 716, 717, 718, 1119, 1930, 2025, 2026, 2027, 2059, 2060, 2061})
        PoseOctet(o, b, 0);
    for (std::size_t b = 1920; b < 1930; ++b)
        PoseOctet(o, b, 0);
    for (std::size_t i = 0; i < 100; ++i) {
        PoseEntier(o, 719 + 4 * i, 0);
        PoseEntier(o, 1120 + 8 * i, 0);
        PoseEntier(o, 1124 + 8 * i, 0);
    }
    for (std::size_t i = 0; i < 20; ++i)
        PoseEntier(o, 1931 + 4 * i, 0);
    PoseEntier(o, 2011, 77); // stale counts: not read at load
    PoseEntier(o, 2015, 0);
    PoseEntier(o, 2019, 0);
    PoseTexte(o, 2028, "");
    // The id and label written above match rule 1, so R(1) still finds the record after the copy.
    std::memcpy(R(1).octets(), o.data(), o.size());
    TFormEnvoiAlarme& p = Ouvre(1);
    ASSERT_FALSE(p.DonneesModifiees);
    for (QCheckBox* c : {p.cbSurAlarmeMvt, p.cbSurInactivite, p.cbSurAlarmeIo, p.cbEnvoiMail, p.cbConsigne, p.cbNVG,
                         p.cbAlCamera, p.cbSortieIo})
        c->setChecked(true);
    ScripteListe({{10, 1}, {12, 1}});
    p.BtnCamAjtClick();
    p.rbIoGeneralOn->setChecked(true);
    ScripteListe({{1, 0}});
    p.BtnDestAjtClick();
    const std::string consignes = ansi("consignes_très_longue_nuit.txt"); // 30 characters: the whole field
    ChoisitConsignes(consignes);
    p.BtnMsgAudioAlarmeSysClick();
    p.EditLibelle->setText("ALARME 1");
    PlanningHebdo planning{};
    AppliqueSelection(planning, 0, 28, 75, true, 1);
    p.PanelPlanning->ChargePlanning(planning.data());
    p.ButtonOkClick();
    // The number is read only when the assertion fails, so an empty list of boxes is never
    // indexed.
    ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].numeroMessage;
    for (std::size_t q = 0; q < 672; ++q)
        PoseOctet(o, 39 + q, planning[q]);
    // The eight boxes ticked and the "every input" button account for these nine bytes.
    for (std::size_t b : {711, 715, 717, 1920, 1926, 2026, 2060, 2061, 1119})
        PoseOctet(o, b, 1);
    PoseEntier(o, 719, 10);
    PoseEntier(o, 723, 12);
    // The stale 77 is replaced by the real count. The input count stays 0, because every input was
    // chosen instead of a list.
    PoseEntier(o, 2011, 2);
    PoseEntier(o, 1931, 1);
    PoseEntier(o, 2019, 1);
    PoseTexte(o, 2028, consignes);
    EXPECT_EQ(octetsDeEnvoiAlarme(R(1)), o);
    EXPECT_FALSE(p.DonneesModifiees) << "the file name is stored whole";
}

} // namespace
