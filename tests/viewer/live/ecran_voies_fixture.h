#pragma once
// The main window's 16 pane groups on Qt's offscreen platform with their surfaces published, as
// the pane switch, the logo and the waiting pictures find them; traces on in a fresh program
// folder, a clock the test moves, the DirectX option on and the pane table fresh.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <memory>
#include <new>
#include <string>

#include "platform/clock.h"
#include "support/fake_clock.h"
#include "support/gui_app.h"
#include "support/temp_folder.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/panneau/graphes_directx.h"
#include "viewer/panes/panneau/qj_directx2.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/apparence.h"
#include "viewer/shell/controles_lecteur.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/shell/voies/surfaces_lecteur.h"
#include "viewer/base/trace_visu.h"

namespace live_test {

class EcranVoiesTest : public ::testing::Test {
protected:
    EcranVoiesTest()
        : racine_("ZR8_ROOT", dossier.path().string()), runtime_("ZR8_RUNTIME_DIR", (dossier / "run").string())
    {
        CreeSemaphores();
        zr8::setClock(&horloge);
        EtatVisualisateur& etat = Visu();
        etat.Mots.ModeDebug = 1;
        etat.Mots.ModeDirectX = 1;
        etat.Dossiers.DossierBase = dossier.path();
        etat.Dossiers.DossierDonnees = dossier / "DONNEES";
        std::filesystem::create_directories(dossier / "DONNEES");
        std::filesystem::create_directories(dossier / "Skins");
        LookVisu() = Apparence{};
        Lecteur().LiaisonLente = 0;
        Lecteur().ModeLive = 1;
        NombreVoiesMosaique = 16;
        for (FicheVoie& v : TableVoies) {
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
        InitialiseEtatLive(0);
        Live().VueAgrandie = 0;
        Live().VoieAgrandie = 0;
        CreeControlesLecteur(fenetre, controles);
    }
    ~EcranVoiesTest() override
    {
        surfaces.reset();
        zr8::setClock(nullptr);
        EtatVisualisateur& etat = Visu();
        etat.Mots.ModeDebug = 0;
        etat.Mots.ModeDirectX = 0;
        etat.Dossiers = DossiersVisualisateur{};
        LookVisu() = Apparence{};
        Lecteur().LiaisonLente = 0;
        Lecteur().ModeLive = 0;
        InitialiseGraphes();
        FermeSemaphores();
    }

    // Publishes the surfaces (with `s` when given, else the main window's own kind).
    void Publie(std::unique_ptr<SurfacesLecteur> s = nullptr)
    {
        surfaces = s ? std::move(s) : std::make_unique<SurfacesLecteur>(fenetre, formes);
        surfaces->Dimensionne = [this](int voie) { ++dimensionnements[voie]; };
        surfaces->Publie();
    }

    TImageVoie& Image(int s) { return *surfaces->Image(s); }
    TQJDirectX2& Panneau(int s) { return *surfaces->Panneau(s); }
    // Trace 0 of the viewer, and how many times it holds `ligne`.
    std::string Trace() { return zr8::test::readFile(FichierTrace(0)); }
    int Lignes(const std::string& ligne)
    {
        const std::string trace = Trace();
        int n = 0;
        for (auto p = trace.find(ligne); p != std::string::npos; p = trace.find(ligne, p + 1))
            ++n;
        return n;
    }

    QApplication& application = zr8::test::guiApp(); // before the first widget
    zr8::test::TempFolder dossier;
    zr8::test::FakeClock horloge;
    QMainWindow fenetre;
    ControlesLecteur controles{};
    FormesMode formes;
    std::unique_ptr<SurfacesLecteur> surfaces;
    std::array<int, 16> dimensionnements{};

private:
    zr8::test::ScopedEnv racine_, runtime_;
};

} // namespace live_test
