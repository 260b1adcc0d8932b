/*
 * Turns a move in the settings tree into a change of page. The tree first asks through
 * TreeViewRecChanging, which commits a modified page and can veto the move. TreeViewRecChange then
 * finds the node's record, ChoisitFiche turns it into a choice, and the preview is prepared before
 * the page is opened. Open pages are not listed here: they are looked up by class in the
 * FicheDeClasse records, while the makers and mode steps sit in maps that must be filled before a
 * node needs them.
 */
#include "zozivezo/window/hote_fiches.h"

#include <QApplication>
#include <QEvent>
#include <QTreeWidgetItem>
#include <QWidget>

#include "zozivezo/pages/frame/fiche_reglage.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/camera_apercu.h"
#include "zozivezo/window/logique/choix_fiche.h"
#include "zozivezo/window/logique/liens.h"
#include "zozivezo/window/logique/operation_interdite.h"

namespace {

// Gives null when the class's record is not marked open, and also when its page is not a
// FicheReglage.
FicheReglage* ficheOuverte(ClasseFiche c)
{
    const FicheOuverte& f = FicheDeClasse(c);
    return f.Ouverte ? dynamic_cast<FicheReglage*>(f.Page) : nullptr;
}

template <class Action> void pourChaqueFicheOuverte(Action action)
{
    // Each record is read again at its own turn, so the action may close or delete the page it
    // receives.
    for (size_t c = 0; c < NbPagesHotes; ++c)
        if (FicheReglage* f = ficheOuverte(ClasseFiche(c)))
            action(f);
}

} // namespace

// The tree's callbacks capture this host, so the tree must not call them once the host is
// destroyed.
HoteFiches::HoteFiches(QWidget* fenetre, QWidget* panelForm, ArbreReglage* arbre)
    : QObject(fenetre), fenetre_(fenetre), panelForm_(panelForm), arbre_(arbre)
{
    SonAvertissement = [] { QApplication::beep(); };
    panelForm_->installEventFilter(this);
    arbre_->TreeViewRecChanging = [this](QTreeWidgetItem* n) { return TreeViewRecChanging(n); };
    arbre_->TreeViewRecChange = [this](QTreeWidgetItem* n) { TreeViewRecChange(n); };
    arbre_->FicheCouranteModifiee = [this] { return FicheCouranteModifiee(); };
}

void HoteFiches::EnregistreFiche(ClasseFiche classe, FabriqueFiche fabrique) { fabriques_[classe] = std::move(fabrique); }

void HoteFiches::EnregistreModeFiche(ClasseFiche classe, ModeFiche mode) { modes_[classe] = std::move(mode); }

void HoteFiches::FixeApercu(ApercuCamera* apercu) { apercu_ = apercu; }

// Resolved at each call, so a preview set or cleared by FixeApercu counts from the next use.
ApercuCamera& HoteFiches::apercu() { return apercu_ ? *apercu_ : ApercuProgramme(); }

void HoteFiches::FixeSelecteursZone(QWidget* dRectangle, QWidget* rectangle2)
{
    dRectangle_ = dRectangle;
    rectangle2_ = rectangle2;
}

bool HoteFiches::AfficheFiche(QTreeWidgetItem* noeud)
{
    if (!noeud)
        return false;
    // A popup chosen for another node is not offered here; a tree click chooses it again.
    arbre_->FixePopup(nullptr);
    ListeNoeuds& liste = arbre_->ListBoxTreeData;
    const int index = arbre_->IndexNoeud(noeud);
    if (index < 0 || index >= int(liste.Lignes.size()))
        return false;
    // The index is stored before the page opens, and stays on this node even if the opening is
    // refused.
    liste.ItemIndex = index;
    return AfficheFicheNoeud(liste.Lignes[size_t(index)]);
}

bool HoteFiches::AfficheFicheNoeud(const std::string& noeud)
{
    const ChoixFiche choix = ChoisitFiche(noeud, Etat().ModeLimite != 0);
    if (choix.Monitoring)
        IdMonitoringCourant = choix.IdNoeud;
    // Runs before the switch, so the preview and the pickers are already updated when a choice
    // turns out to be refused.
    etapesApercu(choix);
    if (choix.CacheSelecteurs)
        cacheSelecteurs();
    switch (choix.Genre) {
    case GenreNoeud::Refuse:
        AfficheOperationInterdite();
        return false;
    case GenreNoeud::Outil:
        LanceProgramme({choix.Programme}); // a tool that is missing is not reported
        break;
    case GenreNoeud::Fiche:
        if (ouvreFiche(choix))
            return true;
        break;
    case GenreNoeud::SansFiche:
        break;
    }
    // Reached after a tool, a node without page or a page that could not be made: every open page
    // is closed and the result is still true. A refused node returned earlier and leaves the pages
    // open.
    MontreFiche(fenetre_);
    return true;
}

void HoteFiches::etapesApercu(const ChoixFiche& choix)
{
    switch (choix.Etapes) {
    case EtapesApercu::Camera:
        // With the preview on camera 3, choosing node 5 disconnects 3, while choosing node 3 again
        // leaves the picture running.
        if (CameraApercu > 0 && CameraApercu != choix.IdNoeud)
            apercu().DeconnecteCamera(CameraApercu);
        CameraCourante = choix.IdNoeud;
        break;
    case EtapesApercu::AutreObjet:
        apercu().DeconnecteCamera(CameraApercu);
        CameraCourante = 0;
        break;
    case EtapesApercu::Aucune:
        break;
    }
}

