/*
 * Runs a journey's steps on a second thread while the program's own entry keeps the calling
 * thread. Each look at the program's widgets is posted to its event loop by SurProgramme, whereas
 * presses and drags go out through the X server and come back as ordinary input. A click therefore
 * finds its control, waits until it is still and unobstructed, presses, and then watches the
 * release counter to learn that the program got it. The counter and fini_ are the state both
 * threads share. Lance creates the counter and installs it on qApp, so the QApplication must exist
 * before Lance, and clicks and drags work only inside the journey.
 */
#include "support/parcours/parcours.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <csignal>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

#include "support/attente.h"
#include "support/parcours/controles_lus.h"

namespace fs = std::filesystem;

namespace zr8::test {

// Counts the mouse releases the program's windows receive from the display, and notes the
// control under the last press (program's thread only).
class Parcours::CompteurRelachements : public QObject {
public:
    // Written on the program's thread and read on the journey's, hence atomic. It only grows: a
    // step notes the value before it acts and waits for it to pass that.
    std::atomic<int> n{0};
    // Becomes null by itself when the click destroys the control, as a dialog's closing button
    // may.
    QPointer<QWidget> sousAppui;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The application's filter sees one release several times, first for the QWindow, then for
        // the widgets it is passed to. Keeping only the QWindow's counts it once, and keeping only
        // spontaneous events leaves out those the program sends itself.
        if (!o->isWindowType() || !e->spontaneous())
            return false;
        // Looked up before the press is delivered, because its handler may move or close what lies
        // there.
        if (e->type() == QEvent::MouseButtonPress)
            sousAppui = QApplication::widgetAt(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        if (e->type() == QEvent::MouseButtonRelease)
            ++n;
        // The event goes on to its receiver: the filter only watches.
        return false;
    }
};

// The folder is declared before the two variables that name it, so its path exists when they are
// set, and they are destroyed before it.
Parcours::Parcours()
    : racineEnv_("ZR8_ROOT", racine_.path().string()), runtimeEnv_("ZR8_RUNTIME_DIR", (racine_.path() / "run").string())
{
    // Without a display the pointer stays null, which Pret() tests before it asks for the
    // connection.
    if (ecran_.Pret())
        utilisateur_ = std::make_unique<UtilisateurX>();
}

Parcours::~Parcours()
{
    // Runs before the members are destroyed, so the peers end while their root folder and the
    // display still exist.
    for (auto& annexe : annexes_) {
        annexe->signal(SIGTERM);
        annexe->waitExit(5000);
    }
}

void Parcours::CopieDemo()
{
    // The content of demo lands directly in the root. A file already there makes the copy throw,
    // so this comes before AjouteFichier adds files of the same name.
    fs::copy(fs::path(ZR8_SOURCE_DIR) / "demo", Racine(), fs::copy_options::recursive);
}

void Parcours::AjouteFichier(const fs::path& source, const fs::path& cible)
{
    // fs::copy does not create the missing parents of its target.
    fs::create_directories((Racine() / cible).parent_path());
    fs::copy(source, Racine() / cible, fs::copy_options::recursive);
}

int Parcours::LanceAnnexe(const std::string& programme, const std::vector<std::string>& arguments,
                          const std::string& annonce)
{
    // Kept before its first line is read, so that the destructor ends it even when the
    // announcement is not the expected one.
    annexes_.push_back(std::make_unique<ChildProcess>(std::string(ZR8_TEST_BIN_DIR) + "/" + programme, arguments));
    const std::string ligne = annexes_.back()->readLine(30000).value_or("");
    if (!ligne.starts_with(annonce))
        return 0;
    // With the announcement "port " and the line "port 8123" this gives 8123. Text that is not a
    // number gives 0, the same as a line that differs.
    return std::atoi(ligne.c_str() + annonce.size());
}

int Parcours::Lance(const std::function<int()>& entree, const std::function<void()>& journee,
                    const std::function<void()>& fin)
{
    // Made before the thread starts, since the first click already reads the counter.
    relachements_ = std::make_unique<CompteurRelachements>();
    qApp->installEventFilter(relachements_.get());
    fini_ = false;
    // Calls posted before the entry has started its event loop wait in the queue until it does.
    std::thread fil([&] {
        if (Pret())
            journee();
        else
            ADD_FAILURE() << "no virtual display (Xvfb) or no pointer (XTest) for the journey";
        // Asked even when the journey could not start, else the entry would keep running. Nothing
        // is run if the program has already ended.
        SurProgramme(fin);
        // A program that the closing left running is ended: the test fails rather than hangs.
        if (!waitUntil([this] { return fini_.load(); }, 30000)) {
            ADD_FAILURE() << "the program did not end once the journey was over";
            SurProgramme([] { QCoreApplication::exit(1); });
        }
    });
    const int code = entree();
    // Set before the join: a step still waiting for the event loop that has just stopped sees it
    // and gives up, where the join would otherwise wait on it.
    fini_ = true;
    // The thread uses this call's arguments by reference, so it must end before the return.
    fil.join();
    qApp->removeEventFilter(relachements_.get());
    return code;
}

bool Parcours::SurProgramme(const std::function<void()>& f, int ms)
{
    // The agreement between the caller and the queued call: abandon says the caller has left and
    // its function must not be touched, enCours that the function has begun, fait that it is over.
    struct Etat {
        std::mutex m;
        std::condition_variable cv;
        bool abandon = false, enCours = false, fait = false;
    };
    if (fini_)
        return false;
    // Asked from the program's thread (a condition that asks in turn): run at once.
    if (QThread::currentThread() == qApp->thread()) {
        f();
        return true;
    }
    // Shared, because an abandoned call stays in the event queue after this method has returned
    // and still reads the flags.
    auto etat = std::make_shared<Etat>();
    QMetaObject::invokeMethod(
        qApp,
        [etat, &f] {
            {
                // Testing abandon and setting enCours under one lock leaves two outcomes: the
                // caller gave up first and nothing runs, or the function runs and the caller
                // stays.
                std::lock_guard l(etat->m);
                if (etat->abandon)
                    return;
                etat->enCours = true;
            }
            // Run without the lock, so the waiting thread can go on reading the flags.
            f();
            std::lock_guard l(etat->m);
            etat->fait = true;
            etat->cv.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock l(etat->m);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!etat->fait) {
        // Once it runs, the call is waited for to its end: it uses what the caller lent it.
        if (!etat->enCours && (fini_ || std::chrono::steady_clock::now() > limite)) {
            etat->abandon = true;
            return false;
        }
        // The end of the program does not notify the condition, so fini_ and the limit are looked
        // at again every 20 ms.
        etat->cv.wait_for(l, std::chrono::milliseconds(20));
    }
    return true;
}

bool Parcours::Attend(const std::function<bool()>& condition, const std::string& quoi, int ms)
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < limite) {
        bool vrai = false;
        // A program that has ended or does not answer cannot make the condition true: the wait
        // stops before its limit and fails with the same message.
        if (!SurProgramme([&] { vrai = condition(); }))
            break;
        if (vrai)
            return true;
        Patiente(100);
    }
    Echec("waited in vain " + std::to_string(ms / 1000) + " s for: " + quoi);
    return false;
}

