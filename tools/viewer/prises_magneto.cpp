// The guide's pictures of the viewer in playback on the demo's recordings, each brought up as a
// user does: "Magnéto", hour 10, Play, the film marks, then the dialogs of the playback band.
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QThread>
#include <cstdio>
#include <utility>

#include "controls/qj_calendar.h"
#include "tests/support/verif_ecran/verif_capture.h"
#include "tools/viewer/prises_visu.h"
#include "viewer/export/d_creation_avi.h"
#include "viewer/search/d_recherche_magneto.h"
#include "viewer/search/onglets/image_analyse.h"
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

// "Mono caméra" with today clicked, then "Multi caméra" on today, its cameras unticked as it opens.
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
    ok = SauveFenetreVerifiee(*d, fichier.parent_path() / "calendrier-multi.png") && ok;
    d->reject();
    return ok;
}

// Clicks the first `n` rows of a list as the mouse does (a click ticks a row of a multiple choice).
void ClicLignes(QListWidget* liste, int n)
{
    for (int i = 0; liste && i < n && i < liste->count(); ++i)
        ClicSur(liste->viewport(), liste->visualItemRect(liste->item(i)).center());
}

// A click on the first hit, which shows its thumbnail where the tab has one.
void PremierResultat(QListWidget* resultats, const char* onglet)
{
    if (resultats && resultats->count() > 0)
        ClicSur(resultats->viewport(), resultats->visualItemRect(resultats->item(0)).center());
    else
        std::fprintf(stderr, "the demo's search found nothing on the tab %s\n", onglet);
    QApplication::processEvents();
}

TDRechercheMagneto* Recherche() { return Ouvert<TDRechercheMagneto>("DRechercheMagneto"); }

// The demo's recorded cameras CAM1 to CAM4.
constexpr int CamerasEnregistrees = 4;

// Each tab's search over the demo's day, as a user runs it: the tab's caption clicked, its
// cameras or points chosen, "Lancer la recherche", then the first hit clicked.
void Alarmes(TDRechercheMagneto& d)
{
    ClicLignes(d.PageGlobale->findChild<QListWidget*>("ListeCameraG"), CamerasEnregistrees);
    Clique(*d.PageGlobale, "BoutonOKG");
    PremierResultat(d.PageGlobale->findChild<QListWidget*>("ListeRes"), "Alarmes");
}

void Caisses(TDRechercheMagneto& d)
{
    ClicLignes(d.PageLeo->ListeCaisses, 1);
    Clique(*d.PageLeo, "BoutonOKL");
    PremierResultat(d.PageLeo->ListeResL, "Points de vente");
}

void Acces(TDRechercheMagneto& d)
{
    ClicLignes(d.PageAXC->ListeAXC, 1);
    Clique(*d.PageAXC, "BoutonOKA");
    PremierResultat(d.PageAXC->ListeResA, "Contrôles d'accès");
}

// CAM1 chosen (its reference picture shows), a zone dragged over the whole picture.
void Zones(TDRechercheMagneto& d)
{
    OngletZone& z = *d.PageZone;
    z.ListeCameraZone->setCurrentIndex(0);
    QApplication::processEvents();
    z.ImageZoneMouseDown({0, 0});
    z.ImageZoneMouseMove({z.ImageZone->width() - 1, z.ImageZone->height() - 1});
    z.ImageZoneMouseUp({z.ImageZone->width() - 1, z.ImageZone->height() - 1});
    if (z.RectangleZone->isHidden()) {
        std::fprintf(stderr, "no zone drawn on the tab Zones\n");
        return;
    }
    Clique(z, "BoutonOKZone");
    PremierResultat(z.ListeResZone, "Zones");
}

void Comptage(TDRechercheMagneto& d)
{
    d.PageComptage->ListeCameraComptage->setCurrentIndex(0);
    Clique(*d.PageComptage, "BoutonOKComptage");
    if (d.PageComptage->ListeComptage->count() == 0)
        std::fprintf(stderr, "the demo's search found nothing on the tab Comptage\n");
}

