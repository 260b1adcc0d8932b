// The points-of-sale and access-control tabs of the search dialog on the offscreen platform,
// over a fixture day read in place: the lists loaded at creation, the messages that stop a
// search, the result lines, and a double click placing the four-pane playback at the hit's
// second less two (tickets: paused, with the register's ticket windows; access: playing, with
// the pane's access-control window and links).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>

#include "environnement_recherche.h"
#include "platform/cp1252.h"
#include "platform/texte_formate.h"
#include "jour_cam1.h"
#include "viewer/panes/etat_live.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/controles_acces.h"
#include "viewer/search/d_recherche_magneto.h"
#include "viewer/search/onglets/onglet_acces.h"
#include "viewer/search/onglets/onglet_caisses.h"
#include "viewer/search/tickets_caisse.h"

namespace fs = std::filesystem;
using namespace recherche_test;

namespace {

const QDate JourOngletsCaissesAcces(2026, 12, 14);

// Builds one register record of 5116 bytes with the code at offsets 4 and 29 and the label at 8.
// The fixture joins two of them without a separator, so the second is only found if the first
// keeps its full length.
std::string RecordCaisse(const std::string& libelle, int32_t code)
{
    using namespace zr8::test;
    std::string r = RecordVide(5116);
    PoseEntier(r, 4, code);
    PoseTexte(r, 8, libelle);
    PoseEntier(r, 29, code);
    PoseEntier(r, 73, 1);
    PoseEntier(r, 77, 1); // CAM1
    return r;
}

// Both doors get the same number, 1, and the same camera; the label alone tells them apart.
std::string RecordAcces(const std::string& libelle)
{
    using namespace zr8::test;
    std::string r = RecordVide(5072);
    PoseEntier(r, 4, 1);
    PoseTexte(r, 8, libelle);
    PoseEntier(r, 29, 1);
    PoseEntier(r, 33, 1); // CAM1
    return r;
}

class OngletsCaissesAcces : public EnvironnementRecherche {
protected:
    // The files, the environment and the camera's access link have to be in place before the
    // dialog is created, because its lists are loaded at that moment and not when a search starts.
    OngletsCaissesAcces()
    {
        EcritJour();
        const fs::path donnees = dossier / "DONNEES";
        zr8::test::writeFile(donnees / "caisses_v1.dat", RecordCaisse("CAISSE1", 1) + RecordCaisse("CAISSE2", 2));
        zr8::test::writeFile(donnees / "acces_v1.dat", RecordAcces("Porte A") + RecordAcces("Porte B"));
        // The columns are separated by tabs: the second is the code kept in Operations, the third
        // the label shown in the list, so 0002 goes with REMISE.
        zr8::test::writeFile(dossier / "leo.txt", "x\t0001\tVENTE\r\nx\t0002\tREMISE\r\n");
        zr8::test::writeFile(dossier / "leo_ven.txt", "1\t2\tDUPONT Jean\r\n");
        // The limit of 21 leaves room for 20 characters and the closing zero. The name must equal
        // the label of the access record, Porte A, as this link is what ties the door to CAM1's
        // pane.
        std::snprintf(TableCameras[0].LiensAcces.Acces[0].NomAcces, 21, "Porte A");
        TableCameras[0].LiensAcces.NombreAcces = 1;
        dialogue = std::make_unique<TDRechercheMagneto>();
        for (QDateEdit* d : {l().DateDebL, l().DateFinL, a().DateDebA, a().DateFinA})
            d->setDate(JourOngletsCaissesAcces);
        // Both hooks note their argument instead of opening windows, so a test can check which
        // register code and which pane were asked for.
        l().MontreFenetresCaisse = [this](int code) { fenetresCaisse.push_back(code); };
        LiensOuvertureResultat().FenetresDonnees = [this](int voie) { voiesDonnees.push_back(voie); };
    }
    ~OngletsCaissesAcces() override { dialogue.reset(); }
    // CAM1, 10:05 and 10:06: MJPEG minutes with a ticket of register 1 and an event of "Porte A"
    // at their middle (seconds 1 and 20); 10:07: a ticket at 59,999 ms.
    void EcritJour()
    {
        EcritJourCam1(dossier.path(), "P2000,P40000", {"cai", "axc"});
        zr8::test::writeFile(dossier / "drives/c/rec/CAM1/14-12-2026/10/14-12-2026-10-07.cai",
                             "059999000026000001         0001 LAIT 0");
    }
    OngletCaisses& l() { return *dialogue->PageLeo; }
    OngletAcces& a() { return *dialogue->PageAXC; }
    static std::string Ligne(QListWidget& liste, int i) { return Cp1252(liste.item(i)->text()); }
    // Emits the list's signal directly, without a mouse event. The row is made current first, as a
    // real double click would do.
    static void DoubleClic(QListWidget& liste, int i)
    {
        liste.setCurrentRow(i);
        emit liste.itemDoubleClicked(liste.item(i));
    }
    std::string DernierMessage() const { return messages.shown.empty() ? "" : messages.shown.back().texte; }