QWidget* Parcours::Trouve(const QString& legende, const QString& dans) const
{
    const QList<QWidget*> fenetres = Fenetres();
    if (dans.isEmpty())
        return Cherche(fenetres, legende);
    // A container that is not found gives null, with no wider search that could return a namesake
    // from elsewhere.
    QWidget* conteneur = Cherche(fenetres, dans);
    return conteneur ? Cherche({conteneur}, legende) : nullptr;
}

std::string Parcours::Obstacle(QWidget& controle)
{
    if (!controle.isVisible())
        return "it is hidden";
    QWidget* fenetre = controle.window();
    const QRect dansFenetre(controle.mapTo(fenetre, QPoint(0, 0)), controle.size());
    // The whole control must fit: in a window 400 wide, one at x = 380 with a width of 40 is
    // refused.
    if (controle.width() <= 0 || controle.height() <= 0 || !fenetre->rect().contains(dansFenetre))
        return "it lies outside its window";
    if (!fenetre->windowHandle() || !fenetre->windowHandle()->isExposed())
        return "its window is not on the screen";
    const QRect global(controle.mapToGlobal(QPoint(0, 0)), controle.size());
    if (!fenetre->screen() || !fenetre->screen()->geometry().contains(global))
        return "it lies outside the screen";
    // childAt gives the deepest child, so a part of the control itself, such as a list's viewport,
    // counts as the control. Null means the bare window, which is right only when the window is
    // the control.
    QWidget* dessus = fenetre->childAt(dansFenetre.center());
    if (dessus != &controle && !controle.isAncestorOf(dessus) && !(dessus == nullptr && fenetre == &controle))
        return "it is covered by " + Nom(dessus);
    // Catches another window of this program lying over the control's centre, which childAt cannot
    // see.
    if (QWidget* haut = QApplication::topLevelAt(global.center()); haut != fenetre)
        return "its window is covered by the window " + Nom(haut) + " \"" + Texte(haut ? haut->windowTitle() : "") + "\"";
    // A popup (a menu, a drop-down list) opened from the dialog shows over it.
    const bool popup = fenetre->windowType() == Qt::Popup;
    if (QWidget* modale = QApplication::activeModalWidget(); modale && !popup && modale != fenetre && !modale->isAncestorOf(&controle))
        return "the dialog \"" + Texte(modale->windowTitle()) + "\" is open over it";
    return {};
}

