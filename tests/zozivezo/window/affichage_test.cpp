// The page host's dispatch: which page each node opens, with which values, in which order, and
// what follows; the preview steps before the page; the refusals of remote administration.
#include <QPushButton>
#include <algorithm>

#include "hote_test.h"
#include "platform/cp1252.h"

namespace {

using zr8::test::HoteTest;
using zr8::test::JournalAppels;
using C = ClasseFiche;

// One tree node and what choosing it should do. id is the node's text and may hold two numbers
// separated by a tab: "3\t12" gives id 3 and id2 12. An empty attendus in the main table means
// that the node opens no page.
struct CasAffichage {
    const char* objet;
    const char* id;
    const char* propriete;
    std::vector<std::string> attendus; // the page's calls and the preview switch, in order
};

// The calls of a node, without the disconnections (checked on their own below).
JournalAppels sansDeconnexions(JournalAppels j)
{
    // Works on the copy received as parameter, so the test's own journal stays complete.
    std::erase_if(j, [](const std::string& l) { return l.starts_with("deconnecte"); });
    return j;
}

// Rebuilds the line the journal holds for a page that loads its values; the wording must match it
// character for character. montree tells whether the page was already visible at that moment,
// since some pages are shown before they are loaded and others after.
std::string charge(const char* classe, int id, int id2, bool montree)
{
    return std::string("charge ") + classe + " id=" + std::to_string(id) + " id2=" + std::to_string(id2) +
           " montree=" + (montree ? "1" : "0");
}

// Every row of the host's table and the nodes without page, walked in one order (the preview
// recorder connects at once, so "change" shows the camera the preview was on).
const std::vector<CasAffichage> Table = {
    {"UTILISATEUR", "0", "ROOT", {}},
    {"UTILISATEUR", "1", "SETUP", {charge("TFormUtilisateur", 1, -1, true)}},
    {"RECORDER", "0", "ROOT", {}},
    {"RECORDER", "1", "SETUP", {charge("TFormRecord", 1, -1, false)}},
    {"RECORDER", "1", "VOIES", {charge("TFormRecordVoies", 1, -1, false)}},
    {"RECORDER", "1", "STOCKAGE", {charge("TFormStockage", 1, -1, true)}},
    {"CALOBJ", "0", "SETUP", {}},
    {"GENPLAN", "0", "SETUP", {}},
    {"ONVIF", "0", "SETUP", {}},
    {"FERIE", "0", "SETUP", {charge("TFormFerie", -1, -1, true)}},
    {"LIENS", "0", "NAVIGATEUR", {}},
    {"CAMERA", "0", "ROOT", {}},
    {"CAMERA", "5", "CAMERA", {}},
    {"CAMERA", "5", "SETUP", {charge("TFormCamera", 5, -1, false), "change 0->5"}},
    {"CAMERA", "5", "SENSOR", {charge("TFormSensor", 5, -1, false), "change 5->5", "pousse TFormSensor"}},
    {"CAMERA", "5", "CIRCULATION",
     {charge("TFormCirculation", 5, -1, false), "change 5->5", "pousse TFormCirculation"}},
    {"CAMERA", "5", "OBJET", {charge("TFormObjet", 5, -1, false), "change 5->5", "pousse TFormObjet"}},
    {"CAMERA", "5", "LEC_PLAQUE", {charge("TFormPlaques", 5, -1, false), "change 5->5"}},
    {"CAMERA", "5", "PLANNING", {charge("TFormPlanning", 5, -1, false)}},
    {"CAMERA", "5", "RACCOURCI", {}},
    {"CAMERA", "7", "TRACKING", {charge("TFormTracking", 7, -1, false), "change 5->7", "pousse TFormTracking"}},
    {"CAMERA", "7", "RONDE", {charge("TFormRonde", 7, 0, false)}},
    {"CAMERA", "7\t2", "PRESET", {charge("TFormRonde", 7, 2, true)}}, // the same page, shown already
    {"CAMERA", "7", "PLANNING_PTZ", {charge("TFormPlanningPtz", 7, -1, false)}},
    {"PERIPHERIQUE", "", "ROOT", {}},
    {"PERIPHERIQUE", "4", "SETUP", {charge("TFormPeriphIO", 4, -1, true)}},
    {"TELECOMMANDE", "", "ROOT", {}},
    {"TELECOMMANDE", "6", "SETUP", {charge("TFormTelecommande", 6, -1, true)}},
    {"ENVOIALARME", "0", "ROOT", {}},
    {"ENVOIALARME", "1", "TRANSMETTEUR", {charge("TFormEnvoiAlarmeGene", 1, -1, false)}},
    {"ENVOIALARME", "0", "DESTINATAIRES", {}},
    {"ENVOIALARME", "8", "DESTINATAIRE", {charge("TFormDestinataire", 8, -1, false)}},
    {"ENVOIALARME", "0", "ACTIONS", {}},
    {"ENVOIALARME", "9", "ACTION", {charge("TFormEnvoiAlarme", 9, -1, false)}},
    {"PLAN", "0", "ROOT", {}},
    {"PLAN", "10", "SETUP", {charge("TFormPlan", 10, -1, false)}},
    {"MONITORING", "1", "ROOT", {}},
    {"MONITORING", "3\t12", "ECRAN", {charge("TFormMonitoring", 3, 12, false)}},
    {"BDD_PLAQUE", "0", "ROOT", {}},
    {"BDD_PLAQUE", "1", "SETUP", {charge("TFormPlaque", 1, -1, true)}},
    {"CAISSE", "", "ROOT", {}},
    {"CAISSE", "11", "SETUP", {charge("TFormCaisse", 11, -1, true)}},
    {"ACCES", "", "ROOT", {}},
    {"ACCES", "12", "SETUP", {charge("TFormAcces", 12, -1, true)}},
    {"MESURES", "", "ROOT", {}},
    {"MESURES", "13", "SETUP", {charge("TFormMesures", 13, -1, true)}},
    {"RECO_FACE", "", "ROOT", {}},
    {"RECO_FACE", "14", "SETUP", {charge("TFormRecoFace", 14, -1, true)}},
};

int pagesOuvertes()
{
    int n = 0;
    // Goes through every page slot, so a page left open under another class is counted too.
    for (size_t c = 0; c < NbPagesHotes; ++c)
        n += FichesOuvertes()[c].Ouverte ? 1 : 0;
    return n;
}

} // namespace

