#pragma once
// The frame every settings page derives from: the title, input and button panels with "Ok" and
// "Annuler", the load, the modification test and the save of the page protocol, run on the
// page's table of bound fields and on its policy. A page adds its controls and bindings, and
// overrides the hooks below only for what the binding does not cover (lists, grids, checks).
#include <QLabel>
#include <cstdint>
#include <vector>

#include "controls/qjv_bouton.h"
#include "zozivezo/skin/panneau.h"
#include "zozivezo/pages/frame/fiche_reglage.h"
#include "zozivezo/pages/frame/liaison_controles.h"
#include "zozivezo/pages/frame/politique_fiche.h"
#include "zozivezo/pages/frame/source_fiche.h"

class QVBoxLayout;

class CadreFiche : public FicheReglage {
public:
    CadreFiche(ClasseFiche classe, QWidget* proprietaire);

    TPanel* PanelTitre;
    QLabel* LabelForm;
    TPanel* PanelFenetreSaisie;
    TPanel* PanelBoutons;
    TQJBouton* ButtonOk;
    TQJBouton* ButtonCancel;

    int32_t IndexDonnees = -1; // -1: the record id names no record, nothing is loaded or written
    bool LibelleModifie = false;

    const PolitiqueFiche& Politique() const { return politique_; }

    bool AfficheDonnees() override;
    bool ValideDonnees(bool demande) override;
    void VerifieModifications();

    void ButtonOkClick();
    void ButtonCancelClick();
    void FormResize();
    void PanelBoutonsResize();

protected:
    // Run by the page at the end of its constructor, once its controls and bindings exist:
    // skin, fonts, and every bound control's change runs the modification test.
    void FormCreate(TPanel* sousPanneau1 = nullptr, TPanel* sousPanneau2 = nullptr);
    // The page's own controls go between the title and the button bar. Where the window is
    // smaller than they need, they scroll rather than being squeezed over one another (a page
    // that brings its own scroll area is placed as it is).
    void PlaceContenu(QWidget* contenu);
    // A page that brings its own framed scroll area, placed at once: the column with margins of 4
    // pixels inside it, which the page fills.
    QVBoxLayout* PlaceColonneDefilante();
    // The page is longer than any screen: its content scrolls at every window size.
    void MarqueDefilementPrevu();

    SourceFiche Source;
    zr8::LiaisonsFiche Liaisons;

    // The page's own parts beside its bound fields (lists, grids, working copies).
    virtual void ChargePage(const uint8_t* /*enregistrement*/) {}
    virtual bool PageModifiee(const uint8_t* /*enregistrement*/) const { return false; }
    virtual void EcritPage(uint8_t* /*enregistrement*/) {}
    // The page's check before a save; it shows its own message when it refuses.
    virtual bool VerifieSaisie() { return true; }
    // Run first by every modification test, also while a load keeps the input panel disabled.
    virtual void AvantVerifieModifications() {}
    // The page's steps after the write (policy ApresEcriture::Page), and its grid refill.
    virtual void ApresEcriturePage() {}
    virtual void RemplitGrille() {}

    void resizeEvent(QResizeEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    uint8_t* enregistrementCourant() const;
    bool ecritEnregistrement();
    bool chargeControles();
    void etapesApresEcriture();
    void etapesLibelle();
    void rechargeEtRafraichit();

    const PolitiqueFiche& politique_;
    QVBoxLayout* disposition_;
};
