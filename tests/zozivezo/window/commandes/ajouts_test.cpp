// The add commands of the settings tree.
#include "commandes_test.h"
#include "platform/cp1252.h"
#include "zozivezo/window/commandes/genres_objets.h"
#include "zozivezo/window/hote_fiches.h"

namespace {

// A case holds the address of the command and of the function that returns its kind, so the table
// below calls nothing by itself; both are used when the loop reaches the case.
struct CasAjout {
    const char* nom;
    void (TFormReglage::*commande)();
    const GenreObjet& (*genre)();
};

const CasAjout Ajouts[] = {
    {"utilisateur", &TFormReglage::AjouteUtilisateur, GenreUtilisateur},
    {"camera", &TFormReglage::AjouteCamera, GenreCamera},
    {"plan", &TFormReglage::AjoutePlan, GenrePlan},
    {"peripherique", &TFormReglage::AjoutePeripherique, GenrePeripherique},
    {"telecommande", &TFormReglage::AjouteTelecommande, GenreTelecommande},
    {"destinataire", &TFormReglage::AjouteDestinataire, GenreDestinataire},
    {"alarme", &TFormReglage::AjouteAlarme, GenreAlarme},
    {"caisse", &TFormReglage::AjouteCaisse, GenreCaisse},
    {"plaque", &TFormReglage::AjoutePlaque, GenrePlaque},
    {"acces", &TFormReglage::AjouteAcces, GenreAcces},
    {"mesures", &TFormReglage::AjouteMesures, GenreMesures},
    {"recofaces", &TFormReglage::AjouteRecoFaces, GenreRecoFaces},
};

// One window and one set of tables serve all the kinds in turn, so each pass has to start and end
// with its own count at 0. A pass adds one object, checks the node selected for it, then repeats
// the command at the limit.
TEST_F(CommandesArbre, EveryKindAddsSelectsItsNodeAndStopsAtItsLimit)
{
    ouvre();
    for (const CasAjout& cas : Ajouts) {
        SCOPED_TRACE(cas.nom);
        const GenreObjet& g = cas.genre();
        // Cleared on each pass so that the 1 expected below comes from this kind's command and not
        // from the one before.
        Tables().ConfigModifiee = 0;
        (fenetre.get()->*cas.commande)();
        EXPECT_EQ(Tables().*g.Compte, 1);
        EXPECT_EQ(colonneSelection(ColonneObjet), g.Objet);
        EXPECT_EQ(colonneSelection(ColonneId), "1");
        EXPECT_EQ(colonneSelection(ColonnePropriete), g.Propriete);
        EXPECT_EQ(Tables().ConfigModifiee.load(), 1);

        // Only the count is raised, the records behind it stay unfilled: the refusal has to come
        // from the count alone.
        Tables().*g.Compte = g.Limite;
        boites.shown.clear();
        (fenetre.get()->*cas.commande)();
        EXPECT_EQ(Tables().*g.Compte, g.Limite);
        EXPECT_EQ(numeros(), std::vector<int>{13});
        // Taken down from the limit before the next kind, because adding one kind can touch
        // another's records: a new camera, for one, writes into the users' rights.
        Tables().*g.Compte = 0;
    }
}

TEST_F(CommandesArbre, The120thCameraIsAddedThe121stRefused)
{
    // Fills the table to one below the limit with distinct ids and labels: i = 118 gives id 119
    // and label C119.
    for (int i = 0; i < 119; ++i) {
        Tables().ParametresCameras[size_t(i)].FixeId(i + 1);
        Tables().ParametresCameras[size_t(i)].FixeLibelle("C" + std::to_string(i + 1));
    }
    Tables().NbCameras = 119;
    ouvre().AjouteCamera();
    EXPECT_EQ(Tables().NbCameras, 120);
    EXPECT_TRUE(boites.shown.empty());
    // The first add left the box list empty, so the single 13 expected below belongs to this
    // second call.
    fenetre->AjouteCamera();
    EXPECT_EQ(Tables().NbCameras, 120);
    EXPECT_EQ(numeros(), std::vector<int>{13});
}

TEST_F(CommandesArbre, ACameraGivesOneRightsRowToEachUserWithTheSettingsRight)
{
    TablesParametres& t = Tables();
    t.ParametresUtilisateurs[0].FixeId(1);
    t.ParametresUtilisateurs[0].FixeDroitAdministrer(1);
    // User 2 is given no administration right, which makes it the counter-example: its rows must
    // stay without the new camera.
    t.ParametresUtilisateurs[1].FixeId(2);
    t.NbUtilisateurs = 2;
    ouvre().AjouteCamera();
    ASSERT_EQ(t.NbCameras, 1);
    const int32_t id = t.ParametresCameras[0].Id();
    // Counts the rows holding the id over the 100 entries instead of stopping at the first, so a
    // right written twice would give 2 and fail.
    auto lignes = [&](const ParametresUtilisateur& u) {
        int n = 0;
        for (std::size_t r = 0; r < 100; ++r)
            n += u.DroitsCameras().entier(r) == id ? 1 : 0;
        return n;
    };
    EXPECT_EQ(lignes(t.ParametresUtilisateurs[0]), 1);
    EXPECT_EQ(lignes(t.ParametresUtilisateurs[1]), 0);
}

TEST_F(CommandesArbre, TheNodeOfTheNewRecordIsSelectedWhereTheSortPutIt)
{
    // The existing plan has id 5, so the new one gets 6. Its label puts it at index 0 and moves
    // ZONE SUD to 1, so the selection has to follow the id and not the end of the table.
    Tables().ParametresPlans[0].FixeId(5);
    Tables().ParametresPlans[0].FixeLibelle("ZONE SUD");
    Tables().NbPlans = 1;
    ouvre().AjoutePlan();
    ASSERT_EQ(Tables().NbPlans, 2);
    EXPECT_EQ(Tables().ParametresPlans[0].Id(), 6) << "PLAN 1 sorts before ZONE SUD";
    EXPECT_EQ(colonneSelection(ColonneId), "6");
    // The check above compares the id only; this one requires the very row of the plan's SETUP
    // node.
    EXPECT_EQ(selection(), noeud("PLAN", 6, "SETUP"));
}

TEST_F(CommandesArbre, RemoteAdministrationRefusesButFullScheduledOutputsSayFirst)
{
    Etat().ModeLimite = 1;
    ouvre().AjoutePlan();
    fenetre->SupprimePlan();
    EXPECT_EQ(Tables().NbPlans, 0);
    ASSERT_EQ(boites.shown.size(), 2u);
    EXPECT_EQ(boites.shown[0].texte, zr8::ansi("Opération interdite"));
    EXPECT_EQ(boites.shown[1].titre, zr8::ansi("Administration à distance"));

    boites.shown.clear();
    // The limited mode is still on here. At 100 the limit answers first with box 13; at 99 the
    // limit lets the command through and the remote refusal is what stops it.
    Tables().NbTelecommandes = 100;
    fenetre->AjouteTelecommande();
    EXPECT_EQ(numeros(), std::vector<int>{13});
    Tables().NbTelecommandes = 99;
    fenetre->AjouteTelecommande();
    EXPECT_EQ(boites.shown.back().texte, zr8::ansi("Opération interdite"));
    EXPECT_EQ(Tables().NbTelecommandes, 99);
}

TEST_F(CommandesArbre, ScreensGoToTheMonitoringRecordShownLast)
{
    ouvre().AjouteEcran();
    EXPECT_EQ(numeros(), std::vector<int>{82}) << "no monitoring page shown yet";

    // The record is added after the tree was filled, and the tree is not filled again: the add has
    // to find it in the tables by the current monitoring id.
    ParametresMonitoring& m = Tables().ParametresMonitorings[0];
    m.FixeId(1);
    Tables().NbMonitorings = 1;
    fenetre->Hote->IdMonitoringCourant = 1;
    fenetre->AjouteEcran();
    ASSERT_EQ(m.NbEcrans(), 1);
    const int32_t id = m.Ecran(0).Id();
    EXPECT_GE(id, 1);
    // A screen node carries two ids in one column, the monitoring record's and the screen's,
    // joined by a tab: screen 1 of record 1 reads 1, tab, 1.
    EXPECT_EQ(colonneSelection(ColonneId), "1\t" + std::to_string(id));
    EXPECT_EQ(colonneSelection(ColonnePropriete), "ECRAN");

    m.FixeNbEcrans(100);
    boites.shown.clear();
    fenetre->AjouteEcran();
    EXPECT_EQ(numeros(), std::vector<int>{13});
}

} // namespace