TEST_F(HoteTest, EveryNodeOpensItsPageWithItsValuesInItsOrder)
{
    FixeLanceurLiens([](const std::vector<std::string>&) { return true; });
    // The rows depend on each other and cannot be reordered freely. "change 0->5" is the first
    // preview connection, the next camera pages give "change 5->5", and TRACKING on camera 7 gives
    // "change 5->7" because 5 was still the previous camera.
    for (const CasAffichage& c : Table) {
        SCOPED_TRACE(std::string(c.objet) + "/" + c.propriete + " id " + c.id);
        journal.clear();
        ASSERT_TRUE(choisit(c.objet, c.id, c.propriete));
        EXPECT_EQ(arbre().ListBoxTreeData.ItemIndex, courant());
        EXPECT_EQ(sansDeconnexions(journal), c.attendus);
        // Closed pages may still exist until this call, so it must come before the count of the
        // area's children below.
        libereFermees();
        const bool avecPage = !c.attendus.empty();
        EXPECT_EQ(pagesOuvertes(), avecPage ? 1 : 0) << "one page at a time";
        if (avecPage) {
            ASSERT_NE(page(), nullptr);
            EXPECT_EQ(page()->parentWidget(), form->PanelForm);
            // isVisibleTo asks about the page relative to its panel, so the answer does not depend
            // on the main window being on screen.
            EXPECT_TRUE(page()->isVisibleTo(form->PanelForm));
        }
        EXPECT_EQ(form->PanelForm->findChildren<FicheReglage*>().size(), avecPage ? 1 : 0) << "closed pages are freed";
    }
    // The launcher is shared by the whole program, so the replacement is taken out again for the
    // tests that follow.
    FixeLanceurLiens(nullptr);
}

