#pragma once
// The page host of the settings window: the panel PanelForm shows one settings page at a time,
// the page of the tree's selected node. It creates the page on first use, gives it the record
// to edit, makes it load and show, commits it before the selection may leave it, and moves the
// live preview to the camera of a camera node.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "zozivezo/pages/frame/classes_fiches.h"
#include "zozivezo/pages/frame/registre_fiches.h"

class ApercuCamera;
class ArbreReglage;
class FicheReglage;
class QTreeWidgetItem;
class QWidget;
struct ChoixFiche;

class HoteFiches final : public QObject, public RegistreFiches {
public:
    // fenetre: the main window (MontreFiche of it empties the page area); panelForm: owner and
    // parent of the pages; arbre: the settings tree, whose selection moves go through the host.
    HoteFiches(QWidget* fenetre, QWidget* panelForm, ArbreReglage* arbre);

    // The page classes' makers and mode steps (ChoixFiche::Mode).
    void EnregistreFiche(ClasseFiche classe, FabriqueFiche fabrique) override;
    void EnregistreModeFiche(ClasseFiche classe, ModeFiche mode) override;

    // The preview the host drives (null: the program's pipeline).
    void FixeApercu(ApercuCamera* apercu);
    // The two zone pickers, created by the program entry; the host hides them.
    void FixeSelecteursZone(QWidget* dRectangle, QWidget* rectangle2);
    // Run after a page is placed: the caption table gives it its texts.
    std::function<void()> AppliqueLibelles;
    // The warning beep of a refused commit (tests count it).
    std::function<void()> SonAvertissement;

    int32_t CameraCourante = 0;      // camera of the node chosen last; 0 outside the cameras
    int32_t CameraApercu = 0;        // camera the preview is connected to
    int32_t IdMonitoringCourant = 0; // monitoring record of the last "MONITORING" node

    // Opens the page of a node; false without node or record, or when remote administration
    // refuses it.
    bool AfficheFiche(QTreeWidgetItem* noeud);
    // The same for a node record (NoeudArbre) that need not be in the tree; the tree's
    // selection and its shown index are left as they are.
    bool AfficheFicheNoeud(const std::string& noeud);
    // Commits the open page with the save question; true when nothing is open, while the tree
    // is being rebuilt, or when the commit succeeded. A refused commit beeps.
    bool ValideFicheCourante();
    // The open page's modified flag; false when no page is open.
    bool FicheCouranteModifiee() const;
    // Closes every other open page, then shows this one; the main window: only closes.
    void MontreFiche(QWidget* page);
    // A new page into the page area: child of PanelForm, hidden, borderless, the panel's size,
    // then the captions.
    void PlaceFiche(FicheReglage* page);
    // Notified after every successful page save. It does nothing.
    void FicheValidee() {}
    // Frees the open page at once (the main window is being destroyed).
    void LibereFiches();
    // The open page, or null.
    FicheReglage* FicheCourante() const;
    // Stops the preview of that camera (a camera being deleted).
    bool DeconnecteCamera(int32_t idCamera);

    // The tree's selection events: the veto, and the opening of the new node's page.
    bool TreeViewRecChanging(QTreeWidgetItem* noeud);
    void TreeViewRecChange(QTreeWidgetItem* noeud);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    ApercuCamera& apercu();
    void etapesApercu(const ChoixFiche& choix);
    void cacheSelecteurs();
    bool ouvreFiche(const ChoixFiche& choix);

    QWidget* fenetre_;
    QWidget* panelForm_;
    ArbreReglage* arbre_;
    ApercuCamera* apercu_ = nullptr;
    QPointer<QWidget> dRectangle_;
    QPointer<QWidget> rectangle2_;
    std::map<ClasseFiche, FabriqueFiche> fabriques_;
    std::map<ClasseFiche, ModeFiche> modes_;
};
