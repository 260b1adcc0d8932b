/*
 * Runs the viewer inside the calling process and steers it from a timer whose ticks arrive through
 * the viewer's own event loop. EssaiVisu builds its sequence of steps on PiloteVisu, which arms
 * the timer through SurFenetrePrete and then enters WinMain until the viewer ends. The remaining
 * functions find windows, pick in the tree, take pictures or close the window, and work on live
 * widgets of that same process.
 */
#include "tools/viewer/pilote_visu.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <cstdio>

#include "platform/qt/arguments_qt.h"
#include "viewer/entree_visu.h"
#include "viewer/base/droits_visu.h"
#include "viewer/panes/liens_arbre.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"

QWidget* FenetreVisible(const char* nom)
{
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->objectName() == nom && fenetre->isVisible())
            return fenetre;
    return nullptr;
}

void ChoisitDansArbre(QWidget& fenetre, int branche, int enfant)
{
    // A missing tree, branch or child gives null down this chain, and the function then leaves
    // position and selection untouched.
    auto* arbre = fenetre.findChild<QTreeWidget*>("Tree");
    QTreeWidgetItem* racine = arbre ? arbre->topLevelItem(branche) : nullptr;
    QTreeWidgetItem* noeud = racine ? racine->child(enfant) : nullptr;
    if (!noeud)
        return;
    const QPoint souris = arbre->viewport()->mapTo(&fenetre, arbre->visualItemRect(noeud).center());
    // Set before setCurrentItem, so that code reacting to the selection finds the new position: a
    // node centred at (80, 200) in the window gives (120, 170).
    Arbre().SourisArbreX = souris.x() + 40;
    Arbre().SourisArbreY = souris.y() - 30;
    arbre->setCurrentItem(noeud);
}

void FermeVisu(QWidget* fenetre)
{
    // close() handles the close event before it returns, so the flag must already be set.
    Lecteur().FermetureSansQuestion = 1;
    fenetre->close();
}

void SauveCapture(const QPixmap& image, const QString& sortie)
{
    if (!image.save(sortie))
        std::fprintf(stderr, "The picture could not be written to %s\n", qPrintable(sortie));
}

bool SauveAvecSurcouches(QWidget& fenetre, const std::filesystem::path& fichier)
{
    QPixmap image = fenetre.grab();
    QPainter peintre(&image);
    for (QWidget* autre : QApplication::topLevelWidgets()) {
        if (autre != &fenetre && autre->isVisible())
            peintre.drawPixmap(autre->mapToGlobal(QPoint()) - fenetre.mapToGlobal(QPoint()), autre->grab());
    }
    // The painter must let go of the pixmap before it is saved.
    peintre.end();
    const bool ok = image.save(QString::fromStdString(fichier.string()));
    std::printf("%s %s\n", ok ? "wrote" : "could not write", fichier.filename().c_str());
    return ok;
}

void SauveEcran(const QString& sortie) { SauveCapture(QGuiApplication::primaryScreen()->grabWindow(0), sortie); }

void SurFenetrePrete(QTimer& minuterie, int intervalleMs, std::function<void(QWidget* fenetre)> pas)
{
    QObject::connect(&minuterie, &QTimer::timeout, [pas = std::move(pas)] {
        QWidget* fenetre = FenetreVisible();
        // Ticks that come too early are dropped, and the timer simply tries again.
        if (!fenetre || !Droits().InitTerminee)
            return;
        AnnoncePorts();
        pas(fenetre);
    });
    minuterie.start(intervalleMs);
}

void AnnonceRacine()
{
    std::printf("root: %s\n", qgetenv("ZR8_ROOT").constData());
    std::fflush(stdout);
}

void AnnoncePorts()
{
    static bool annonces = false;
    if (annonces)
        return;
    annonces = true;
    std::fprintf(stderr, "port recorder: %d\nport reload: %d\n", Visu().PortServeur, Visu().PortConfiguration);
}

int PiloteVisu(QTimer& pilote, const std::function<void(QWidget* fenetre)>& pas)
{
    AnnonceRacine();
    // Armed before WinMain, which returns only once the viewer has ended.
    SurFenetrePrete(pilote, 500, pas);
    return WinMain(zr8::argumentsProgramme());
}

int EssaiVisu(int derniere, const QString& sortie, const std::function<bool(int etape, QWidget* fenetre)>& pas)
{
    QTimer pilote;
    int etape = 0;
    return PiloteVisu(pilote, [&](QWidget* fenetre) {
        // Replaces the 500 ms pace used while waiting for the window.
        pilote.setInterval(1500);
        if (etape == 0) {
            fenetre->setGeometry(fenetre->screen()->geometry());
        } else if (etape <= derniere) {
            // Returning here skips the increment, so the same step runs again.
            if (!pas(etape, fenetre))
                return;
        } else if (etape == derniere + 1) {
            SauveEcran(sortie);
        } else {
            // With derniere = 6, tick 0 sizes the window, 1 to 6 run the steps, 7 saves and 8
            // lands here; stopping first prevents another tick during the close.
            pilote.stop();
            FermeVisu(fenetre);
        }
        ++etape;
    });
}
