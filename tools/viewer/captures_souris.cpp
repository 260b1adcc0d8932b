/*
 * Takes one picture of a single enlarged pane and one of marks drawn over a pane. Each capture
 * fills four panes first, drives the window through its own mouse and view objects, then undoes
 * what it set up. Live mode is on for the first, off while the marks are drawn, and on again at
 * the end.
 */
#include "captures_souris.h"

#include "dessins_captures.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <cstdio>
#include <memory>
#include <vector>

#include "viewer/shell/voies/souris_voies.h"
#include "viewer/shell/voies/vue_voies.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/annexes/repere.h"

namespace fs = std::filesystem;

namespace {

bool Enregistre(const QPixmap& image, const fs::path& fichier)
{
    return image.save(QString::fromStdString(fichier.string()));
}

// Pane 3 alone over the mosaic area, as a double-click shows it.
bool CaptureVueAgrandie(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    Lecteur().ModeLive = 1;
    const bool images = QuatreVoies();
    // Panes count from 0 here, so 2 is the third one.
    fenetre.Vue->BasculeVueUnique(2);
    QApplication::processEvents();
    const bool ok = Enregistre(fenetre.ZoneVoies->grab(), dossier / "vue_agrandie.png") && images;
    // Called after the grab, so its effect on the view is not in the picture.
    fenetre.Vue->TimerResizeTimer();
    return ok;
}

// Three chained black marks over pane 1 in playback, drawn where the mark windows stand.
bool CaptureReperes(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    // Leaves before anything is changed, so there is nothing to restore.
    if (!QuatreVoies())
        return false;
    Lecteur().ModeLive = 0;
    std::vector<std::unique_ptr<TDRepere>> reperes;
    for (int n = 1; n <= 10; ++n)
        reperes.push_back(std::make_unique<TDRepere>(n));
    // The callback refers to the local vector and hands out plain pointers; the marks stay owned
    // by the vector.
    fenetre.Souris->Options.Reperes = [&reperes] {
        std::vector<TDRepere*> r;
        for (auto& p : reperes)
            r.push_back(p.get());
        return r;
    };
    fenetre.FlagDessinerReperageNoir->click();
    // Sets the last point by hand, so the first mark has a known place to start from.
    fenetre.EtatSouris.RepereDernierPoint = {40, 50};
    for (QPoint p : {QPoint(140, 130), QPoint(230, 40), QPoint(300, 150)})
        fenetre.Souris->PoseRepere(p.x(), p.y());
    QApplication::processEvents();
    // The grab covers the pane area alone. The marks are separate windows, so they are painted in
    // afterwards.
    QPixmap ecran = fenetre.ZoneVoies->grab();
    QPainter peintre(&ecran);
    // Ten marks exist but three points are placed; those that are not shown are passed over.
    for (const auto& r : reperes)
        if (r->isVisible())
            peintre.drawImage(fenetre.ZoneVoies->mapFromGlobal(r->pos()), TraitRepere(*r));
    peintre.end();
    fenetre.FlagDessinerReperageNoir->click();
    // Must be cleared before the vector goes away, or the callback would refer to destroyed marks.
    fenetre.Souris->Options.Reperes = nullptr;
    Lecteur().ModeLive = 1;
    return Enregistre(ecran, dossier / "reperes.png");
}

} // namespace

bool CapturesSouris(TLecteurPrincipale& fenetre, const fs::path& dossier)
{
    Droits().AccesLibre = 1;
    const bool agrandie = CaptureVueAgrandie(fenetre, dossier);
    const bool reperes = CaptureReperes(fenetre, dossier);
    std::printf("%s vue_agrandie.png and reperes.png\n", agrandie && reperes ? "wrote" : "could not write");
    return agrandie && reperes;
}