// Where a user clicks the control: its centre; a check box or a radio button on its box and
// text, which lie at its left when the layout gives it more room.
QPoint PointDeClic(QWidget& w)
{
    // A check box stretched to 400 whose hint is 120 wide is clicked at x = 60; its middle, x =
    // 200, would fall on the blank part that does not react.
    if (qobject_cast<QCheckBox*>(&w) || qobject_cast<QRadioButton*>(&w))
        return {std::min(w.width(), w.sizeHint().width()) / 2, w.height() / 2};
    return w.rect().center();
}

bool Parcours::Clique(const QString& legende, const QString& dans)
{
    return CliqueEn(legende, PointDeClic, dans);
}

bool Parcours::CliqueEn(const QString& legende, const std::function<QPoint(QWidget&)>& point, const QString& dans)
{
    const std::string nom = "\"" + Texte(legende) + "\"" + (dans.isEmpty() ? "" : " in \"" + Texte(dans) + "\"");
    // The search is handed over rather than its result, so a control the program rebuilds between
    // two tries is found anew.
    return CliqueSur(nom, [&] { return Trouve(legende, dans); }, point);
}

bool Parcours::CliqueSur(const std::string& nom, const std::function<QWidget*()>& trouve,
                         const std::function<QPoint(QWidget&)>& point, int bouton, bool pointLibre, int clics)
{
    // These outlive each try: what the last one left in them decides whether to click, where, and
    // what a failure says.
    std::string obstacle, cible;
    QPoint ecran;
    QPointer<QWidget> vise;
    QRect place, precedente;
    // A user waits for a window the program has just shown until the window manager has put it
    // on the screen.
    waitUntil([&] {
        bool montree = false;
        SurProgramme([&] {
            const QWidget* controle = trouve();
            montree = controle && controle->window()->windowHandle() && controle->window()->windowHandle()->isExposed();
        });
        // The result is not tested: a window that never shows is reported by the tries below, with
        // its reason.
        return montree || fini_;
    }, 10000);
    // A user aims once the control stays in place (a panel that unrolls moves what lies below it)
    // and nothing covers it: a box just answered leaves the screen only when the window manager
    // has taken its frame away.
    for (int essai = 0; essai < 30 && (essai < 2 || place != precedente || !obstacle.empty()); ++essai) {
        if (essai > 0)
            Patiente(100);
        // Two tries in a row must agree on the place. A control seen at y = 200, then 240, then
        // 240 is clicked after the third; after 30 tries without an obstacle it is clicked even if
        // it still moves, and the check on the press decides.
        precedente = place;
        // Stays as the reason when SurProgramme cannot run the look.
        obstacle = "the program has ended";
        SurProgramme([&] {
            QWidget* controle = trouve();
            if (!controle) {
                obstacle = "no control of the program's windows reads so";
                return;
            }
            obstacle = Obstacle(*controle);
            const QPoint local = point(*controle);
            if (obstacle.empty() && pointLibre)
                obstacle = ObstacleEn(*controle, local);
            ecran = controle->mapToGlobal(local);
            place = QRect(controle->mapToGlobal(QPoint(0, 0)), controle->size());
            vise = controle;
            cible = Nom(controle);
        });
    }
    if (!obstacle.empty()) {
        Echec("cannot click " + nom + ": " + obstacle);
        return false;
    }
    std::printf("click %s (%s) at %d,%d%s\n", nom.c_str(), cible.c_str(), ecran.x(), ecran.y(),
                clics > 1 ? (" (" + std::to_string(clics) + " times)").c_str() : "");
    // Read before the first press, since the release may be counted before the pointer's call
    // returns.
    const int avant = relachements_->n;
    // The clicks follow each other at once: the program takes two as a double click.
    for (int n = 0; n < clics; ++n)
        if (!utilisateur_->Clique(ecran.x(), ecran.y(), bouton)) {
            Echec("cannot click " + nom + ": the X server refused the pointer's events");
            return false;
        }
    // From 7, a double click waits for 9. The count rises before the release is delivered, so the
    // click's effect has to be awaited separately, with Attend.
    if (!waitUntil([&] { return relachements_->n >= avant + clics; }, 30000)) {
        Echec("clicked " + nom + " but the program never received the click");
        return false;
    }
    std::string ailleurs;
    // Read on the thread that writes it. A control destroyed by its own click leaves vise null and
    // passes.
    SurProgramme([&] {
        QWidget* sous = relachements_->sousAppui;
        if (vise && sous != vise && !vise->isAncestorOf(sous))
            ailleurs = Nom(sous);
    });
    if (!ailleurs.empty()) {
        Echec("clicked " + nom + " but the press landed on " + ailleurs + ": the control moved under the pointer");
        return false;
    }
    return true;
}

