/*
 * Assembles the event search dialog from nine tab pages and connects them to each other and to the
 * dialog. The constructor creates the pages, adds them in the order of the Pages table, sets their
 * callbacks and only then calls FormCreate, which works on the finished widget tree. Camera lists
 * are filled from one shared table, CamerasDialogue(), so the pages that list cameras show the
 * same labels. The searches themselves belong to the pages.
 */
#include "viewer/search/d_recherche_magneto.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

#include "controls/qjv_bouton.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/export_recherche.h"
#include "viewer/search/onglets/onglet_comptage.h"
#include "viewer/search/onglets/onglet_detection.h"
#include "viewer/search/onglets/onglet_evenements.h"
#include "viewer/search/onglets/onglet_activite.h"
#include "viewer/search/onglets/onglet_zone.h"
#include "viewer/search/onglets/onglet_caisses.h"
#include "viewer/search/onglets/onglet_acces.h"
#include "viewer/search/onglets/onglet_plaque.h"
#include "viewer/search/onglets/onglet_reco_face.h"
#include "viewer/search/onglets/image_analyse.h"
#include "viewer/panes/habillage_lecteur.h"

namespace {

// The tab pages in order, with their built-in captions.
struct PageRecherche {
    const char* nom;
    const char* legende;
};
// The order here is the order of the tabs. A name added here also needs a branch in the
// constructor's chain, whose last else takes everything unmatched as PageRecoFace.
constexpr PageRecherche Pages[] = {
    {"PageGlobale", "Evénements détectés "}, {"PageDetection", "Analyse de mouvements"},
    {"PageLeo", "Points de vente"},           {"PageAXC", "Contrôles d'accès"},
    {"PageZone", "Recherche par zone"},       {"PageComptage", "Comptage de personnes"},
    {"PagePlaque", "Recherche de plaque"},    {"PageActivite", "Activité"},
    {"PageRecoFace", "Recherche de personne"},
};

} // namespace

TDRechercheMagneto::TDRechercheMagneto(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName("DRechercheMagneto");
    setWindowTitle(QString::fromUtf8("Recherche d'événements"));
    resize(990, 607);
    Defilement = new QScrollArea(this);
    Defilement->setObjectName("Defilement");
    Defilement->setWidgetResizable(true);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    Onglet = new QTabWidget;
    Onglet->setObjectName("Onglet");
    Onglet->setDocumentMode(true);
    // The scroll area resizes its content, and this minimum is what makes scroll bars appear,
    // instead of squeezed pages, when the view is smaller.
    Onglet->setMinimumSize(980, 597);
    Defilement->setWidget(Onglet);
    Defilement->setGeometry(0, 0, 990, 607);
    PageGlobale = new OngletEvenements;
    PageComptage = new OngletComptage;
    PageDetection = new OngletDetection;
    PageZone = new OngletZone;
    PageActivite = new OngletActivite;
    PageLeo = new OngletCaisses;
    PageAXC = new OngletAcces;
    PagePlaque = new OngletPlaque;
    PageRecoFace = new OngletRecoFace;
    for (const PageRecherche& p : Pages) {
        QWidget* page = nullptr;
        if (std::string_view(p.nom) == "PageGlobale")
            page = PageGlobale;
        else if (std::string_view(p.nom) == "PageComptage")
            page = PageComptage;
        else if (std::string_view(p.nom) == "PageDetection")
            page = PageDetection;
        else if (std::string_view(p.nom) == "PageZone")
            page = PageZone;
        else if (std::string_view(p.nom) == "PageActivite")
            page = PageActivite;
        else if (std::string_view(p.nom) == "PageLeo")
            page = PageLeo;
        else if (std::string_view(p.nom) == "PageAXC")
            page = PageAXC;
        else if (std::string_view(p.nom) == "PagePlaque")
            page = PagePlaque;
        else
            page = PageRecoFace;
        // Adding the page also puts it under the tab widget, which then owns it and lets findChild
        // and findChildren reach it.
        Onglet->addTab(page, QString::fromUtf8(p.legende));
    }
    // Seven pages can hide the dialog through this callback; the counting and activity pages are
    // not given one.
    PageGlobale->CacheDialogue = [this] { hide(); };
    PageDetection->CacheDialogue = [this] { hide(); };
    PageZone->CacheDialogue = [this] { hide(); };
    PageLeo->CacheDialogue = [this] { hide(); };
    PageAXC->CacheDialogue = [this] { hide(); };
    PagePlaque->CacheDialogue = [this] { hide(); };
    PageRecoFace->CacheDialogue = [this] { hide(); };
    // The film buttons of the tabs.
    PageGlobale->ExporteFilm = [this] { QJBouton1Click(*this); };
    PageDetection->ExporteFilm = [this] { QJBouton2Click(*this); };
    PageZone->ExporteFilm = [this] { BoutonExportZoneClick(*this); };
    // The activity picture draws the zone tab's zone.
    PageActivite->ImageActivite->OnMouseDown = [this](QPoint p) { PageZone->ImageZoneMouseDown(p); };
    // Press, move and release must all go to the same page, because the zone being drawn is held
    // there and not by the activity page.
    PageActivite->ImageActivite->OnMouseMove = [this](QPoint p) { PageZone->ImageZoneMouseMove(p); };
    PageActivite->ImageActivite->OnMouseUp = [this](QPoint p) { PageZone->ImageZoneMouseUp(p); };
    // Must stay last: it styles the buttons found in the tree and fills lists of pages created
    // above.
    FormCreate();
}