TEST_F(HoteTest, MonitoringNodesSetTheCurrentMonitoringRecord)
{
    EXPECT_EQ(hote().IdMonitoringCourant, 0);
    // The first number of the pair is the monitoring record; the second goes to the page as id2.
    ASSERT_TRUE(choisit("MONITORING", "3\t12", "ECRAN"));
    EXPECT_EQ(hote().IdMonitoringCourant, 3);
    ASSERT_TRUE(choisit("MONITORING", "1", "ROOT"));
    EXPECT_EQ(hote().IdMonitoringCourant, 1);
    ASSERT_TRUE(choisit("PLAN", "10", "SETUP"));
    EXPECT_EQ(hote().IdMonitoringCourant, 1) << "only monitoring nodes change it";
}

TEST_F(HoteTest, CameraNodesMoveThePreviewAndOtherObjectsDisconnectIt)
{
    hote().CameraApercu = 5; // camera 5's preview runs
    ASSERT_TRUE(choisit("CAMERA", "3", "SENSOR"));
    // The order is part of the contract: the old camera is disconnected, the page loads its
    // values, the preview moves to the new camera, and only then does the page push its settings.
    EXPECT_EQ(journal, (JournalAppels{"deconnecte 5", charge("TFormSensor", 3, -1, false), "change 5->3",
                                      "pousse TFormSensor"}));
    EXPECT_EQ(hote().CameraCourante, 3);

    journal.clear();
    ASSERT_TRUE(choisit("CAMERA", "3", "SETUP"));
    // The preview is already on camera 3, so no disconnection is logged, though the change from 3
    // to 3 still is.
    EXPECT_EQ(journal, (JournalAppels{charge("TFormCamera", 3, -1, false), "change 3->3"})) << "nothing to disconnect";

    journal.clear();
    ASSERT_TRUE(choisit("PLAN", "10", "SETUP"));
    // A plan has no camera, so the preview stops before the page loads and the current camera goes
    // back to 0.
    EXPECT_EQ(journal, (JournalAppels{"deconnecte 3", charge("TFormPlan", 10, -1, false)}));
    EXPECT_EQ(hote().CameraCourante, 0);

    // The user, holiday and recorder pages leave preview and current camera alone; their
    // group nodes do not.
    ASSERT_TRUE(choisit("CAMERA", "3", "PLANNING"));
    ASSERT_EQ(hote().CameraCourante, 3);
    // Only the node names are used here; the empty call lists are not compared.
    const std::vector<CasAffichage> sansApercu = {{"UTILISATEUR", "1", "SETUP", {}}, {"FERIE", "0", "SETUP", {}},
                                         {"RECORDER", "1", "SETUP", {}},    {"RECORDER", "1", "VOIES", {}},
                                         {"RECORDER", "1", "STOCKAGE", {}}};
    for (const CasAffichage& c : sansApercu) {
        journal.clear();
        ASSERT_TRUE(choisit(c.objet, c.id, c.propriete));
        EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](auto& l) { return l.starts_with("deconnecte"); }), 0)
            << c.objet << "/" << c.propriete;
        EXPECT_EQ(hote().CameraCourante, 3) << c.objet << "/" << c.propriete;
    }
    for (const CasAffichage& c : std::vector<CasAffichage>{{"UTILISATEUR", "0", "ROOT", {}}, {"RECORDER", "0", "ROOT", {}}}) {
        // Camera 3 is chosen again on every turn, because the group node before it has reset the
        // current camera to 0.
        ASSERT_TRUE(choisit("CAMERA", "3", "PLANNING"));
        journal.clear();
        ASSERT_TRUE(choisit(c.objet, c.id, c.propriete));
        EXPECT_EQ(journal, JournalAppels{"deconnecte 3"}) << c.objet;
        EXPECT_EQ(hote().CameraCourante, 0) << c.objet;
    }
}

