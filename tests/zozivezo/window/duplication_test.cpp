// Camera duplication: the copies' ids, labels, channels, folders and rights, the 120-camera
// limit with its question, and the refusals that copy nothing.
#include <QDialog>
#include <QSpinBox>
#include <cstring>
#include <random>

#include "platform/cp1252.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/zozivezo/window/commandes/commandes_test.h"
#include "zozivezo/pages/dialogs/form_dupliquer.h"
#include "zozivezo/window/hote_fiches.h"

namespace {

// Size in bytes of a camera record, the bound of both the random fill and the byte-by-byte
// comparison.
constexpr std::size_t TailleCamera = 15928;

// Fixture whose tests write the records straight into the shared tables, prepare the dialog's
// answer with repond(), then run the command with duplique(). That order matters: the window is
// opened over the tables as they stand, and the answer must be ready before the dialog appears.
class Duplication : public CommandesArbre {
protected:
    void SetUp() override
    {
        CommandesArbre::SetUp();
        configure();
    }
    // Recorder 1 with 120 channels, an administrator and a user without the settings right.
    void configure()
    {
        // Emptying first lets a test call configure() again for each case without keeping the
        // copies of the one before.
        VideTables();
        TablesParametres& t = Tables();
        ParametresEnregistreur& e = t.ParametresEnregistreurs[0];
        e.FixeId(1);
        e.FixeNbVoies(120);
        e.FixeRepertoireStockage("d:\\stock");
        t.NbEnregistreurs = 1;
        t.ParametresUtilisateurs[0].FixeId(1);
        t.ParametresUtilisateurs[0].FixeDroitAdministrer(1);
        t.ParametresUtilisateurs[1].FixeId(2);
        t.NbUtilisateurs = 2;
    }
    // Cameras 1..n named CAM1..CAMn, each on the channel of its id.
    void cameras(int n)
    {
        for (int i = 0; i < n; ++i)
            pose(i, i + 1, "CAM" + std::to_string(i + 1));
        Tables().NbCameras = n;
    }
    // Writes one record and its channel entry but leaves NbCameras alone, so the caller must set
    // the count. The id must be from 1 to 120: id 3 goes to entry 2 of the channel table, which is
    // channel 3.
    void pose(int index, int id, const std::string& libelle)
    {
        ParametresCamera& c = Tables().ParametresCameras[size_t(index)];
        c.FixeId(id);
        c.FixeLibelle(libelle);
        Tables().ParametresEnregistreurs[0].FixeCamerasVoies(size_t(id - 1), id);
    }
    // The duplicate dialog answers `nombre` with "Ok" (0: "Annuler").
    void repond(int nombre)
    {
        // `nombre` is captured by value because the handler runs after repond() has returned. The
        // cast to a reference throws if another dialog opens, so a wrong dialog cannot pass
        // unnoticed.
        pendantDialogue = [nombre](QDialog& d) {
            auto& dupliquer = dynamic_cast<TFormDupliquer&>(d);
            if (nombre == 0)
                return dupliquer.ButtonCancelClick();
            dupliquer.UpDownDuplicata->setValue(nombre);
            dupliquer.ButtonOkClick();
        };
    }
    // The window, its tree on that camera's node, then the duplication.
    void duplique(int idCamera)
    {
        ouvre();
        selectionne(noeud("CAMERA", idCamera, "CAMERA"));
        ASSERT_EQ(fenetre->Hote->CameraCourante, idCamera);
        // Cleared after the selection, so that the tests see only the boxes and dialogs of the
        // duplication itself.
        boites.shown.clear();
        dialogues.clear();
        fenetre->DupliqueCamera();
    }
    // Labels from index `depuis` to the last camera; given the count before the duplication, it
    // returns just the copies, or nothing when none was made.
    std::vector<std::string> libelles(int depuis)
    {
        std::vector<std::string> l;
        for (int i = depuis; i < Tables().NbCameras; ++i)
            l.push_back(Tables().ParametresCameras[size_t(i)].Libelle());
        return l;
    }
    // Counts the rows instead of stopping at the first, so a right written twice for a camera
    // shows as 2.
    int lignesDroits(const ParametresUtilisateur& u, int32_t id)
    {
        int n = 0;
        for (std::size_t r = 0; r < 100; ++r)
            n += u.DroitsCameras().entier(r) == id ? 1 : 0;
        return n;
    }
};

TEST_F(Duplication, EachCopyIsTheSourceWithItsOwnIdLabelChannelFolderAndRights)
{
    cameras(2);
    // The fixed seed gives the same bytes on every run, so a failing offset can be reproduced.
    std::mt19937 alea(7);
    const std::string octets = zr8::test::RecordAleatoire(TailleCamera, alea);
    ParametresCamera& source = Tables().ParametresCameras[0];
    std::memcpy(source.octets() + 412, octets.data() + 412, TailleCamera - 412); // past the folder
    repond(2);
    duplique(1);
    EXPECT_EQ(dialogues, std::vector<ClasseFiche>{ClasseFiche::TFormDupliquer});
    ASSERT_EQ(Tables().NbCameras, 4);
    EXPECT_EQ(libelles(2), (std::vector<std::string>{"CAM1(001)", "CAM1(002)"}));
    const ParametresEnregistreur& e = Tables().ParametresEnregistreurs[0];
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const ParametresCamera& copie = Tables().ParametresCameras[size_t(2 + k)];
        EXPECT_EQ(copie.Id(), 3 + k);
        for (std::size_t o = 0; o < TailleCamera; ++o) {
            // The skipped bytes, 4 to 28 and 156 to 411, are where a copy may differ from its
            // source: its id, label and folder are checked on their own. ASSERT stops at the first
            // wrong byte instead of reporting thousands.
            if (o < 4 || (o >= 29 && o < 156) || o >= 412) {
                ASSERT_EQ(copie.octets()[o], source.octets()[o]) << "byte " << o;
            }
        }
        EXPECT_EQ(e.CamerasVoies(size_t(2 + k)), 3 + k) << "the first free channel";
        EXPECT_EQ(copie.DossierStockage(), "d:\\stock\\cam1(00" + std::to_string(k + 1) + ")");
        EXPECT_EQ(lignesDroits(Tables().ParametresUtilisateurs[0], copie.Id()), 1);
        EXPECT_EQ(lignesDroits(Tables().ParametresUtilisateurs[1], copie.Id()), 0) << "no settings right";
        EXPECT_GE(noeud("CAMERA", copie.Id(), "CAMERA"), 0) << "in the rebuilt tree";
    }
    EXPECT_EQ(numeros(), std::vector<int>{16});
    EXPECT_EQ(Tables().ConfigModifiee.load(), 1);
}