namespace {

// The slider of the same parent nearest to `voisin`.
QSlider* CurseurVoisin(QWidget& voisin)
{
    // Both geometries are in the parent's coordinates, so their centres compare directly. At equal
    // distance the first slider found is kept.
    QSlider* proche = nullptr;
    int distance = INT_MAX;
    for (QSlider* s : voisin.parentWidget()->findChildren<QSlider*>(Qt::FindDirectChildrenOnly)) {
        const int d = (s->geometry().center() - voisin.geometry().center()).manhattanLength();
        if (s->isVisible() && d < distance) {
            proche = s;
            distance = d;
        }
    }
    return proche;
}

// The centre of a horizontal slider's handle at `valeur`, in the slider's coordinates.
QPoint CentrePoignee(QSlider& s, int valeur)
{
    // The handle's left edge travels over the width less the handle. For 0 to 100, a width of 210
    // and a handle of 10, the value 50 gives 100, plus 5 for the centre: 105.
    const int longueur = s.style()->pixelMetric(QStyle::PM_SliderLength, nullptr, &s);
    const int x = QStyle::sliderPositionFromValue(s.minimum(), s.maximum(), valeur, s.width() - longueur);
    return {x + longueur / 2, s.height() / 2};
}

} // namespace

bool Parcours::GlisseDe(const std::string& nom, const std::function<QWidget*()>& trouve, QPoint depuis,
                        const std::function<QPoint()>& vers)
{
    std::string obstacle = "the program has ended";
    QPoint de, a;
    // Both ends are taken in one call, so they belong to the same layout. There is a single look:
    // the control must already be in place.
    SurProgramme([&] {
        QWidget* controle = trouve();
        if (!controle) {
            obstacle = "it does not show";
            return;
        }
        obstacle = Obstacle(*controle);
        de = controle->mapToGlobal(depuis);
        a = vers();
    });
    return Glisse(nom, obstacle, de, a);
}

