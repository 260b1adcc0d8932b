#pragma once
// The settings program run in this process on a demo root, as a new user would try it: a
// temporary program folder holding the demo folder, the shipped language file and the demo
// configuration written with the given options, its recorder on ports of the test's own (a
// user's running viewer never gets the program's "Reload"), its runtime folder inside; boxes
// answered by a script; the program's entry run with a test step that gets the settings window
// once the user is logged on and nothing modal is up, after which the window closes without
// questions.
// Header only: the test program links the program's entry (zr8_zozivezo_entree) and the demo
// writer (zr8_recorder_demo).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/texte_qt.h"
#include "services/recorder/configuration_demo.h"
#include "support/gui_app.h"
#include "support/ports_de_test.h"
#include "support/racine_demo.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"
#include "zozivezo/entree.h"
#include "zozivezo/pages/frame/fiche_reglage.h"
#include "zozivezo/skin/form_login.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/hote_fiches.h"

namespace zr8::test {

// A log-on tried in the log-on dialog.
struct EssaiConnexion {
    std::string login;
    std::string motDePasse;
};

// Closes the settings window dropping what is left unsaved: the close asks nothing.
inline void FermeSansQuestion(TFormReglage& f)
{
    Tables().ConfigModifiee = 0;
    Etat().UtilisateurConnecte = 0;
    if (FicheReglage* page = f.Hote->FicheCourante())
        page->DonneesModifiees = false;
    f.close();
}

class ProgrammeDemo {
public:
    explicit ProgrammeDemo(const OptionsDemo& options = {})
    {
        guiApp();
        CopieRacineDemo(racine_.path());
        ecrite_ = EcritDemoDeTest(racine_.path(), options);
    }

    // The demo configuration was written.
    bool Ecrite() const { return ecrite_; }
    std::filesystem::path Racine() const { return racine_.path(); }
    std::filesystem::path Donnees() const { return racine_.path() / "DONNEES"; }
    // The program's private work folder, inside its runtime folder.
    std::filesystem::path Travail() const { return racine_.path() / "run" / "work"; }

    // Log-ons tried, in order, each time the log-on dialog shows; once they are used up the
    // dialog is cancelled.
    std::vector<EssaiConnexion> Connexions;
    ScriptedMessages Boites;

    // Runs the program with `arguments`; `etape` gets the settings window once a user is logged
    // on. False when the program ended without reaching the step (log-on refused or cancelled)
    // or its entry did not return 0.
    bool Lance(const std::function<void(TFormReglage&)>& etape, const std::vector<std::string>& arguments = {})
    {
        Etat().NomProgramme = "zozivezo";
        Etat().FlagFinApplication = 0;
        Etat().UtilisateurConnecte = 0;
        Etat().Reglages = ReglagesProgramme{};
        bool atteinte = false;
        std::size_t essai = 0;
        QTimer scrutateur;
        scrutateur.setInterval(10);
        QObject::connect(&scrutateur, &QTimer::timeout, [&] {
            if (auto* login = dynamic_cast<TFormLogin*>(QApplication::activeModalWidget())) {
                repondConnexion(*login, essai);
                return;
            }
            TFormReglage* f = FormReglage();
            if (atteinte || !f || Etat().UtilisateurConnecte != 1 || QApplication::activeModalWidget())
                return;
            atteinte = true;
            scrutateur.stop();
            etape(*f);
            FermeSansQuestion(*f);
        });
        scrutateur.start();
        const int resultat = WinMain(arguments);
        Etat().FlagFinApplication = 0;
        return atteinte && resultat == 0;
    }

private:
    void repondConnexion(TFormLogin& login, std::size_t& essai)
    {
        if (essai >= Connexions.size()) {
            login.ButtonCancelClick();
            return;
        }
        const EssaiConnexion& c = Connexions[essai++];
        login.ComboBoxLogin->setCurrentIndex(login.ComboBoxLogin->findText(versQString(c.login)));
        login.EditMdp->setText(versQString(c.motDePasse));
        login.ButtonOkClick();
    }

    TempFolder racine_;
    ScopedEnv root_{"ZR8_ROOT", racine_.path().string()};
    ScopedEnv runtime_{"ZR8_RUNTIME_DIR", (racine_.path() / "run").string()};
    bool ecrite_ = false;
};

} // namespace zr8::test
