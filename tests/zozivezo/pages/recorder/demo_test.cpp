// The settings program on the demo configuration, as a new user would try it: the dispatcher
// port changed on the recorder page, a camera moved to another channel on the channel page, Ok
// on each, then Fichier > Envoyer. The files change by exactly those bytes, and the dispatcher
// takes its new port from them.
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>

#include "dispatcher/tables_dispatch.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/programme_demo.h"
#include "tests/support/selections_scriptees.h"
#include "zozivezo/pages/recorder/form_record.h"
#include "zozivezo/pages/recorder/form_record_voies.h"
#include "zozivezo/pages/selections.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/hote_fiches.h"
#include "zozivezo/window/logique/noeuds.h"

namespace fs = std::filesystem;

namespace {

std::string lit(const fs::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

template <class P> P* choisit(TFormReglage& f, const char* propriete)
{
    f.Arbre->SelectionneNoeud(ChercheNoeudPropriete(f.Arbre->ListBoxTreeData, "RECORDER", "1", propriete));
    return dynamic_cast<P*>(f.Hote->FicheCourante());
}

// The offsets where two files differ (and their sizes if they differ).
std::vector<std::size_t> differences(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> d;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            d.push_back(i);
    return d;
}

// The camera records by id: the save may write them in another order.
std::map<int32_t, std::string> camerasParId(const std::string& fichier)
{
    constexpr std::size_t Taille = 15928;
    std::map<int32_t, std::string> r;
    for (std::size_t o = 0; o + Taille <= fichier.size(); o += Taille)
        r[zr8::test::LitEntier(fichier, o + 4)] = fichier.substr(o, Taille);
    return r;
}

} // namespace

TEST(EnregistreurDemo, PortAndChannelMoveReachTheFilesAndTheDispatcher)
{
    using namespace zr8::test;
    ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    const fs::path enregistreurs = demo.Donnees() / "enregistreurs_v1.dat";
    const fs::path cameras = demo.Donnees() / "cameras_v1.dat";
    std::string attendu = lit(enregistreurs);
    const std::string camerasAvant = lit(cameras);
    ASSERT_EQ(attendu.size(), 7805u);
    const int32_t nbVoies = LitEntier(attendu, 79);
    ASSERT_LT(nbVoies, 120);
    const int32_t cameraVoie1 = LitEntier(attendu, 83);
    SelectionsScriptees selections;
    selections.etapes.push_back([cameraVoie1](QDialog&) {
        EcritSelectionCameras(0, 0, cameraVoie1, 0);
        return int(QDialog::Accepted);
    });
    bool pages = false;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        TFormRecord* record = choisit<TFormRecord>(f, "SETUP");
        if (!record)
            return;
        record->SpinEnvoiAlameMonitoringPort->setValue(6777);
        record->SpinNbVoies->setValue(nbVoies + 1); // a free channel to move the camera to
        record->ButtonOkClick();
        TFormRecordVoies* voies = choisit<TFormRecordVoies>(f, "VOIES");
        if (!voies)
            return;
        voies->GridVoies->setCurrentCell(nbVoies, 1);
        voies->ButtonAjouterClick();
        voies->ButtonOkClick();
        demo.Boites.answers = {zr8::ReponseOui}; // "Enregistrer les modifications ?"
        f.MenuFichierEnvoiClick();
        pages = true;
    }));
    EXPECT_TRUE(pages);
    PoseEntier(attendu, 79, nbVoies + 1);
    PoseEntier(attendu, 2751, 6777);
    PoseEntier(attendu, 83, 0);
    PoseEntier(attendu, 83 + 4 * std::size_t(nbVoies), cameraVoie1);
    EXPECT_EQ(differences(lit(enregistreurs), attendu), std::vector<std::size_t>{});
    const auto camerasApres = camerasParId(lit(cameras));
    ASSERT_EQ(camerasApres.size(), camerasParId(camerasAvant).size());
    for (const auto& [id, octets] : camerasParId(camerasAvant)) // the moved camera stays active
        EXPECT_EQ(differences(camerasApres.at(id), octets), std::vector<std::size_t>{}) << id;

    EtatDispatch dispatch;
    dispatch.DossierDonnees = demo.Donnees();
    EXPECT_EQ(ConstruitTablesDispatch(dispatch), 6777);
}
