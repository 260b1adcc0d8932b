// A hosted client's first start against the recorder stand-in serving the demo configuration:
// Yes to the download question, the log-on dialog, the download dialog, then the viewer's own
// deferred start. The recorder checks the pair; a refusal or a cancelled log-on ends the process
// without touching the client's parameter files.
#include <QLineEdit>
#include <QTreeWidget>

#include <map>

#include "fenetre_lecteur_test.h"
#include "platform/fichier_octets.h"
#include "services/recorder/configuration_demo.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/attente_qt.h"
#include "support/dialogue_modal.h"
#include "support/ports_de_test.h"
#include "support/scripted_messages.h"
#include "viewer/panes/table_voies.h"
#include "viewer/shell/arbre/arbre_lecteur.h"
#include "viewer/shell/telechargement/d_telechargement.h"
#include "viewer/shell/dialogue_identification.h"
#include "viewer/shell/logon.h"
#include "viewer/base/programmes_lecteur.h"
#include "viewer/base/trace_visu.h"
#include "libs/store/enregistrements/enregistrements.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"

namespace fs = std::filesystem;

namespace {

// Also one of the texts searched for in the trace and the log, which must never contain it.
constexpr const char* MotDePasseDemo = "demo";

// The raw bytes of one record. The parameter files are such records one after another, so a single
// record's bytes are also the whole content of a one-record file.
template <class E> std::string Octets(const E& e)
{
    return std::string(reinterpret_cast<const char*>(e.octets()), E::Taille);
}

// The parameter files of a folder and their bytes ("login.ini", the last name typed, aside).
std::map<std::string, std::string> Parametres(const fs::path& dossier)
{
    std::map<std::string, std::string> fichiers;
    for (const auto& entree : fs::directory_iterator(dossier))
        if (entree.is_regular_file() && entree.path().filename() != "login.ini")
            fichiers[entree.path().filename().string()] = zr8::readFileBytes(entree.path()).value_or("");
    return fichiers;
}

// Runs two sides in one process, each with its own folder: `demo` belongs to the recorder and
// `racine` to the client. A test prepares the recorder's user file, calls `Demarre` to go through
// the dialogs, then compares what reached the client's folder.
class DemarrageHeberge : public FenetreLecteurTest {
protected:
    DemarrageHeberge()
    {
        zr8::test::writeFile(racine / "zr8_directx.ini", "0\r\n");
        OptionsDemo o;
        o.Utilisateurs = true;
        EXPECT_TRUE(zr8::test::EcritDemoDeTest(demo.path(), o));
        ParametresServeur p;
        p.donnees = demo / "DONNEES";
        serveur = std::make_unique<ServeurEnregistreur>(p, std::vector<CameraServie>{}, journal, zr8::clock());
        // A constructor cannot use the `ASSERT_` macros, because they return from the function, so
        // a failed start is only recorded here.
        EXPECT_TRUE(serveur->Demarre());
        // The client knows the recorder from an earlier download.
        ParametresEnregistreur e;
        e.FixeId(1);
        e.FixeAdresseServeur("127.0.0.1");
        // The port is read from the running server, so the client's record leads to this very
        // instance.
        e.FixePortRedistributionVideo(serveur->Port());
        zr8::test::writeFile(racine / "DONNEES" / "enregistreurs_v1.dat", Octets(e));
        // Not a valid camera record on purpose: a successful download has to replace it, and a
        // refused one has to leave exactly these bytes.
        zr8::test::writeFile(racine / "DONNEES" / "cameras_v1.dat", "an older camera list");
        Visu().AdresseLocale = "10.9.8.7"; // this PC is not the recorder
        Visu().Mots.ModeHeberge = 1;
        Visu().Mots.ModeDebug = 1;
        messages.answers = {zr8::ReponseOui};
    }
    // `Demarre` installs a global handler for the log-on dialog; the empty one put back here keeps
    // it from answering in later tests.
    ~DemarrageHeberge() override { ChoisitExecuteurIdentification({}); }

