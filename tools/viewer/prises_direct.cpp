// The guide's pictures of the live viewer on the demo, each brought up as a user does.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QScreen>

#include "controls/qj_panel.h"
#include "tools/viewer/pilote_visu.h"
#include "tools/viewer/prises_visu.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/voies/popup_voies.h"
#include "viewer/shell/voies/souris_voies.h"

namespace fs = std::filesystem;

namespace {

void Souris(QWidget* cible, QEvent::Type type, Qt::MouseButton bouton)
{
    if (!cible)
        return;
    const QPoint point(cible->width() / 3, cible->height() / 3);
    QMouseEvent e(type, point, cible->mapToGlobal(point), bouton, type == QEvent::MouseButtonRelease ? Qt::NoButton : bouton,
                  Qt::NoModifier);
    QApplication::sendEvent(cible, &e);
}

QWidget* Voie1(TLecteurPrincipale& f) { return f.ZoneVoies->findChild<QWidget*>("Image1"); }

// The whole window at the screen's size, as the other pictures of the guide show it.
bool PrendFenetre(TLecteurPrincipale& f, const fs::path& fichier)
{
    f.setGeometry(f.screen()->geometry());
    QApplication::processEvents();
    return SauveAvecSurcouches(f, fichier);
}

// A right click on pane 1: its press selects the pane, the context menu opens where it stands.
void MenuVoie(TLecteurPrincipale& f)
{
    QWidget* voie = Voie1(f);
    if (!voie)
        return;
    Souris(voie, QEvent::MouseButtonPress, Qt::RightButton);
    Souris(voie, QEvent::MouseButtonRelease, Qt::RightButton);
    const QPoint point(voie->width() / 3, voie->height() / 3);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, point, voie->mapToGlobal(point));
    QApplication::sendEvent(voie, &menu);
}

bool PrendMenu(TLecteurPrincipale& f, const fs::path& fichier)
{
    const bool ok = f.Souris->PopupMenu2->isVisible() && PrendFenetre(f, fichier);
    f.Souris->PopupMenu2->hide();
    return ok;
}

void DoubleClicVoie1(TLecteurPrincipale& f) { Souris(Voie1(f), QEvent::MouseButtonDblClick, Qt::LeftButton); }


void Menu(TLecteurPrincipale& f, const char* action)
{
    if (auto* a = f.findChild<QAction*>(action))
        a->trigger();
}

QAbstractButton* ToutSon(TLecteurPrincipale& f) { return f.findChild<QAbstractButton*>("BoutonToutSon"); }

void Son(TLecteurPrincipale& f)
{
    f.PanelAudio->SetRollMode(rmUnroll);
    if (QAbstractButton* b = ToutSon(f))
        b->click();
}

bool PrendSon(TLecteurPrincipale& f, const fs::path& fichier)
{
    const bool ok = ToutSon(f) && ToutSon(f)->isChecked() && PrendFenetre(f, fichier);
    if (QAbstractButton* b = ToutSon(f))
        b->click();
    f.PanelAudio->SetRollMode(rmRoll);
    return ok;
}

// A click on the "P" label of CAM5's title bar, the demo's PTZ camera.
void Ptz(TLecteurPrincipale& f)
{
    QWidget* p = f.ZoneVoies->findChild<QWidget*>("P5");
    Souris(p, QEvent::MouseButtonPress, Qt::LeftButton);
    Souris(p, QEvent::MouseButtonRelease, Qt::LeftButton);
}

// A left click on pane 1: the camera or plan picked in the tree goes there.
void ClicVoie1(TLecteurPrincipale& f)
{
    Souris(Voie1(f), QEvent::MouseButtonPress, Qt::LeftButton);
    Souris(Voie1(f), QEvent::MouseButtonRelease, Qt::LeftButton);
}

