// The settings program on the demo configuration with its users, as a new user would try it:
// logged on as "administrateur", the user without the settings right given one more camera,
// "administrateur" given a new password, Ok on each, then Fichier > Envoyer. The users file
// changes by exactly those bytes (read by the independent reader of parameter files), and at the
// next start the log-on takes "administrateur" with the new password only.
#include <QProcess>
#include <gtest/gtest.h>

#include "tests/support/octets_enregistrement.h"
#include "tests/support/programme_demo.h"
#include "tests/support/selections_scriptees.h"
#include "zozivezo/pages/form_liste_cams.h"
#include "zozivezo/pages/liste_lignes.h"
#include "zozivezo/pages/selections.h"
#include "libs/store/langue.h"
#include "libs/store/mots_de_passe.h"
#include "libs/store/tables/recherche.h"
#include "zozivezo/window/utilisateur/form_utilisateur.h"

namespace fs = std::filesystem;
using namespace zr8::test;

namespace {

constexpr std::size_t TailleUtilisateur = 7873;
constexpr std::size_t MotDePasse = 39, LongueurMotDePasse = 21;
constexpr std::size_t LigneDroits0 = 73, LongueurLigneDroits = 28, NbDroits = 6;
const char* const NouveauMotDePasse = "Nouveau-2026";

TFormUtilisateur* OuvreUtilisateur(TFormReglage& f, const std::string& login)
{
    const TablesParametres& t = Tables();
    for (int32_t i = 0; i < t.NbUtilisateurs; ++i) {
        const ParametresUtilisateur& u = t.ParametresUtilisateurs[std::size_t(i)];
        if (u.Login() == login)
            f.Arbre->SelectionneNoeud(
                ChercheNoeudPropriete(f.Arbre->ListBoxTreeData, "UTILISATEUR", std::to_string(u.Id()), "SETUP"));
    }
    return dynamic_cast<TFormUtilisateur*>(f.Hote->FicheCourante());
}

// The offsets where two files differ, and their sizes when they differ.
std::vector<std::size_t> Differences(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> d;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            d.push_back(i);
    return d;
}

// The independent reader's comparison of two users files outside the given byte ranges.
int CompareHorsPlages(const fs::path& a, const fs::path& b, const QStringList& plages)
{
    QProcess lecteur;
    lecteur.setProcessChannelMode(QProcess::MergedChannels);
    lecteur.start("timeout", QStringList{"-s", "KILL", "60", "python3", ZR8_SOURCE_DIR "/tests/support/parametres/parametres.py",
                                         "compare", QString::fromStdString(a.string()),
                                         QString::fromStdString(b.string())} +
                                 plages);
    if (!lecteur.waitForFinished(90000))
        return -1;
    const QByteArray sortie = lecteur.readAll();
    EXPECT_TRUE(sortie.isEmpty()) << sortie.toStdString();
    return lecteur.exitStatus() == QProcess::NormalExit ? lecteur.exitCode() : -1;
}

TEST(DemoUtilisateurs, OneMoreCameraAndANewPasswordChangeOnlyThoseBytesAndTheNewPasswordLogsOn)
{
    OptionsDemo options;
    options.Utilisateurs = true;
    ProgrammeDemo demo(options);
    ASSERT_TRUE(demo.Ecrite());
    const fs::path fichier = demo.Donnees() / "utilisateurs_v1.dat";
    const fs::path copieAvant = demo.Racine() / "avant" / "utilisateurs_v1.dat";
    fs::create_directories(copieAvant.parent_path());
    fs::copy_file(fichier, copieAvant);
    std::string attendu = readFile(fichier);
    ASSERT_EQ(attendu.size(), 2 * TailleUtilisateur);
    ASSERT_EQ(attendu.substr(8, 15), std::string("administrateur") + '\0');
    ASSERT_EQ(attendu.substr(TailleUtilisateur + 8, 10), std::string("operateur") + '\0');
    ASSERT_EQ(LitEntier(attendu, TailleUtilisateur + LigneDroits0), 0) << "the user starts without cameras";

    SelectionsScriptees selections;
    int32_t idCamera = 0;
    selections.etapes.push_back([&](QDialog& d) { // the third camera of the list, then "Ok"
        auto& picker = dynamic_cast<TFormListeCams&>(d);
        picker.RemplitListes();
        picker.ListBoxCams->setCurrentRow(2);
        picker.ButtonOkClick();
        idCamera = SelectionCameras().Panneaux().entier(0, TamponSelectionCameras::Camera);
        return picker.result();
    });
    demo.Connexions = {{"administrateur", "demo"}};
    bool modifies = false;
    ASSERT_TRUE(demo.Lance([&](TFormReglage& f) {
        TFormUtilisateur* operateur = OuvreUtilisateur(f, "operateur");
        if (!operateur || operateur->EditLogin->text() != "operateur")
            return;
        operateur->ButtonSelect->OnClick(nullptr);
        const bool camera = operateur->DonneesModifiees;
        operateur->ButtonOkClick();
        TFormUtilisateur* administrateur = OuvreUtilisateur(f, "administrateur");
        if (!administrateur || administrateur->EditLogin->text() != "administrateur")
            return;
        administrateur->EditMdp->setText(NouveauMotDePasse);
        const bool motDePasse = administrateur->DonneesModifiees;
        administrateur->ButtonOkClick();
        modifies = camera && motDePasse && !administrateur->DonneesModifiees;
        demo.Boites.answers = {zr8::ReponseOui}; // "Enregistrer les modifications ?"
        f.MenuFichierEnvoiClick();
    }));
    ASSERT_TRUE(modifies);
    ASSERT_GT(idCamera, 0);
    ASSERT_EQ(demo.Boites.shown.size(), 1u);
    EXPECT_EQ(demo.Boites.shown[0].texte, Message(34, "")); // the sending's save question only

    // Exactly the administrator's password and the user's first rights row.
    EXPECT_EQ(CompareHorsPlages(copieAvant, fichier,
                                {QString("%1:%2").arg(MotDePasse).arg(LongueurMotDePasse),
                                 QString("%1:%2").arg(LigneDroits0).arg(LongueurLigneDroits)}),
              0);
    EcritMotDePasse(reinterpret_cast<uint8_t*>(attendu.data()) + MotDePasse, NouveauMotDePasse);
    PoseEntier(attendu, TailleUtilisateur + LigneDroits0, idCamera);
    for (std::size_t k = 0; k < NbDroits; ++k)
        PoseOctet(attendu, TailleUtilisateur + LigneDroits0 + 4 + k, 1);
    const std::string apres = readFile(fichier);
    EXPECT_EQ(Differences(apres, attendu), std::vector<std::size_t>{});
    EXPECT_EQ(LitMotDePasse(reinterpret_cast<const uint8_t*>(apres.data()) + MotDePasse), NouveauMotDePasse);

    // The next start: the old password is refused, the new one logs on.
    demo.Boites.shown.clear();
    demo.Connexions = {{"administrateur", "demo"}, {"administrateur", NouveauMotDePasse}};
    EXPECT_TRUE(demo.Lance([](TFormReglage&) {}));
    ASSERT_EQ(demo.Boites.shown.size(), 1u);
    EXPECT_EQ(demo.Boites.shown[0].numeroMessage, 20);
    demo.Connexions = {{"administrateur", "demo"}};
    EXPECT_FALSE(demo.Lance([](TFormReglage&) {}));
}

} // namespace