// One case: `autres` are the labels already present beside the source, and `attendus` the copies'
// labels in the order they are made.
struct CasLibelle {
    const char* nom;
    std::string source;
    std::vector<std::string> autres;
    int nombre;
    std::vector<std::string> attendus;
};

TEST_F(Duplication, LabelsTakeTheFirstFreeSuffixOfTheFifteenFirstCharacters)
{
    // Suffixes are compared without regard to case: "cam1(001)" and "Cam1(003)" leave 002 and 004.
    // The 17-character label is cut to 15, which with the 5 of "(001)" makes 20.
    const CasLibelle cas[] = {
        {"taken suffix", "CAM1", {"CAM1(001)"}, 2, {"CAM1(002)", "CAM1(003)"}},
        {"taken in other case", "CAM1", {"cam1(001)", "Cam1(003)"}, 2, {"CAM1(002)", "CAM1(004)"}},
        {"long label", "ABCDEFGHIJKLMNOPQ", {}, 1, {"ABCDEFGHIJKLMNO(001)"}},
    };
    for (const CasLibelle& c : cas) {
        SCOPED_TRACE(c.nom);
        configure();
        pose(0, 1, c.source);
        for (std::size_t i = 0; i < c.autres.size(); ++i)
            pose(int(i + 1), int(i + 2), c.autres[i]);
        Tables().NbCameras = int32_t(1 + c.autres.size());
        repond(c.nombre);
        duplique(1);
        EXPECT_EQ(libelles(int(1 + c.autres.size())), c.attendus);
        // The window is dropped so that the next case opens a new one over its own tables.
        fenetre.reset();
    }
}

TEST_F(Duplication, Past120CamerasTheReducedCountIsAskedFor)
{
    // With 118 cameras, 5 copies would make 123, so only 2 fit. Yes makes those 2; No makes none
    // and leaves the configuration unmarked.
    struct {
        int reponse;
        std::vector<std::string> copies;
        int configModifiee;
    } const cas[] = {{zr8::ReponseOui, {"CAM3(001)", "CAM3(002)"}, 1}, {zr8::ReponseNon, {}, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.reponse);
        configure();
        cameras(118);
        repond(5);
        boites.answers = {c.reponse};
        duplique(3);
        // At least one, not exactly one: after a Yes the duplication goes on and may show further
        // boxes.
        ASSERT_GE(boites.shown.size(), 1u);
        EXPECT_EQ(boites.shown[0].texte,
                  "120 camera(s) maximum atteint, 2 duplication(s) possible(s) seulement. Voulez-vous poursuivre ?");
        EXPECT_EQ(boites.shown[0].style & zr8::BoiteOuiNon, zr8::BoiteOuiNon);
        EXPECT_EQ(libelles(118), c.copies);
        EXPECT_EQ(Tables().ConfigModifiee.load(), c.configModifiee);
        fenetre.reset();
    }
}