// A frame dragged on pane 1's picture from a quarter to three quarters of it.
void CadreVoie1(TLecteurPrincipale& f)
{
    QWidget* voie = Voie1(f);
    if (!voie)
        return;
    const QPoint debut(voie->width() / 4, voie->height() / 4), fin(voie->width() * 3 / 4, voie->height() * 3 / 4);
    const auto souris = [voie](QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::MouseButtons boutons) {
        QMouseEvent e(type, p, voie->mapToGlobal(p), bouton, boutons, Qt::NoModifier);
        QApplication::sendEvent(voie, &e);
    };
    souris(QEvent::MouseButtonPress, debut, Qt::LeftButton, Qt::LeftButton);
    souris(QEvent::MouseMove, fin, Qt::NoButton, Qt::LeftButton);
    souris(QEvent::MouseButtonRelease, fin, Qt::LeftButton, Qt::NoButton);
}

// The frame over the window, then closed by its "X".
bool PrendCadre(TLecteurPrincipale& f, const fs::path& fichier)
{
    QWidget* cadre = Ouverte("DRectangle");
    const bool ok = cadre && PrendFenetre(f, fichier);
    if (auto* fermer = cadre ? cadre->findChild<QAbstractButton*>("BoutonFermer") : nullptr)
        fermer->click();
    return ok;
}

bool PrendEtats(TLecteurPrincipale& f, const fs::path& fichier)
{
    const bool ok = SauveAvecSurcouches(*f.GroupeAlarmes, fichier);
    Clique(f, "BoutonAlarme");
    return ok;
}

} // namespace

std::vector<PriseFenetre> PrisesDirect()
{
    return {
        {"choix_ecran.png", [](auto& f) { Clique(f, "BoutonChoixEcran"); }, 1500, PrendDialogue("DChoixFichier")},
        {"liste_etats.png", [](auto& f) { Clique(f, "BoutonAffichage"); }, 3000, PrendEtats},
        {"menu_voie.png", MenuVoie, 1500, PrendMenu},
        // The pane alone asks its camera's stream anew: a few seconds until it shows.
        {"vue_agrandie.png", DoubleClicVoie1, 10000, PrendFenetre},
        {nullptr, DoubleClicVoie1, 3000, {}},
        {"maintenance.png", [](auto& f) { Menu(f, "Maintenance1"); }, 2000, PrendDialogue("DMaintenanceVisu")},
        {"son_titres.png", Son, 2000, PrendSon},
        {"ptz.png", Ptz, 2000, PrendDialogue("CmdPtz")},
        {"zone-cadre.png", CadreVoie1, 1500, PrendCadre},
        // The tree takes a pick after a short wait; PLAN 1 into pane 1, then CAM1 back.
        {nullptr, [](auto& f) { ChoisitDansArbre(f, 2, 0); }, 2000, {}},
        {"plan_voie.png", ClicVoie1, 3000, PrendFenetre},
        {nullptr, [](auto& f) { ChoisitDansArbre(f, 1, 0); }, 2000, {}},
        {nullptr, ClicVoie1, 3000, {}},
    };
}

std::vector<PriseFenetre> PrisesPosteEnregistreur()
{
    return {
        {"parler.png", MenuVoie, 1500, PrendMenu},
        {nullptr, [](auto& f) { Clique(f, "BoutonMagneto"); }, 6000, {}},
        {nullptr, [](auto& f) { Clique(f, "BoutonComparer"); }, 3000, {}},
        // The comparison opens maximised: without its window-manager frame, at the screen's size
        // as the other whole-window pictures.
        {"comparaison.png", [](auto&) { if (QWidget* d = Ouverte("TDComparer")) d->showFullScreen(); }, 2000,
         PrendDialogue("TDComparer")},
    };
}

std::vector<PriseFenetre> PrisesAlarmes()
{
    // The stand-in sends the demo's alarms ZR8_DEMO_ALARMS (20) seconds after its start, a few
    // seconds before the viewer is ready: the plan, then CAM1's motion for 20 s, which the alarm
    // list shows until 5 s after it ends. The picture falls inside that stretch.
    return {{"plan_alarme.png", {}, 22000, PrendFenetre}};
}