TEST_F(HoteTest, RemoteAdministrationRefusesItsObjectsAndOpensTheOthers)
{
    zr8::test::ScriptedMessages boites;
    Etat().ModeLimite = 1;
    ASSERT_TRUE(choisit("CAMERA", "5", "SETUP"));
    // Kept to compare by address: every refusal must leave this very page open, not a new one of
    // the same class.
    FicheReglage* camera = hote().FicheCourante();
    const std::vector<CasAffichage> refuses = {
        {"UTILISATEUR", "0", "ROOT", {}},   {"UTILISATEUR", "1", "SETUP", {}},  {"FERIE", "0", "SETUP", {}},
        {"RECORDER", "1", "SETUP", {}},     {"RECORDER", "1", "VOIES", {}},     {"RECORDER", "1", "STOCKAGE", {}},
        {"PERIPHERIQUE", "", "ROOT", {}},   {"PERIPHERIQUE", "4", "SETUP", {}}, {"TELECOMMANDE", "6", "SETUP", {}},
        {"ENVOIALARME", "0", "ROOT", {}},   {"ENVOIALARME", "1", "TRANSMETTEUR", {}},
        {"ENVOIALARME", "0", "DESTINATAIRES", {}}, {"ENVOIALARME", "8", "DESTINATAIRE", {}},
        {"ENVOIALARME", "9", "ACTION", {}}, {"BDD_PLAQUE", "1", "SETUP", {}},   {"CAISSE", "11", "SETUP", {}},
        {"ACCES", "", "ROOT", {}},          {"ACCES", "12", "SETUP", {}},       {"MESURES", "13", "SETUP", {}},
        {"RECO_FACE", "14", "SETUP", {}},
    };
    for (const CasAffichage& c : refuses) {
        SCOPED_TRACE(std::string(c.objet) + "/" + c.propriete);
        boites.shown.clear();
        journal.clear();
        ASSERT_TRUE(choisit(c.objet, c.id, c.propriete));
        // One refusal gives exactly one box; the list was cleared just before the choice.
        ASSERT_EQ(boites.shown.size(), 1u);
        EXPECT_EQ(boites.shown[0].texte, zr8::ansi("Opération interdite"));
        EXPECT_EQ(boites.shown[0].titre, zr8::ansi("Administration à distance"));
        EXPECT_EQ(boites.shown[0].style, zr8::BoiteOk);
        // The refusal must come before the page is loaded, not after it.
        EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](auto& l) { return l.starts_with("charge"); }), 0);
        EXPECT_EQ(hote().FicheCourante(), camera) << "the page shown before stays";
    }
    // These stay allowed in remote mode. The recorder group node is among them although the
    // recorder's own pages are refused above.
    const std::vector<CasAffichage> ouverts = {{"RECORDER", "0", "ROOT", {}},
                                      {"CAMERA", "7", "TRACKING", {charge("TFormTracking", 7, -1, false)}},
                                      {"PLAN", "10", "SETUP", {charge("TFormPlan", 10, -1, false)}},
                                      {"MONITORING", "3\t12", "ECRAN", {charge("TFormMonitoring", 3, 12, false)}}};
    for (const CasAffichage& c : ouverts) {
        boites.shown.clear();
        journal.clear();
        ASSERT_TRUE(choisit(c.objet, c.id, c.propriete));
        EXPECT_TRUE(boites.shown.empty()) << c.objet;
        // The journal is searched, not compared whole, since preview changes and disconnections
        // are also logged for these nodes.
        for (const std::string& attendu : c.attendus)
            EXPECT_NE(std::find(journal.begin(), journal.end(), attendu), journal.end()) << attendu;
    }
}

