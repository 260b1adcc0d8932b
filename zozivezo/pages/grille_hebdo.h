#pragma once
// GrilleHebdo: the editor of one weekly schedule (PlanningHebdo) on a settings page. Seven
// one-row day grids under an hour ruler; the user drags over a run of quarter-hours of one day
// and switches it on or off, for that day or for all seven ("Tous les jours"); BtnCheck held
// down shows the gaps. The editor works on its own copy of the table: the page loads it from
// its record, compares it in its modification test and writes it back in its save; every
// command that changes the copy ends with the page's modification test.
// The alarm-rule and scheduled-output pages use it with OptionsGrilleHebdo::SortiesEtAlarmes(),
// the users page with OptionsGrilleHebdo::Utilisateurs().
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "controls/tcolor.h"
#include "zozivezo/pages/grilles_semaine.h"

class QCheckBox;
class QLabel;
class TPanel;
class TQJBouton;

struct OptionsGrilleHebdo {
    // The pop-up menu PopupMenuGrid ("Ajouter", "Supprimer") on the day grids.
    bool MenuGrilles = true;
    // ButtonAjouter, ButtonSuppr and ButtonLacunes, never shown, bound to the same commands.
    bool BoutonsCaches = true;
    // The width the layout fits the grids in: false, the page's (and the cell width is kept
    // when nothing fits); true, the editor's own, as the panel holding the grids (and the cell
    // width falls back to 7 first).
    bool LargeurDuPanneau = false;
    // ActiveBoutonsSelection (false) at creation; without it the first load disables them.
    bool DesactiveALaCreation = true;
    // The page's check refuses a table with every quarter-hour off.
    bool RefusePlanningVide = true;
    // False: the editor is hidden until the page shows it with AffichePlanning (true).
    bool ToujoursVisible = true;

    static OptionsGrilleHebdo SortiesEtAlarmes() { return {}; }
    static OptionsGrilleHebdo Utilisateurs()
    {
        return {.MenuGrilles = false,
                .BoutonsCaches = false,
                .LargeurDuPanneau = true,
                .DesactiveALaCreation = false,
                .RefusePlanningVide = false,
                .ToujoursVisible = false};
    }
};

class GrilleHebdo final : public QWidget, public GrillesSemaine {
public:
    // `page`: the settings page the editor stands on (its width is the layout's unless the
    // options say otherwise).
    GrilleHebdo(QWidget* page, const OptionsGrilleHebdo& options, QWidget* parent);

    static constexpr TColor CouleurActif = 0xFF8080;     // RGB (128, 128, 255)
    static constexpr TColor CouleurSelection = 0x800000; // RGB (0, 0, 128)
    static constexpr TColor CouleurLacune = 0xFF0000;    // RGB (0, 0, 255)

    // The page's modification test, run after every command that changes the copy.
    std::function<void()> TestModifications;

    // Page calls: load (copy of the record's 672 bytes, Status hidden, grids refreshed), the
    // modification test's comparison, the save, and the check.
    void ChargePlanning(const uint8_t* table);
    bool PlanningModifie(const uint8_t* table) const;
    void EcritPlanning(uint8_t* table) const;
    bool PlanningVide() const;
    bool SaisieAcceptee() const { return !(options_.RefusePlanningVide && PlanningVide()); }
    // The users page's "Gestion d'un planning": shows or hides the editor (only when the options
    // do not keep it always visible).
    void AffichePlanning(bool visible);
    const PlanningHebdo& Copie() const { return copie_; }

    // Controls (the day grids, the ruler and the grids' menu are GrillesSemaine's).
    QLabel* Status;
    TPanel* PanelSelection;
    QLabel* LabelAppliquer;
    QCheckBox* cbTousJours;
    TQJBouton* BtnPaint;
    TQJBouton* BtnErase;
    TQJBouton* BtnCheck;
    TQJBouton* ButtonAjouter = nullptr;
    TQJBouton* ButtonSuppr = nullptr;
    TQJBouton* ButtonLacunes = nullptr;

    // Operations.
    void RafraichitGrilles();
    void EffaceSelectionGrille(const QString& nom);
    std::string TexteQuartHeure(int x) const;
    void ButtonAjouterClick() { appliqueSelection(1); }
    void ButtonSupprClick() { appliqueSelection(0); }
    void BtnCheckMouseDown();
    void BtnCheckMouseUp();
    void FormResize();
    // Mouse on a day grid, in the grid's client coordinates.
    void GrilleMouseDown(GrilleJour& grille) override;
    void GrilleMouseMove(GrilleJour& grille, int x, int y) override;

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void creeGrilles();
    void creeSelection();
    void creeBoutonsCaches();
    void DessineCelluleJour(GrilleJour& grille, QPainter& p, int colonne, int ligne, const QRect& rectangle,
                            bool selectionnee) override;
    void appliqueSelection(uint8_t valeur);

    QWidget* page_;
    OptionsGrilleHebdo options_;
    PlanningHebdo copie_{};
};