    // Members are initialised before the constructor's body runs, so ZR8_ROOT already points at
    // the fixture folder when the dialog is created there. The folder itself belongs to the base
    // class and exists earlier still.
    zr8::test::ScopedEnv racine{"ZR8_ROOT", dossier.path().string()};
    std::unique_ptr<TDRechercheMagneto> dialogue;
    std::vector<int> fenetresCaisse, voiesDonnees;
};

TEST_F(OngletsCaissesAcces, ListsLoadedAtCreation)
{
    ASSERT_EQ(l().ListeOperations->count(), 2);
    EXPECT_EQ(l().ListeOperations->itemText(1), "REMISE");
    EXPECT_EQ(l().Operations[1].Code, "0002");
    // The file holds "DUPONT Jean" in its third column; the list shows the first word.
    EXPECT_EQ(l().ListeVendeurs->itemText(0), "DUPONT");
    ASSERT_EQ(l().ListeCaisses->count(), 2);
    EXPECT_EQ(l().ListeCaisses->item(1)->text(), "CAISSE2");
    ASSERT_EQ(a().ListeAXC->count(), 2);
    EXPECT_EQ(a().ListeAXC->item(0)->text(), "Porte A");
    // Either condition will do: fixedPitch() tells whether fixed pitch was asked for on the font,
    // not whether the family has it, so a font chosen by its family name can answer false.
    EXPECT_TRUE(a().ListeResA->font().fixedPitch() || a().ListeResA->font().family() == "DejaVu Sans Mono");
}

TEST_F(OngletsCaissesAcces, AMissingChoiceStopsTheSearchWithItsMessage)
{
    struct Cas {
        const char* attendu;
        std::function<void()> prepare;
        std::function<void()> lance;
        QListWidget* resultats;
    };
    auto caisses = [this] { l().RechercheCaisses(); };
    auto acces = [this] { a().BoutonOKAClick(); };
    const std::vector<Cas> cas = {
        {"Veuillez sélectionner une opération", [this] { l().FlafCaisseOperation->setChecked(true); }, caisses,
         l().ListeResL},
        {"Veuillez sélectionner un vendeur", [this] { l().FlafCaisseVendeur->setChecked(true); }, caisses,
         l().ListeResL},
        {"Veuillez saisir un filtre libre", [this] { l().FlafCaisseLibre->setChecked(true); }, caisses, l().ListeResL},
        {"Veuillez sélectionner au moins une caisse", [] {}, caisses, l().ListeResL},
        {"Veuillez saisir une personne", [this] { a().FlagFiltrePersonne->setChecked(true); }, acces, a().ListeResA},
        {"Veuillez saisir un statut", [this] { a().FlagFiltreStatus->setChecked(true); }, acces, a().ListeResA},
        {"Veuillez sélectionner au moins un contrôle d'accès", [] {}, acces, a().ListeResA},
    };
    // The cases share one dialog, so filters and selections are cleared before each one; a filter
    // left ticked by the previous case could stop the search with the wrong message.
    for (const Cas& c : cas) {
        for (QCheckBox* b : {l().FlafCaisseOperation, l().FlafCaisseVendeur, l().FlafCaisseLibre,
                             a().FlagFiltrePersonne, a().FlagFiltreStatus})
            b->setChecked(false);
        l().ListeCaisses->clearSelection();
        a().ListeAXC->clearSelection();
        c.prepare();
        // Messages with "au moins" are about an empty selection, so those cases keep it empty. The
        // others get a register and a door selected, which leaves the filter's missing value as
        // the only reason to stop.
        if (std::string_view(c.attendu).find("au moins") == std::string_view::npos) {
            l().ListeCaisses->item(0)->setSelected(true);
            a().ListeAXC->item(0)->setSelected(true);
        }
        c.resultats->clear();
        // A list with a line in it would bring up the question before a new search. A single
        // message and a line still there show that the choices are checked before the question is
        // asked and before the list is emptied.
        c.resultats->addItem("ancienne ligne");
        messages.shown.clear();
        c.lance();
        // This has to stop the test when the count is wrong, since back() below must not be called
        // on an empty list.
        ASSERT_EQ(messages.shown.size(), 1u) << c.attendu; // no question either
        EXPECT_EQ(DernierMessage(), zr8::ansi(c.attendu));
        EXPECT_EQ(messages.shown.back().titre, "quelvoZR8");
        EXPECT_EQ(c.resultats->count(), 1) << c.attendu;
    }
}

TEST_F(OngletsCaissesAcces, ATicketOpensPausedTwoSecondsEarlierWithItsWindows)
{
    l().ListeCaisses->item(0)->setSelected(true);
    l().RechercheCaisses();
    // One ticket in each minute, in order of time: 10:05:01, 10:06:20 and 10:07:59. The checks
    // below use rows 0 and 2.
    ASSERT_EQ(l().ListeResL->count(), 3);
    EXPECT_EQ(Ligne(*l().ListeResL, 0),
              LigneCaisse("14/12/2026", "10", "05", 1, "CAISSE1", "CAM1", std::string("PAIN 1.20\r\nTOTAL 1.20")));
    EXPECT_EQ(Ligne(*l().ListeResL, 2), LigneCaisse("14/12/2026", "10", "07", 59, "CAISSE1", "CAM1", "LAIT 0"));

    dialogue->show();
    DoubleClic(*l().ListeResL, 2);
    EXPECT_FALSE(dialogue->isVisible());
    EXPECT_EQ(Live().MosaiqueCourante.load(), 2);
    EXPECT_EQ(std::string(TableVoies[0].NomCamera), "CAM1");
    PositionLecture p = PositionMagneto();
    EXPECT_EQ(p.DateMagneto, "14-12-2026");
    EXPECT_EQ(p.Heure, 10);
    EXPECT_EQ(p.Minute, 7);
    // The ticket's second less two: 59 - 2 = 57.
    EXPECT_EQ(p.Seconde, 57);
    EXPECT_FALSE(controle->EnLecture());
    EXPECT_EQ(fenetresCaisse, std::vector<int>{1});
    EXPECT_EQ(l().ListeResL->item(2)->checkState(), Qt::Checked);

    // The main window's "-" button: the ticket at second 1 opens at 0.
    dialogue->PasResultat(-1); // the points-of-sale tab is not the active one
    // The step went to the active tab, so the index set by the double click is still 2 here. Once
    // the tab is made current, two steps lead from 2 through 1 to 0.
    EXPECT_EQ(l().IndexResultatL, 2);
    dialogue->Onglet->setCurrentWidget(dialogue->PageLeo);
    dialogue->PasResultat(-1);
    dialogue->PasResultat(-1);
    p = PositionMagneto();
    EXPECT_EQ(p.Minute, 5);
    // 1 - 2 would fall before the minute. The second is held at 0 and the minute stays 5, instead
    // of going back to 10:04:59.
    EXPECT_EQ(p.Seconde, 0);

    l().FlafCaisseOperation->setChecked(true);
    l().ListeOperations->setCurrentIndex(1);
    l().FlafCaisseLibre->setChecked(true);
    l().FiltreLibre->setText("PAIN");
    // The title is built from the controls as they stand, without a new search: item 1 of the
    // operations gives REMISE, and the free filter is added after it.
    EXPECT_EQ(l().TitreImpression(), zr8::ansi("Recherche de l'opération REMISE avec le filtre \"PAIN\""));
}

TEST_F(OngletsCaissesAcces, AnAccessEventPlaysWithThePanesAccessLinks)
{
    a().ListeAXC->item(0)->setSelected(true);
    a().ListeAXC->item(1)->setSelected(true);
    a().FlagFiltreStatus->setChecked(true);
    a().FiltreStatus->setEditText("Ouverte");
    a().BoutonOKAClick();
    // One event in each of the two minutes, both at Porte A. Porte B is selected too and has the
    // same number, yet it adds no line, so events are matched to doors by name.
    ASSERT_EQ(a().ListeResA->count(), 2);
    EXPECT_EQ(Ligne(*a().ListeResA, 1),
              LigneResultatAcces("14/12/2026", "10", "06", {20, "Porte A", "Code 1234", "Ouverte"}, "CAM1"));
    EXPECT_EQ(a().TitreImpression(), "Recherche pour le status \"Ouverte\"");

    dialogue->show();
    // Drops the calls noted so far, so that the last entry checked below comes from this double
    // click.
    voiesDonnees.clear();
    DoubleClic(*a().ListeResA, 1);
    EXPECT_FALSE(dialogue->isVisible());
    EXPECT_EQ(Live().MosaiqueCourante.load(), 2);
    EXPECT_EQ(TableVoies[0].LiensAcces.NombreAcces, 1);
    EXPECT_STREQ(TableVoies[0].LiensAcces.Acces[0].NomAcces, "Porte A");
    const PositionLecture p = PositionMagneto();
    EXPECT_EQ(p.Minute, 6);
    // The event's second less two, 20 - 2 = 18. Playback runs from there, whereas a ticket opens
    // paused.
    EXPECT_EQ(p.Seconde, 18);
    EXPECT_TRUE(controle->EnLecture());
    ASSERT_FALSE(voiesDonnees.empty());
    EXPECT_EQ(voiesDonnees.back(), 0);

    // A line of the recorder's reply carries the minute stamp and opens on the same day and minute.
    a().ListeResA->addItem(Texte(LigneResultatAcces("15-12-2026-09-41", "09", "41", {3, "Porte A", "x", "y"}, "CAM1")));
    // Row 2 is the line just added by hand. Its first field holds day, hour and minute together,
    // and the date must be cut out of it; the second becomes 3 - 2 = 1.
    DoubleClic(*a().ListeResA, 2);
    const PositionLecture stamp = PositionMagneto();
    EXPECT_EQ(stamp.DateMagneto, "15-12-2026");
    EXPECT_EQ(stamp.Heure, 9);
    EXPECT_EQ(stamp.Minute, 41);
    EXPECT_EQ(stamp.Seconde, 1);
    // takeItem hands the item over to the caller, hence the delete. The list is back to its two
    // found lines, which the last check counts.
    delete a().ListeResA->takeItem(2);

    a().FiltreStatus->setEditText("Fermee");
    a().BoutonOKAClick(); // the question answers OK (not yes): the lines stay
    // A search for Fermee would not have left the two lines found for Ouverte, so the unchanged
    // count shows that none was run.
    EXPECT_EQ(a().ListeResA->count(), 2);
}

} // namespace
