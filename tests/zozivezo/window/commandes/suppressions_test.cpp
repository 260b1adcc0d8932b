// The delete commands of the settings tree.
#include <fstream>

#include "commandes_test.h"
#include "platform/cp1252.h"
#include "zozivezo/pages/frame/fiche_reglage.h"
#include "libs/store/actions_differees.h"
#include "zozivezo/window/camera_apercu.h"
#include "zozivezo/window/commandes/genres_objets.h"
#include "zozivezo/window/hote_fiches.h"

namespace {

using zr8::ReponseNon;
using zr8::ReponseOui;

// The preview's disconnections, in order.
class ApercuNote final : public ApercuCamera {
public:
    // Kept in call order, so that a test can tell which camera was disconnected first and not only
    // that it was.
    std::vector<int32_t> deconnexions;
    bool DeconnecteCamera(int32_t id) override
    {
        deconnexions.push_back(id);
        return true;
    }
    bool ChangeCamera(int32_t& apercu, int32_t id, int32_t& courante) override
    {
        // Reports an immediate success: both the previewed and the current id become the one asked
        // for.
        apercu = courante = id;
        return true;
    }
};

class Suppressions : public CommandesArbre {
protected:
    // The window keeps only the address of this object. TearDown destroys the window before the
    // fixture's members go, so the address stays valid for as long as the window can use it.
    ApercuNote apercu;

    // Writes one user for each flag from index 0, with ids from 1: {0, 1} gives U1 without the
    // administration right and U2 with it. A shorter list in a later call rewrites the first
    // records and lowers the count, which is set last.
    void utilisateurs(std::initializer_list<uint8_t> administrateurs)
    {
        int i = 0;
        for (uint8_t a : administrateurs) {
            ParametresUtilisateur& u = Tables().ParametresUtilisateurs[size_t(i)];
            u.FixeId(i + 1);
            u.FixeLogin("U" + std::to_string(i + 1));
            u.FixeDroitAdministrer(a);
            ++i;
        }
        Tables().NbUtilisateurs = i;
    }
    // The count becomes index + 1, so cameras have to be written in rising order from 0; writing 1
    // and then 0 would leave a count of 1.
    void camera(int index, int32_t id, const std::string& libelle)
    {
        ParametresCamera& c = Tables().ParametresCameras[size_t(index)];
        c.FixeId(id);
        c.FixeLibelle(libelle);
        c.FixeDossierStockage("c:\\stockage\\" + libelle);
        Tables().NbCameras = index + 1;
    }
    TFormReglage& ouvreAvecApercu()
    {
        // The host is reached through the window, so the preview can only be given once the window
        // is open, and again for each new window.
        ouvre().Hote->FixeApercu(&apercu);
        return *fenetre;
    }
    std::string actionsDifferees() const
    {
        // Reads the working file of the deferred actions; the tests expect an empty string as long
        // as nothing has been put off.
        return readFile(actions_differees::FichierTravail(Etat().Dossiers.RepDonnees));
    }
    void fichier(const std::filesystem::path& chemin)
    {
        // An output stream does not create folders, so the parents come first. The content does
        // not matter, only whether the file still exists.
        std::filesystem::create_directories(chemin.parent_path());
        std::ofstream(chemin) << "image";
    }
};

// All three users are administrators, so the rule on the last administrator cannot stop the
// command and it reaches question 7. The No keeps the record but still moves the selection up by
// one node.
TEST_F(Suppressions, NoOnTheLastUserNodeSelectsTheNodeBeforeIt)
{
    utilisateurs({1, 1, 1});
    ouvre();
    const int dernier = noeud("UTILISATEUR", 3, "SETUP");
    EXPECT_EQ(fenetre->IndexDernierNoeud(ColonneObjet, {"UTILISATEUR"}), dernier);
    selectionne(dernier);
    boites.answers = {ReponseNon};
    fenetre->SupprimeUtilisateur();
    EXPECT_EQ(Tables().NbUtilisateurs, 3);
    EXPECT_EQ(numeros(), std::vector<int>{7});
    EXPECT_EQ(selection(), dernier - 1);
}

// Three deletions in turn: the only administrator of two users is refused, the other user goes,
// and a user alone goes even without the right.
TEST_F(Suppressions, UsersKeepOneAdministratorUnlessOnlyOneUserIsLeft)
{
    utilisateurs({0, 1});
    ouvre();
    selectionne(noeud("UTILISATEUR", 2, "SETUP"));
    // No answer is scripted: the refusal with box 37 comes before the confirmation is asked.
    fenetre->SupprimeUtilisateur();
    EXPECT_EQ(numeros(), std::vector<int>{37});
    EXPECT_EQ(Tables().NbUtilisateurs, 2);

    boites.shown.clear();
    selectionne(noeud("UTILISATEUR", 1, "SETUP"));
    boites.answers = {ReponseOui};
    fenetre->SupprimeUtilisateur();
    EXPECT_EQ(Tables().NbUtilisateurs, 1);
    // The records close up, so user 2 is now at index 0.
    EXPECT_EQ(Tables().ParametresUtilisateurs[0].Id(), 2);

    boites.shown.clear();
    // Record 0 becomes user 1 again while the tree still shows user 2, hence the new filling
    // before the node is looked up.
    utilisateurs({0});
    fenetre->RemplitArbre(0);
    selectionne(noeud("UTILISATEUR", 1, "SETUP"));
    boites.answers = {ReponseOui};
    fenetre->SupprimeUtilisateur();
    EXPECT_EQ(Tables().NbUtilisateurs, 0) << "the single user goes, administrator or not";
    EXPECT_EQ(numeros(), std::vector<int>{7});
}

// One user and one caisse exist, so the unchanged counts show that the root selection stopped both
// commands, the first with a numbered text and the second with a fixed one.
TEST_F(Suppressions, AWrongSelectionIsRefusedWithTheKindsText)
{
    utilisateurs({1});
    Tables().ParametresCaisses[0].FixeId(1);
    Tables().NbCaisses = 1;
    ouvre();
    selectionne(0);
    fenetre->SupprimeUtilisateur();
    fenetre->SupprimeCaisses();
    EXPECT_EQ(numeros(), (std::vector<int>{75, -1}));
    EXPECT_EQ(boites.shown[1].texte, zr8::ansi("Sélectionnez d'abord une caisse"));
    EXPECT_EQ(Tables().NbUtilisateurs, 1);
    EXPECT_EQ(Tables().NbCaisses, 1);
}

TEST_F(Suppressions, ACameraLinkedToDevicesIsRefusedWithTheirList)
{
    camera(0, 4, "ENTREE");
    for (int i = 0; i < 2; ++i) {
        Tables().ParametresPeripheriques[size_t(i)].FixeId(i + 1);
        Tables().ParametresPeripheriques[size_t(i)].FixeLibelle(i == 0 ? "PORTAIL" : "BARRIERE");
        Tables().ParametresPeripheriques[size_t(i)].FixeIdCamera(4);
    }
    Tables().NbPeripheriques = 2;
    ouvreAvecApercu();
    selectionne(noeud("CAMERA", 4, "SETUP"));
    fenetre->SupprimeCamera();
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].titre, "Suppression impossible");
    // The labels come one per line in the table's order, which is not alphabetical here.
    EXPECT_NE(boites.shown[0].texte.find("PORTAIL\r\nBARRIERE\r\n"), std::string::npos);
    EXPECT_EQ(Tables().NbCameras, 1);
    // The refusal is decided before the preview is touched, so a camera that stays is not
    // disconnected.
    EXPECT_TRUE(apercu.deconnexions.empty());
}