    // The demo's "operateur" with camera-rights rows for the cameras `ids` only.
    void DroitsOperateur(const std::vector<int32_t>& ids)
    {
        const fs::path fichier = demo / "DONNEES" / "utilisateurs_v1.dat";
        auto utilisateurs = *LitEnregistrements<ParametresUtilisateur>(fichier);
        std::string octets;
        for (ParametresUtilisateur& u : utilisateurs) {
            if (u.Login() == "operateur") {
                // All rows are emptied first, since rows left beyond the new ones would still
                // grant their cameras. Each new row then gets the camera's id at position 0 and a
                // 1 at position 4.
                for (std::size_t i = 0; i < u.DroitsCameras().capacite(); ++i)
                    u.DroitsCameras().efface(i);
                for (std::size_t i = 0; i < ids.size(); ++i) {
                    u.DroitsCameras().fixeEntier(i, 0, ids[i]);
                    u.DroitsCameras().fixeOctet(i, 4, 1);
                }
            }
            // Every user is written back, changed or not, because the whole file is replaced.
            octets += Octets(u);
        }
        zr8::test::writeFile(fichier, octets);
    }
    std::vector<ParametresCamera> CamerasDemo() const
    {
        return *LitEnregistrements<ParametresCamera>(demo / "DONNEES" / "cameras_v1.dat");
    }
    // The main window's start with the log-on typed (or cancelled) and the download asked.
    void Demarre(const std::string& login, const std::optional<std::string>& motDePasse)
    {
        // The name and password are captured by value because the handler stays installed after
        // this function returns. No password at all means that Cancel is pressed.
        ChoisitExecuteurIdentification([login, motDePasse](TDIdentification& d) {
            if (!motDePasse)
                return d.BoutonAnnulerClick();
            d.EditNom->setText(QString::fromStdString(login));
            d.Mdp->setText(QString::fromStdString(*motDePasse));
            d.BoutonOKClick();
        });
        // Prepared before the window starts, because the dialog is modal and nothing after
        // `FormCreate` could fill it in while it is open.
        zr8::test::pendantDialogue<TDTelechargement>([&](TDTelechargement& d) {
            d.DelaiFermetureMs = 0;
            d.AdresseIP->setText("127.0.0.1");
            d.Port->setText(QString::number(serveur->Port()));
            d.QJBouton1Click();
            // Runs the event loop until the dialog closes by itself, so the transfer can proceed;
            // the closing delay was set to 0 to keep this short.
            zr8::test::attend([&] { return !d.isVisible(); });
        });
        OptionsLecteur options;
        options.Bus = bus.get();
        options.AttenteFermetureMs = 0;
        options.Moniteurs = [] { return std::vector<RectangleEcran>{{0, 0, 1024, 768}}; };
        // Counts the request to end the process instead of carrying it out, so a refusal can be
        // checked afterwards.
        options.FinProcessus = [this] { ++fins; };
        fenetre = std::make_unique<TLecteurPrincipale>(options);
        fenetre->FormCreate();
    }
    // Reads the labels at the second level of the tree only, the children of the top items, in
    // display order.
    std::vector<std::string> CamerasDeLArbre() const
    {
        std::vector<std::string> libelles;
        const QTreeWidget* arbre = fenetre->ArbreCameras->Tree;
        for (int b = 0; b < arbre->topLevelItemCount(); ++b)
            for (int c = 0; c < arbre->topLevelItem(b)->childCount(); ++c)
                libelles.push_back(arbre->topLevelItem(b)->child(c)->text(0).toStdString());
        return libelles;
    }
    void AucunSecret()
    {
        // The recorder is stopped before its log is read, so the search is not run on a log still
        // being written.
        serveur->Arrete();
        const std::string trace = zr8::readFileBytes(FichierTrace(0)).value_or("");
        const std::string log = zr8::readFileBytes(demo / "enregistreur.log").value_or("");
        // Shows that the log was really written and read; on an empty text the searches below
        // would succeed without proving anything.
        EXPECT_NE(log.find("hosted camera file"), std::string::npos) << log;
        for (const std::string* texte : {&trace, &log})
            for (const char* secret : {MotDePasseDemo, "faux-mot"})
                EXPECT_EQ(texte->find(secret), std::string::npos) << secret << " in\n" << *texte;
    }