TEST_F(HoteTest, PagesFillThePageAreaAndTheZonePickersHideBeforePages)
{
    QWidget dRectangle, rectangle2;
    // The window is given the addresses of two local widgets. Being declared first, they outlive
    // the window, which the test destroys itself at the end.
    form->FixeSelecteursZone(&dRectangle, &rectangle2);
    int libelles = 0;
    // Counts the calls that set a page's captions; the figures checked below show when a page is
    // created and when an open one is reused.
    hote().AppliqueLibelles = [&] { ++libelles; };
    auto pickersVisibles = [&] {
        dRectangle.show();
        rectangle2.show();
    };

    pickersVisibles();
    ASSERT_TRUE(choisit("CAMERA", "5", "LEC_PLAQUE"));
    EXPECT_TRUE(dRectangle.isVisible() && rectangle2.isVisible()) << "the plate-reading page uses them";
    ASSERT_TRUE(choisit("CAMERA", "5", "CAMERA"));
    EXPECT_TRUE(dRectangle.isVisible() && rectangle2.isVisible()) << "a camera node without page";
    ASSERT_TRUE(choisit("CAMERA", "5", "SENSOR"));
    EXPECT_FALSE(dRectangle.isVisible() || rectangle2.isVisible());
    // The sensor page has just hidden them, so they are shown again for the next check.
    pickersVisibles();
    ASSERT_TRUE(choisit("PLAN", "0", "ROOT"));
    EXPECT_FALSE(dRectangle.isVisible() || rectangle2.isVisible()) << "every node of another object";

    // Shown, the window gives its page area a size.
    Tables().NbUtilisateurs = 0; // logged on without the log-on dialog
    form->show();
    // The camera pages opened above also raised the count, so it starts afresh here.
    libelles = 0;
    ASSERT_TRUE(choisit("PLAN", "10", "SETUP"));
    EXPECT_EQ(libelles, 1) << "the captions once the page is placed";
    // A QPointer turns null when its page is deleted, so later checks can tell a hidden page from
    // a destroyed one.
    QPointer<FicheReglage> plan = hote().FicheCourante();
    EXPECT_EQ(plan->geometry(), form->PanelForm->rect());
    EXPECT_TRUE(plan->isVisible());
    EXPECT_FALSE(plan->isWindow());
    ASSERT_TRUE(choisit("CAMERA", "5", "SETUP"));
    ASSERT_TRUE(choisit("PLAN", "10", "SETUP"));
    // One for the first plan page, one for the camera page and one for the new plan page: 3.
    EXPECT_EQ(libelles, 3) << "a page closed is created again";
    plan = hote().FicheCourante();
    ASSERT_TRUE(choisit("PLAN", "0", "ROOT"));
    // Closing hides the page at once but does not delete it within the same call, so it can still
    // be asked whether it is visible.
    ASSERT_TRUE(plan);
    EXPECT_FALSE(plan->isVisible()) << "the group node empties the area";
    ASSERT_TRUE(choisit("CAMERA", "5", "SETUP"));
    ASSERT_TRUE(choisit("CAMERA", "7", "SETUP"));
    // Camera 5 creates a page and brings the count to 4; camera 7 uses the same page class and
    // loads into it without new captions.
    EXPECT_EQ(libelles, 4) << "the open page is reused";
    const QSize avant = form->PanelForm->size();
    form->resize(form->width() + 100, form->height() + 50);
    ASSERT_NE(form->PanelForm->size(), avant);
    // The open page follows the area when the window is resized, not just when it is first placed.
    EXPECT_EQ(hote().FicheCourante()->size(), form->PanelForm->size());

    form.reset(); // LibereFiches frees the open page with the window
    // The slots are global and outlive the window, so each must be marked closed and hold no
    // pointer to a freed page.
    for (size_t c = 0; c < NbPagesHotes; ++c)
        EXPECT_FALSE(FichesOuvertes()[c].Ouverte || FichesOuvertes()[c].Page);
}