TEST_F(Duplication, RefusalsShowTheirBoxAndCopyNothing)
{
    cameras(2);
    repond(1);
    Etat().ModeLimite = 1;
    duplique(1);
    EXPECT_EQ(boites.shown.at(0).texte, zr8::ansi("Opération interdite"));
    // The state is shared by the whole program, so the mode is lifted before the next refusals,
    // which have other causes.
    Etat().ModeLimite = 0;

    // The command is called directly here, since duplique() insists on a current camera and these
    // nodes are chosen for not being one.
    fenetre->Arbre->SelectionneNoeud(noeud("CAMERA", 0, "ROOT")); // the cameras' group node
    boites.shown.clear();
    fenetre->DupliqueCamera();
    EXPECT_EQ(numeros(), std::vector<int>{73});
    selectionne(noeud("RECORDER", 1, "SETUP"));
    boites.shown.clear();
    fenetre->DupliqueCamera();
    EXPECT_EQ(numeros(), std::vector<int>{73});
    EXPECT_EQ(boites.shown[0].titre, zr8::ansi("Eléments"));

    cameras(120);
    // The open window was built for 2 cameras; dropping it makes duplique() open one over the 120.
    fenetre.reset();
    duplique(1);
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, "120 camera(s) maximum");
    EXPECT_EQ(boites.shown[0].titre, "Nombre maximal atteint");
    EXPECT_EQ(Tables().NbCameras, 120);
    EXPECT_TRUE(dialogues.empty()) << "no count asked in any refusal";
    EXPECT_EQ(Tables().ConfigModifiee.load(), 0);
}

// Unlike a No to the reduced count, cancelling the count dialog still raises ConfigModifiee,
// though no camera is added and no box shown.
TEST_F(Duplication, ACancelledCountCopiesNothingButMarksTheConfiguration)
{
    cameras(1);
    repond(0);
    duplique(1);
    EXPECT_EQ(Tables().NbCameras, 1);
    EXPECT_TRUE(boites.shown.empty());
    EXPECT_EQ(Tables().ConfigModifiee.load(), 1);
}

// Both of the recorder's channels are taken by CAM1 and CAM2. The loop checks the entries past its
// channel count, which exist in the 120-entry table but must stay 0.
TEST_F(Duplication, WithoutAFreeChannelTheCopyKeepsTheChannelTableAndTakesTheRecordersRoot)
{
    cameras(2);
    Tables().ParametresEnregistreurs[0].FixeNbVoies(2);
    repond(1);
    duplique(2);
    ASSERT_EQ(Tables().NbCameras, 3);
    const ParametresEnregistreur& e = Tables().ParametresEnregistreurs[0];
    for (std::size_t v = 2; v < 120; ++v)
        EXPECT_EQ(e.CamerasVoies(v), 0) << "channel " << v + 1;
    EXPECT_EQ(Tables().ParametresCameras[2].DossierStockage(), "d:\\stock\\cam2(001)");
}

// Three channels with two taken leave one for three copies: CAM2(001) gets channel 3, the other
// two are named together in a box shown after message 16.
TEST_F(Duplication, CopiesLeftWithoutAChannelAreListedInOneBoxAfterTheEnd)
{
    cameras(2);
    Tables().ParametresEnregistreurs[0].FixeNbVoies(3);
    repond(3);
    duplique(2);
    ASSERT_EQ(Tables().NbCameras, 5);
    ASSERT_EQ(boites.shown.size(), 2u);
    EXPECT_EQ(boites.shown[0].numeroMessage, 16);
    EXPECT_EQ(boites.shown[1].texte, "Aucune voie\r\n\r\nCAM2(002)\r\nCAM2(003)") << "the first copy took channel 3";
    EXPECT_EQ(boites.shown[1].titre, boites.shown[0].titre) << "the duplication's caption";

    repond(1);
    // With 120 channels the new copy finds a free one. The two earlier copies still have none, yet
    // no warning comes: it concerns only the copies of the current run.
    Tables().ParametresEnregistreurs[0].FixeNbVoies(120);
    duplique(2);
    ASSERT_EQ(boites.shown.size(), 1u) << "every copy got a channel: no warning";
}

} // namespace