QWidget* TDRechercheMagneto::Page(const char* nom) const
{
    // Searches by object name at any depth. The names in Pages are not set on the pages here, so a
    // page is found only if it carries that object name itself.
    return Onglet->findChild<QWidget*>(nom);
}

void TDRechercheMagneto::PasResultat(int sens)
{
    // On a tab that is not an OngletResultats the step does nothing. The leading :: below selects
    // the free function, which this method's own name would otherwise hide.
    if (auto* onglet = dynamic_cast<OngletResultats*>(Onglet->currentWidget()))
        ::PasResultat(*onglet, sens);
}

void TDRechercheMagneto::MontrePage(const char* nom, bool visible)
{
    // An unknown name is ignored. Hiding only removes the tab from view: the page keeps its index
    // and its contents.
    if (QWidget* page = Page(nom))
        Onglet->setTabVisible(Onglet->indexOf(page), visible);
}

void TDRechercheMagneto::FormCreate()
{
    move(0, 0);
    PoseTextesRecherche(*this);
    AppliqueCouleursLook(*this);
    // The chosen tab is drawn light: its caption stays dark whatever the look's font colour.
    Onglet->tabBar()->setStyleSheet("QTabBar::tab:selected { color: black; }");
    // Reaches the buttons of every page, as all the pages are already descendants of the dialog.
    for (TQJBouton* b : findChildren<TQJBouton*>())
        AppliqueApparenceBouton(b);
    ChargeCamerasRecherche();
    PageLeo->ChargeOperationsCaisse();
    PageLeo->ChargeVendeursCaisse();
    PageLeo->ChargeListeCaisses();
    PageAXC->ChargeListeAXC();
    Onglet->setCurrentWidget(PageGlobale);
}

void TDRechercheMagneto::ChargeCamerasRecherche()
{
    // The shared table is replaced first, then the lists are filled from it, so labels and table
    // agree. The leading :: calls the free function of the same name instead of this method again.
    CamerasDialogue() = ::ChargeCamerasRecherche(SitesRechercheVisualisateur());
    const auto& libelles = CamerasDialogue().Libelles;
    // Seven pages take the camera labels; the points-of-sale and access pages load their own lists
    // in FormCreate.
    PageGlobale->RemplitCameras(libelles);
    PageComptage->RemplitCameras(libelles);
    PageDetection->RemplitCameras(libelles);
    PageZone->RemplitCameras(libelles);
    PageActivite->RemplitCameras(libelles);
    PagePlaque->RemplitCameras(libelles);
    PageRecoFace->RemplitCameras(libelles);
}

void TDRechercheMagneto::closeEvent(QCloseEvent* e)
{
    // The close is refused and turned into a hide, which leaves the pages as they are.
    e->ignore();
    hide();
}