bool Parcours::Glisse(const QString& voisin, int valeur)
{
    const std::string nom = "the slider beside \"" + Texte(voisin) + "\"";
    std::string obstacle = "the program has ended";
    QPoint depuis, vers;
    SurProgramme([&] {
        QWidget* libelle = Trouve(voisin);
        QSlider* curseur = libelle ? CurseurVoisin(*libelle) : nullptr;
        if (!curseur) {
            obstacle = "no visible slider there";
            return;
        }
        obstacle = Obstacle(*curseur);
        depuis = curseur->mapToGlobal(CentrePoignee(*curseur, curseur->value()));
        vers = curseur->mapToGlobal(CentrePoignee(*curseur, valeur));
    });
    return Glisse(nom, obstacle, depuis, vers);
}

bool Parcours::Glisse(const std::string& nom, const std::string& obstacle, QPoint depuis, QPoint vers)
{
    if (!obstacle.empty()) {
        Echec("cannot drag " + nom + ": " + obstacle);
        return false;
    }
    // A drag ends with one release, so any rise of the count is enough.
    const int avant = relachements_->n;
    if (!utilisateur_->Glisse(depuis.x(), depuis.y(), vers.x(), vers.y()) ||
        !waitUntil([&] { return relachements_->n > avant; }, 30000)) {
        Echec("dragged " + nom + " but the program never received it");
        return false;
    }
    return true;
}

bool Parcours::FermeFenetre(const QString& titre)
{
    // 0 stands for no such window, and stays so if the program has ended. Among several of that
    // title the last one listed is taken.
    WId fenetre = 0;
    SurProgramme([&] {
        for (QWidget* f : QApplication::topLevelWidgets())
            if (f->isVisible() && f->windowTitle() == titre)
                fenetre = f->winId();
    });
    if (fenetre == 0) {
        ADD_FAILURE() << "cannot close \"" << Texte(titre) << "\": no window of that title shows";
        return false;
    }
    // Success means the request was sent; the program may still ask or refuse, so the journey
    // waits for the closing itself.
    if (!utilisateur_->Ferme(static_cast<uint32_t>(fenetre))) {
        ADD_FAILURE() << "cannot close \"" << Texte(titre) << "\": the X server refused the request";
        return false;
    }
    return true;
}

void Parcours::Echec(const std::string& message)
{
    // Null outside a running test, which leaves the name empty. The failure number keeps several
    // images of one test apart.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const fs::path image = fs::path(testing::TempDir()) /
                           ("parcours-" + std::string(test ? test->name() : "") + "-" + std::to_string(++echecs_) + ".png");
    bool sauvee = false;
    // The screen is grabbed on the program's thread. If that cannot be done, the failure is still
    // recorded, without an image.
    SurProgramme([&] {
        if (QScreen* ecran = QGuiApplication::primaryScreen())
            sauvee = ecran->grabWindow(0).save(QString::fromStdString(image.string()));
    }, 10000);
    ADD_FAILURE() << message << (sauvee ? "\n(the screen then: " + image.string() + ")" : std::string());
}

// Sleeps on the calling thread: from the program's thread it would stop the event loop.
void Parcours::Patiente(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

} // namespace zr8::test