void Plaques(TDRechercheMagneto& d)
{
    ClicLignes(d.PagePlaque->ListeCameraPlaque, CamerasEnregistrees);
    Clique(*d.PagePlaque, "BoutonOKPlaque");
    PremierResultat(d.PagePlaque->ListePlaque, "Plaques");
}

void Activite(TDRechercheMagneto& d)
{
    d.PageActivite->ListeCameraActivite->setCurrentIndex(0);
    Clique(*d.PageActivite, "BoutonOKActivite");
}

void Visages(TDRechercheMagneto& d)
{
    ClicLignes(d.PageRecoFace->ListeCameraRecoFace, CamerasEnregistrees);
    Clique(*d.PageRecoFace, "BoutonOKRecoFace");
    PremierResultat(d.PageRecoFace->ListeRecoFace, "Visages");
}

// "Mouvements": CAM1 from 10:00, the zone dragged over the lower half of its picture (under the
// recordings' clock), "Lancer la recherche"; the picture once playback has analysed the block's
// first moves, then the analysis stopped.
void Mouvements(TDRechercheMagneto& d)
{
    OngletDetection& m = *d.PageDetection;
    m.HeureDebD->setText("10");
    m.MinuteDebD->setText("0");
    m.HeureFinD->setText("10");
    m.MinuteFinD->setText("59");
    m.ListeCameraD->setCurrentIndex(0);
    // The zone is dragged on the camera's start picture, once shown (at most 10 s).
    for (int i = 0; i < 200 && m.ImageD->TailleImage().isEmpty(); ++i) {
        QThread::msleep(50);
        QApplication::processEvents();
    }
    const QSize image = m.ImageD->size();
    m.ImageDMouseDown({0, image.height() / 2});
    m.ImageDMouseMove({image.width() - 1, image.height() - 1});
    m.ImageDMouseUp({image.width() - 1, image.height() - 1});
    Clique(m, "BoutonOKD");
}

// The analysis stopped, the dialog closed.
void FinRecherche(TLecteurPrincipale&)
{
    if (TDRechercheMagneto* d = Recherche()) {
        Clique(*d->PageDetection, "BoutonOKD");
        d->reject();
    }
}

// A step of the search tour: the tab brought up, its search run by `cherche`, the dialog's
// picture after the wait.
PriseFenetre Onglet(const char* fichier, const char* page, void (*cherche)(TDRechercheMagneto&), int attenteMs = 2000)
{
    return {fichier,
            [page, cherche](auto&) {
                TDRechercheMagneto* d = Recherche();
                if (!d || !d->Page(page)) {
                    std::fprintf(stderr, "the search dialog shows no tab %s\n", page);
                    return;
                }
                d->Onglet->setCurrentWidget(d->Page(page));
                QApplication::processEvents();
                cherche(*d);
            },
            attenteMs,
            [](TLecteurPrincipale&, const fs::path& f) {
                TDRechercheMagneto* d = Recherche();
                return d && SauveFenetreVerifiee(*d, f);
            }};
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
        // The search dialog, each tab after a search over the demo's day, in the dialog's order.
        {nullptr, [](auto& f) { Clique(f, "BoutonRecherche"); }, 3000, {}},
        Onglet("recherche-evenements.png", "PageGlobale", Alarmes),
        Onglet("recherche-caisses.png", "PageLeo", Caisses),
        Onglet("recherche-acces.png", "PageAXC", Acces),
        Onglet("recherche-zone.png", "PageZone", Zones),
        Onglet("recherche-comptage.png", "PageComptage", Comptage),
        Onglet("recherche-plaques.png", "PagePlaque", Plaques),
        Onglet("activite.png", "PageActivite", Activite),
        Onglet("recherche-visages.png", "PageRecoFace", Visages),
        // Last: the analysis plays CAM1 in the first pane, at "x 1" again.
        {nullptr, [](auto& f) { Vitesse(f, 5); }, 500, {}},
        Onglet("analyse-mouvements.png", "PageDetection", Mouvements, 25000),
        {nullptr, FinRecherche, 2000, {}},
    };
}
