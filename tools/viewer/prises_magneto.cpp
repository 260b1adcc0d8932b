// The guide's pictures of the viewer in playback on the demo's recordings, each brought up as a
// user does: "Magnéto", hour 10, Play, the film marks, then the dialogs of the playback band.
#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <cstdio>
#include <utility>

#include "controls/qj_calendar.h"
#include "tests/support/verif_ecran/verif_capture.h"
#include "tools/viewer/prises_visu.h"
#include "viewer/export/d_creation_avi.h"
#include "viewer/search/d_recherche_magneto.h"
#include "viewer/search/onglets/onglet_acces.h"
#include "viewer/search/onglets/onglet_activite.h"
#include "viewer/search/onglets/onglet_caisses.h"
#include "viewer/search/onglets/onglet_comptage.h"
#include "viewer/search/onglets/onglet_detection.h"
#include "viewer/search/onglets/onglet_evenements.h"
#include "viewer/search/onglets/onglet_plaque.h"
#include "viewer/search/onglets/onglet_reco_face.h"
#include "viewer/search/onglets/onglet_zone.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/lecture/calendrier_magneto.h"

namespace fs = std::filesystem;
using zr8::test::SauveFenetreVerifiee;

namespace {

template <class Dialogue>
Dialogue* Ouvert(const char* nom)
{
    return dynamic_cast<Dialogue*>(Ouverte(nom));
}

void ClicSur(QWidget* cible, QPoint point)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, point, cible->mapToGlobal(point), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cible, &e);
    }
}

// A click on a control of the panes' title bars (as "Photo1", pane 1's photo icon).
void ClicTitre(TLecteurPrincipale& f, const char* nom)
{
    if (QWidget* controle = f.ZoneVoies->findChild<QWidget*>(nom))
        ClicSur(controle, {4, 4});
    else
        std::fprintf(stderr, "no %s in the title bars\n", nom);
}

void Vitesse(TLecteurPrincipale& f, int position)
{
    if (auto* jauge = f.findChild<QSlider*>("JaugeVitesse"))
        jauge->setValue(position);
}

bool PrendBarre(TLecteurPrincipale& f, const fs::path& fichier) { return SauveFenetreVerifiee(*f.GroupeCmdMagneto, fichier); }

// The film dialog as it opens on the marked stretch, then with "AVI" chosen.
bool PrendFilm(TLecteurPrincipale&, const fs::path& fichier)
{
    auto* d = Ouvert<TDCreationAvi>("DCreationAvi");
    if (!d)
        return false;
    bool ok = SauveFenetreVerifiee(*d, fichier);
    d->FlagAVI->click();
    ok = SauveFenetreVerifiee(*d, fichier.parent_path() / "export-avi.png") && ok;
    d->reject();
    return ok;
}

// "Mono caméra" with today clicked, then "Multi caméra" on today with every camera ticked.
bool PrendCalendrier(TLecteurPrincipale&, const fs::path& fichier)
{
    auto* d = Ouvert<TCalendrierMagneto>("CalendrierMagneto");
    if (!d)
        return false;
    const QDate aujourdhui = QDate::currentDate();
    d->Cal1->SetDay(aujourdhui.day());
    d->CalClick(d->Cal1);
    bool ok = SauveFenetreVerifiee(*d, fichier);
    d->Onglet->setCurrentWidget(d->PageMulti);
    d->DateChoisie->setSelectedDate(aujourdhui);
    d->DateChoisieClick();
    Clique(*d, "BoutonTout");
    ok = SauveFenetreVerifiee(*d, fichier.parent_path() / "calendrier-multi.png") && ok;
    d->reject();
    return ok;
}

// "Alarmes": the demo's recorded cameras CAM1 to CAM4 clicked in the list, "Lancer la recherche",
// then the first hit clicked, which shows its thumbnail.
void LanceAlarmes(TDRechercheMagneto& d)
{
    auto* cameras = d.PageGlobale->findChild<QListWidget*>("ListeCameraG");
    for (int i = 0; cameras && i < 4 && i < cameras->count(); ++i)
        ClicSur(cameras->viewport(), cameras->visualItemRect(cameras->item(i)).center());
    Clique(*d.PageGlobale, "BoutonOKG");
    auto* resultats = d.PageGlobale->findChild<QListWidget*>("ListeRes");
    if (resultats && resultats->count() > 0)
        ClicSur(resultats->viewport(), resultats->visualItemRect(resultats->item(0)).center());
    else
        std::fprintf(stderr, "the demo's event search found nothing\n");
    QApplication::processEvents();
}

// Each tab the demo's search dialog shows, as a click on its caption brings it up; "Alarmes"
// after a search.
bool PrendRecherche(TLecteurPrincipale&, const fs::path& fichier)
{
    auto* d = Ouvert<TDRechercheMagneto>("DRechercheMagneto");
    if (!d)
        return false;
    const std::pair<QWidget*, const char*> onglets[] = {
        {d->PageGlobale, "recherche-evenements.png"}, {d->PageDetection, "analyse-mouvements.png"},
        {d->PageZone, "recherche-zone.png"}, {d->PageActivite, "activite.png"},
        {d->PageComptage, "recherche-comptage.png"}, {d->PageLeo, "recherche-caisses.png"},
        {d->PageAXC, "recherche-acces.png"}, {d->PagePlaque, "recherche-plaques.png"},
        {d->PageRecoFace, "recherche-visages.png"}};
    LanceAlarmes(*d);
    bool ok = true;
    for (const auto& [page, nom] : onglets) {
        if (d->Onglet->indexOf(page) < 0) {
            std::fprintf(stderr, "the search dialog shows no tab for %s\n", nom);
            ok = false;
            continue;
        }
        d->Onglet->setCurrentWidget(page);
        QApplication::processEvents();
        ok = SauveFenetreVerifiee(*d, fichier.parent_path() / nom) && ok;
    }
    d->reject();
    return ok;
}

} // namespace

std::vector<PriseFenetre> PrisesMagneto()
{
    return {
        {nullptr, [](auto& f) { Clique(f, "BoutonMagneto"); }, 6000, {}},
        {nullptr, [](auto& f) { Clique(f, "H10"); Clique(f, "BoutonPlay"); }, 5000, {}},
        {"photo.png", [](auto& f) { ClicTitre(f, "Photo1"); }, 2000, PrendDialogue("PhotoMagneto")},
        // The film's stretch marked at "x 16": a minute and a half.
        {nullptr, [](auto& f) { Vitesse(f, 20); Clique(f, "BoutonDebAvi"); }, 6000, {}},
        {nullptr, [](auto& f) { Clique(f, "BoutonFinAvi"); Clique(f, "BoutonStop"); }, 2000, {}},
        {"barre_heures.png", {}, 500, PrendBarre},
        {"export-film.png", [](auto& f) { Clique(f, "BoutonAvi"); }, 2000, PrendFilm},
        {"calendrier-mono.png", [](auto& f) { Clique(f, "BoutonCalendrier"); }, 3000, PrendCalendrier},
        {"recherche-evenements.png", [](auto& f) { Clique(f, "BoutonRecherche"); }, 3000, PrendRecherche},
    };
}