TEST_F(Suppressions, ACameraGoesAfterTwoYesWithItsPicturesAndFolder)
{
    camera(0, 4, "ENTREE");
    camera(1, 5, "PARKING");
    const std::filesystem::path donnees = Etat().Dossiers.RepDonnees;
    fichier(donnees / "PARKING.bmp");
    fichier(donnees / "PARKING.ref");
    ouvreAvecApercu();
    // The last camera node, one of the second camera's.
    const int dernier = fenetre->IndexDernierNoeud(ColonneObjet, {"CAMERA"});
    selectionne(dernier);
    ASSERT_EQ(colonneSelection(ColonneId), "5");

    // A Yes to box 7 and a No to box 74: the second answer must leave the record, the pictures and
    // the deferred actions as they were.
    boites.answers = {ReponseOui, ReponseNon};
    fenetre->SupprimeCamera();
    EXPECT_EQ(numeros(), (std::vector<int>{7, 74}));
    EXPECT_EQ(Tables().NbCameras, 2);
    EXPECT_TRUE(std::filesystem::exists(donnees / "PARKING.bmp"));
    EXPECT_EQ(actionsDifferees(), "");

    // The selection is not set again, so this run relies on the No having left it on a node of
    // camera 5.
    boites.answers = {ReponseOui, ReponseOui};
    fenetre->SupprimeCamera();
    EXPECT_EQ(Tables().NbCameras, 1);
    EXPECT_EQ(Tables().ParametresCameras[0].Id(), 4);
    ASSERT_FALSE(apercu.deconnexions.empty());
    EXPECT_EQ(apercu.deconnexions.front(), 5) << "the preview leaves the camera first";
    EXPECT_FALSE(std::filesystem::exists(donnees / "PARKING.bmp"));
    EXPECT_FALSE(std::filesystem::exists(donnees / "PARKING.ref"));
    // The storage folder itself is put off as a RemoveDir line, while the two pictures in the data
    // folder are gone at once.
    EXPECT_EQ(actionsDifferees(), "RemoveDir\tc:\\stockage\\PARKING\r\n");
    EXPECT_EQ(selection(), dernier - 1) << "the selection is capped by the last camera node";
    EXPECT_EQ(Tables().ConfigModifiee.load(), 1);
}

