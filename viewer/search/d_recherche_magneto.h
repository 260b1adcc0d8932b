#pragma once
// The event search dialog "Recherche d'événements": nine tabs in a scroll box, each searching
// the recordings for one kind of event. Created hidden once at start; closing only hides it, so
// results and ticks stay until the tab's next search.
#include <QDialog>

class QScrollArea;
class QTabWidget;
class OngletComptage;
class OngletDetection;
class OngletEvenements;
class OngletZone;
class OngletActivite;
class OngletCaisses;
class OngletAcces;
class OngletPlaque;
class OngletRecoFace;

class TDRechercheMagneto : public QDialog {
public:
    explicit TDRechercheMagneto(QWidget* parent = nullptr);

    // Place, language texts, look, camera lists, first tab.
    void FormCreate();
    // Builds the dialog's camera table and fills every camera list from it.
    void ChargeCamerasRecherche();
    // A tab page by its name ("PageGlobale"...), for the tabs that fill their page.
    QWidget* Page(const char* nom) const;
    // The main window's "+" (1) and "-" (-1) buttons on the active tab, when its hits open.
    void PasResultat(int sens);
    // Shows or hides a tab page (the tabs that depend on the installation).
    void MontrePage(const char* nom, bool visible);

    QScrollArea* Defilement;
    QTabWidget* Onglet;
    OngletEvenements* PageGlobale;
    OngletComptage* PageComptage;
    OngletDetection* PageDetection;
    OngletZone* PageZone;
    OngletActivite* PageActivite;
    OngletCaisses* PageLeo;
    OngletAcces* PageAXC;
    OngletPlaque* PagePlaque;
    OngletRecoFace* PageRecoFace;

protected:
    void closeEvent(QCloseEvent* e) override; // FormCloseQuery: hides
};
