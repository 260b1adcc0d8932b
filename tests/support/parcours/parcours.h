#pragma once
// A user's journey through a program of the suite, driven as a user drives it: the program runs
// in this process, built by its own entry, on a virtual X display of the test's own (1280 x 800,
// xcb, with a window manager) and on a fresh copy of the demo data; the journey runs on a thread
// of its own, finds each control by the caption or hint a user reads, checks that the control is
// on screen inside its window and not covered, and clicks its centre with the X server's pointer. A step that cannot
// be done fails the test with the control's caption and what kept it from the user.
//
// Usage: make the Parcours, prepare its root (CopieDemo, AjouteFichier), start the peers the
// program needs (LanceAnnexe), create the program's QApplication, then
//   Lance(entree, journee, fin)
// where `entree` runs the program's entry on this thread, `journee` the steps (on the journey's
// thread), `fin` closes the program when the journey is over (on the program's thread).
// One journey a process: a program's state is its process's (ctest runs each case alone).
#include <QPoint>
#include <QString>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/parcours/ecran_virtuel.h"
#include "support/parcours/utilisateur_x.h"
#include "support/process/child_process.h"
#include "support/temp_folder.h"

class QWidget;

namespace zr8::test {

class Parcours {
public:
    Parcours();
    ~Parcours();
    Parcours(const Parcours&) = delete;
    Parcours& operator=(const Parcours&) = delete;

    // The display and the pointer are there.
    bool Pret() const { return ecran_.Pret() && utilisateur_ && utilisateur_->Connectee(); }
    // The program's folder (ZR8_ROOT) and its runtime folder (ZR8_RUNTIME_DIR) while this lives.
    const std::filesystem::path& Racine() const { return racine_.path(); }
    // The demo folder of the sources copied into the root.
    void CopieDemo();
    // A file of the sources or of the build copied to `cible` (relative to the root); a folder with
    // its content.
    void AjouteFichier(const std::filesystem::path& source, const std::filesystem::path& cible);

    // Starts a program of the build beside the one under test (a stand-in) and reads its first
    // line: the number that follows `annonce` there (the port it took), 0 when the line differs.
    // The program ends (SIGTERM) with this object.
    int LanceAnnexe(const std::string& programme, const std::vector<std::string>& arguments, const std::string& annonce);

    int Lance(const std::function<int()>& entree, const std::function<void()>& journee,
              const std::function<void()>& fin);