    // Members are destroyed in reverse order, so the server goes before the journal and the
    // journal before the folder that holds its file.
    zr8::test::TempFolder demo;
    JournalEnregistreur journal{demo / "enregistreur.log"};
    std::unique_ptr<ServeurEnregistreur> serveur;
    zr8::test::ScriptedMessages messages;
    int fins = 0;
};

TEST_F(DemarrageHeberge, TheRightPairBringsTheUsersOwnCameras)
{
    const std::vector<ParametresCamera> cameras = CamerasDemo();
    ASSERT_GE(cameras.size(), 2u);
    // Only the second camera is granted, so a recorder that sent the full list, or simply the
    // first record, would fail the byte comparison below.
    DroitsOperateur({cameras[1].Id()});
    Demarre("operateur", MotDePasseDemo);
    ASSERT_EQ(fins, 0) << "the viewer stays up";
    EXPECT_EQ(zr8::readFileBytes(racine / "DONNEES" / "cameras_v1.dat"), Octets(cameras[1]));
    const auto utilisateurs = LitEnregistrements<ParametresUtilisateur>(racine / "DONNEES" / "utilisateurs_v1.dat");
    ASSERT_TRUE(utilisateurs && utilisateurs->size() == 1u);
    EXPECT_EQ(utilisateurs->front().Login(), "operateur");
    EXPECT_EQ(fenetre->LabelUser->text(), "operateur");
    EXPECT_EQ(Lecteur().DonneesTelechargees, 1);
    EXPECT_TRUE(fenetre->BoutonZozivezo->isHidden());

    // The deferred start is called by hand. It must reuse the user already identified by the
    // download instead of asking again.
    fenetre->TimerInitTimer();
    EXPECT_EQ(Droits().UtilisateurIdentifie, 1) << "no second log-on";
    EXPECT_EQ(fenetre->LabelUser->text(), "operateur");
    EXPECT_EQ(CamerasDeLArbre(), std::vector<std::string>{cameras[1].Libelle()});
    ArreteDispatcheur();
    AucunSecret();
}

TEST_F(DemarrageHeberge, AUserWithoutCameraRightsGetsAnEmptyList)
{
    DroitsOperateur({});
    Demarre("operateur", MotDePasseDemo);
    ASSERT_EQ(fins, 0);
    // The old list must be replaced by an empty file. Leaving the earlier content would show
    // cameras this user has no right to.
    EXPECT_EQ(zr8::readFileBytes(racine / "DONNEES" / "cameras_v1.dat"), "");
    fenetre->TimerInitTimer();
    EXPECT_TRUE(CamerasDeLArbre().empty());
    for (int voie = 0; voie < 16; ++voie) // no pane has a camera to connect to
        EXPECT_EQ(TableVoies[std::size_t(voie)].IndexCamera, -1) << "pane " << voie << " holds a camera";
    ArreteDispatcheur();
}

// A wrong password is refused by the recorder ("Identification incorrecte"); Cancel ends at once.
TEST_F(DemarrageHeberge, AWrongPasswordOrCancelEndsTheProcessAndChangesNoFile)
{
    // A copy of the names and contents, so a file added, removed or changed by a failed start
    // makes the comparison fail.
    const auto avant = Parametres(racine / "DONNEES");
    for (const std::optional<std::string>& motDePasse : {std::optional<std::string>("faux-mot"), std::optional<std::string>()}) {
        SCOPED_TRACE(motDePasse.value_or("Cancel"));
        // Both passes share one fixture, so the counter, the messages shown and the single
        // scripted Yes are set again for each.
        fins = 0;
        messages.shown.clear();
        messages.answers = {zr8::ReponseOui};
        Demarre("operateur", motDePasse);
        EXPECT_EQ(fins, 1);
        EXPECT_EQ(Lecteur().FermetureSansQuestion, 1);
        EXPECT_EQ(Parametres(racine / "DONNEES"), avant);
        const bool refuse = motDePasse.has_value();
        // A refusal shows two messages, the download question and then the recorder's error;
        // Cancel shows the question alone.
        ASSERT_EQ(messages.shown.size(), refuse ? 2u : 1u);
        if (refuse) {
            EXPECT_EQ(messages.shown[1].texte, "Identification incorrecte");
        }
        // The first window is destroyed before the next pass builds another, and the global
        // no-question flag is cleared so that the second pass has to set it itself.
        fenetre.reset();
        Lecteur().FermetureSansQuestion = 0;
    }
    AucunSecret();
}

} // namespace