// Read as a path, the label leads from the data folder up to x.bmp in the root. The camera must go
// while that file stays, and autre.bmp shows that no other picture is swept away with it.
TEST_F(Suppressions, ALabelNamingAnotherFolderDeletesNothingThere)
{
    camera(0, 4, "..\\x");
    fichier(racine / "x.bmp");
    fichier(Etat().Dossiers.RepDonnees / "autre.bmp");
    ouvreAvecApercu();
    selectionne(noeud("CAMERA", 4, "SETUP"));
    boites.answers = {ReponseOui, ReponseOui};
    fenetre->SupprimeCamera();
    EXPECT_EQ(Tables().NbCameras, 0);
    EXPECT_TRUE(std::filesystem::exists(racine / "x.bmp"));
    EXPECT_TRUE(std::filesystem::exists(Etat().Dossiers.RepDonnees / "autre.bmp"));
}

// Two refusals in order: 82 while there is no current monitoring record, then 11 when the record
// is there but no page is open on it.
TEST_F(Suppressions, ScreensNeedTheMonitoringRecordAndItsOpenPage)
{
    ouvre().SupprimeEcran();
    EXPECT_EQ(numeros(), std::vector<int>{82});

    boites.shown.clear();
    Tables().ParametresMonitorings[0].FixeId(1);
    Tables().ParametresMonitorings[0].Ecran(0).FixeId(3);
    Tables().ParametresMonitorings[0].FixeNbEcrans(1);
    Tables().NbMonitorings = 1;
    fenetre->Hote->IdMonitoringCourant = 1;
    fenetre->SupprimeEcran();
    EXPECT_EQ(numeros(), std::vector<int>{11});
    EXPECT_EQ(Tables().ParametresMonitorings[0].NbEcrans(), 1);
}

// The recipient's output points to device 8, so deleting the device has to clear that link as
// well, or the recipient would name a device that no longer exists.
TEST_F(Suppressions, ADeviceGoesWithItsRecipientsOutputs)
{
    Tables().ParametresPeripheriques[0].FixeId(8);
    Tables().NbPeripheriques = 1;
    ParametresDestinataire& d = Tables().ParametresDestinataires[0];
    d.FixeId(1);
    d.FixeIdPeripheriqueSortie(8);
    d.FixeNumeroSortie(3);
    d.FixeDureeImpulsionSortie(10);
    Tables().NbDestinataires = 1;
    ouvre();
    selectionne(noeud("PERIPHERIQUE", 8, "SETUP"));
    boites.answers = {ReponseOui};
    fenetre->SupprimePeripherique();
    EXPECT_EQ(Tables().NbPeripheriques, 0);
    EXPECT_EQ(d.IdPeripheriqueSortie(), 0);
    EXPECT_EQ(d.NumeroSortie(), 0);
    // The pulse length goes from 10 back to 2 and not to 0, unlike the device and the output
    // number.
    EXPECT_EQ(d.DureeImpulsionSortie(), 2);
}

// A monitoring page holding a screen, as the page host leaves it.
class PageMonitoring final : public FicheReglage {
public:
    // The test never hands this page to the window; the class given to the base constructor is
    // what marks it as the monitoring page.
    PageMonitoring() : FicheReglage(ClasseFiche::TFormMonitoring, nullptr) {}
    bool AfficheDonnees() override { return true; }
    bool ValideDonnees(bool) override { return true; }
};

TEST_F(Suppressions, TheScreenOfTheMonitoringPageGoes)
{
    ParametresMonitoring& m = Tables().ParametresMonitorings[0];
    m.FixeId(1);
    for (int s = 0; s < 3; ++s) {
        m.Ecran(size_t(s)).FixeId(s + 1);
        m.Ecran(size_t(s)).FixeLibelle("E" + std::to_string(s + 1));
    }
    m.FixeNbEcrans(3);
    Tables().NbMonitorings = 1;
    Tables().ParametresDestinataires[0].FixeId(1);
    // The recipient points to screen 2, the one to be deleted, and must end with 0.
    Tables().ParametresDestinataires[0].FixeIdEcran(2);
    Tables().NbDestinataires = 1;
    ouvre().Hote->IdMonitoringCourant = 1;
    selectionne(ChercheNoeudPropriete(fenetre->Arbre->ListBoxTreeData, "MONITORING", "1\t2", "ECRAN"));
    // The page stands for screen 2 of record 1, the same pair as the selected node. Being local,
    // it is destroyed at the end of the test, before TearDown closes the window.
    PageMonitoring page;
    page.IdDonnees = 1;
    page.IdDonnees2 = 2;

    boites.answers = {ReponseNon};
    fenetre->SupprimeEcran();
    EXPECT_EQ(m.NbEcrans(), 3);
    boites.answers = {ReponseOui};
    fenetre->SupprimeEcran();
    EXPECT_EQ(numeros(), (std::vector<int>{7, 7}));
    EXPECT_EQ(m.NbEcrans(), 2);
    // Screen 3 moves down from index 2 to 1 and keeps its id.
    EXPECT_EQ(m.Ecran(1).Id(), 3);
    EXPECT_EQ(Tables().ParametresDestinataires[0].IdEcran(), 0);
    EXPECT_EQ(colonneSelection(ColonneId), "1\t3") << "the node that took the deleted one's place";
}

} // namespace