void HoteFiches::cacheSelecteurs()
{
    for (QWidget* selecteur : {dRectangle_.data(), rectangle2_.data()})
        if (selecteur)
            selecteur->hide();
}

// The page of the choice, created on first use; false when its class has no maker yet.
bool HoteFiches::ouvreFiche(const ChoixFiche& choix)
{
    // Guarded pointer: showing or loading can run code that deletes the page, hence the repeated
    // tests of it below.
    QPointer<FicheReglage> page = ficheOuverte(choix.Classe);
    if (!page) {
        const auto fabrique = fabriques_.find(choix.Classe);
        if (fabrique == fabriques_.end())
            return false;
        page = fabrique->second(panelForm_);
        if (!page)
            return false;
        FicheDeClasse(choix.Classe).Page = page;
        PlaceFiche(page);
    }
    // The ids go in before AfficheDonnees, which loads by them. Without its flag an id keeps the
    // value from the page's previous use.
    if (choix.AvecId)
        page->IdDonnees = choix.IdNoeud;
    if (choix.AvecId2)
        page->IdDonnees2 = choix.IdDonnees2;
    if (choix.Ordre == OrdreFiche::ChargePuisMontre) {
        page->AfficheDonnees();
        MontreFiche(page);
    } else {
        MontreFiche(page);
        page->AfficheDonnees();
    }
    if (choix.Mode != 0 && page) {
        const auto mode = modes_.find(choix.Classe);
        if (mode != modes_.end())
            mode->second(*page, choix.Mode);
    }
    if (choix.Apres == ApresFiche::Rien || !page)
        return true;
    // repaint draws at once, so the new page is visible before the camera change starts.
    fenetre_->repaint();
    apercu().ChangeCamera(CameraApercu, choix.IdNoeud, CameraCourante);
    if (choix.Apres == ApresFiche::ApercuEtPousse && page)
        page->PousseApercu();
    return true;
}

bool HoteFiches::ValideFicheCourante()
{
    if (!arbre_->ArbrePret)
        return true;
    QPointer<FicheReglage> page = FicheCourante();
    if (!page)
        return true;
    // Read beforehand, because the page may no longer exist after ValideDonnees.
    const ClasseFiche classe = page->Classe();
    const bool valide = page->ValideDonnees(true);
    if (!valide) {
        SonAvertissement();
        return false;
    }
    // The camera and user pages show the record as stored, also after the edits were dropped.
    const bool rechargee = classe == ClasseFiche::TFormCamera || classe == ClasseFiche::TFormUtilisateur;
    // Reloads only if the same page survived the commit and is still the open one of its class.
    if (rechargee && page && ficheOuverte(classe) == page)
        page->AfficheDonnees();
    FicheValidee();
    return true;
}

FicheReglage* HoteFiches::FicheCourante() const
{
    FicheReglage* courante = nullptr;
    pourChaqueFicheOuverte([&](FicheReglage* f) {
        // Keeps the first open page in class order, should several be open for a moment.
        if (!courante)
            courante = f;
    });
    return courante;
}

bool HoteFiches::FicheCouranteModifiee() const
{
    const FicheReglage* f = FicheCourante();
    return f && f->DonneesModifiees;
}

void HoteFiches::MontreFiche(QWidget* page)
{
    // The main window matches no page in this comparison, so passing it closes them all.
    pourChaqueFicheOuverte([page](FicheReglage* f) {
        if (f != page)
            f->Ferme();
    });
    if (page && page != fenetre_) {
        page->show();
        page->raise();
    }
}

void HoteFiches::PlaceFiche(FicheReglage* page)
{
    // setParent also resets the window flags, which makes a page built as a window a plain child
    // of the panel.
    page->setParent(panelForm_);
    page->setWindowState(Qt::WindowNoState);
    page->hide();
    page->setGeometry(panelForm_->rect());
    if (AppliqueLibelles)
        AppliqueLibelles();
}

void HoteFiches::LibereFiches()
{
    // Deleted directly rather than with deleteLater, so the pages are gone when this returns.
    pourChaqueFicheOuverte([](FicheReglage* f) { delete f; });
}

// An unmodified page lets the selection go without calling ValideDonnees; a modified one holds it
// back if the commit is refused.
bool HoteFiches::TreeViewRecChanging(QTreeWidgetItem*) { return !FicheCouranteModifiee() || ValideFicheCourante(); }

void HoteFiches::TreeViewRecChange(QTreeWidgetItem* noeud) { AfficheFiche(noeud); }

bool HoteFiches::eventFilter(QObject* objet, QEvent* evenement)
{
    // The pages are in no layout, so they are resized here. The event is not consumed and still
    // reaches the panel.
    if (objet == panelForm_ && evenement->type() == QEvent::Resize)
        pourChaqueFicheOuverte([this](FicheReglage* f) { f->setGeometry(panelForm_->rect()); });
    return QObject::eventFilter(objet, evenement);
}

bool HoteFiches::DeconnecteCamera(int32_t idCamera) { return apercu().DeconnecteCamera(idCamera); }