    // --- Steps, called from the journey ---
    // Runs `f` on the program's thread and waits for it; false when the program has ended or did
    // not get to it within ms.
    bool SurProgramme(const std::function<void()>& f, int ms = 60000);
    // Waits until `condition` (asked on the program's thread) holds; a failure names `quoi`.
    bool Attend(const std::function<bool()>& condition, const std::string& quoi, int ms = 60000);
    // The control a user reads as `legende` (its caption, else its hint), among the visible
    // controls of the program's windows (inside the visible control read as `dans` when given);
    // the first in the windows' order when several read the same. Asked on the program's thread.
    QWidget* Trouve(const QString& legende, const QString& dans = {}) const;
    // Why a user could not click `controle` at its centre; empty when nothing keeps them from it.
    static std::string Obstacle(QWidget& controle);
    // Finds the control, checks it and clicks its centre with the pointer; waits until the program
    // has received the release. False, with a failure naming the control, otherwise.
    bool Clique(const QString& legende, const QString& dans = {});
    // The same at `point` of the control (its caption band, a cell).
    bool CliqueEn(const QString& legende, const std::function<QPoint(QWidget&)>& point, const QString& dans = {});
    // The step under every click, for a control no caption finds: once the control `trouve` gives
    // (asked on the program's thread, null when there is none) has its window on the screen (the
    // window manager maps a new window a moment after the program shows it), stays in place and
    // nothing keeps a user from it, clicks `point` of it with `bouton`, `clics` times in a row
    // (2: a double click, the clicks close enough for the program to take them as one); waits
    // until the program has received the releases. With `pointLibre`, what lies at the point
    // itself must be the control. `nom` names the control in a failure.
    bool CliqueSur(const std::string& nom, const std::function<QWidget*()>& trouve,
                   const std::function<QPoint(QWidget&)>& point, int bouton = 1, bool pointLibre = false,
                   int clics = 1);
    // Types `texte` in the field a user finds by its caption (the label left of it, else above
    // it) or its hint: a click in it, its text selected (Ctrl+A), then the keys. False, with a
    // failure, unless the field then reads `texte`.
    bool Saisit(const QString& libelle, const QString& texte, const QString& dans = {});
    // Types `texte` on the keyboard, to the control that has the focus (a grid's cell once
    // clicked). False, with a failure, when the X server refused the keys.
    bool Tape(const QString& texte);
    // Picks `element` in the drop-down list found as Saisit finds its field: a click opens it,
    // the wheel brings the element into sight, a click takes it; checks the list then shows it.
    bool Choisit(const QString& libelle, const QString& element, const QString& dans = {});
    // Clicks the element that reads `texte` in a visible list, tree or table (inside the control
    // read as `dans` when given), brought into sight with the wheel first; `bouton` 3 is the
    // right button, `clics` 2 a double click. "A > B" is the element B under the element A.
    bool CliqueElement(const QString& texte, int bouton = 1, const QString& dans = {}, int clics = 1);
    // Opens the branch of the tree's element that reads `texte` with a click on its mark, unless
    // it is open.
    bool Deplie(const QString& texte, const QString& dans = {});
    // Clicks the tab `legende` of a visible tab bar.
    bool CliqueOnglet(const QString& legende);
    // Opens the menu titled `legende` of a window's menu bar with a click on its title.
    bool CliqueBarreMenu(const QString& legende);
    // Clicks the entry `legende` of the popup menu that shows.
    bool CliqueMenu(const QString& legende);
    // The field found as Saisit finds it (program's thread).
    QWidget* TrouveChamp(const QString& libelle, const QString& dans = {}) const;
    // Presses the button at `depuis` of the control `trouve` gives (asked on the program's thread),
    // moves the pointer in steps to the screen point `vers` gives there and releases it; waits
    // until the program has received the release. `nom` names the control in a failure.
    bool GlisseDe(const std::string& nom, const std::function<QWidget*()>& trouve, QPoint depuis,
                  const std::function<QPoint()>& vers);
    // Drags the handle of the slider beside the control read as `voisin` to `valeur`.
    bool Glisse(const QString& voisin, int valeur);
    // Clicks the close box of the visible top-level window titled `titre` (the window manager's
    // close request); false, with a failure, when no such window shows.
    bool FermeFenetre(const QString& titre);
    // Lets `ms` pass (the program runs on).
    static void Patiente(int ms);
    // The program has ended (its entry returned).
    bool Fini() const { return fini_; }

private:
    class CompteurRelachements;
    // Brings the element reading `texte` of the view `vue` gives into sight with the wheel, then
    // clicks it `clics` times with `bouton`.
    // With `marque`, the click goes to the mark left of the element that opens its branch.
    bool CliqueElementDe(const std::string& nom, const std::function<QWidget*()>& vue, const QString& texte, int bouton,
                         bool marque = false, int clics = 1);
    // The pointer's drag from `depuis` to `vers` (screen points), unless `obstacle` says why not.
    bool Glisse(const std::string& nom, const std::string& obstacle, QPoint depuis, QPoint vers);
    // Fails the test with `message` and the screen as it is, saved beside the test's files.
    void Echec(const std::string& message);

    EcranVirtuel ecran_;
    std::unique_ptr<UtilisateurX> utilisateur_;
    TempFolder racine_;
    ScopedEnv racineEnv_;
    ScopedEnv runtimeEnv_;
    std::vector<std::unique_ptr<ChildProcess>> annexes_;
    std::unique_ptr<CompteurRelachements> relachements_;
    std::atomic<bool> fini_{false};
    std::atomic<int> echecs_{0};
};

} // namespace zr8::test
