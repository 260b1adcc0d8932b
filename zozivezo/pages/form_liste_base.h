#pragma once
// What the three list pickers share: a dialog-framed popup without caption text holding the
// input panel, the title, the lists, a help panel and the centred "Ok" / "Annuler" pair; its
// placement at the position the calling page gives, kept on the desktop; every way to end it
// (Ok, Annuler, a double click or Enter in a list, Escape, loss of activation); dragging it by
// its margin inside the calling page; its open flag in FichesOuvertes from its creation until
// it is closed or destroyed. The caller owns the popup and runs it through ExecuteModal.
#include <QDialog>
#include <QLabel>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/qjv_bouton.h"
#include "zozivezo/pages/frame/classes_fiches.h"
#include "zozivezo/pages/liste_lignes.h"
#include "zozivezo/skin/panneau.h"

class FormListeBase : public QDialog {
public:
    ~FormListeBase() override;
    FormListeBase(const FormListeBase&) = delete;
    FormListeBase& operator=(const FormListeBase&) = delete;

    // Wanted left and top edges in screen coordinates, written by the caller before the show.
    int32_t PositionGauche = 0;
    int32_t PositionHaut = 0;
    // The calling page: its rectangle bounds the dragging (no dragging without it).
    QWidget* FicheAppelante = nullptr;

    TPanel* PanelFenetreSaisie;
    TPanel* PanelTitre;
    QLabel* LabelForm;
    TPanel* PanelListes;
    TPanel* PanelAide;
    QLabel* LabelAide;
    TPanel* PanelBoutons;
    TQJBouton* ButtonOk;
    TQJBouton* ButtonCancel;

    void ButtonCancelClick() { Termine(false); }
    // Every end of the popup comes here, the window's own close included: the open flag is
    // cleared and a second end while it hides is ignored.
    void done(int resultat) override;
    void FormResize();
    virtual void PanelBoutonsResize();
    // Dragging on the popup's own surface (its margin around the panels); only a popup made
    // movable moves.
    void FormMouseDown(QPoint point);
    void FormMouseMove(QPoint point);
    void FormMouseUp() { glisse_ = false; }

protected:
    FormListeBase(ClasseFiche classe, QWidget* proprietaire, bool deplacable);

    // A list panel of the popup, in PanelListes from left to right: a label above its list.
    TPanel* AjoutePanneauListe(const char* nomPanneau, const char* nomLabel, QLabel*& label, const char* nomListe,
                               ListeLignes*& liste, bool trie);
    // Skin and captions (message 6, message 62, labels 238 and 239); the lists' labels are the
    // class's own.
    void HabilleFormulaire();
    // Step of the show: the popup at (PositionGauche, PositionHaut), moved left so that its
    // right edge stays on the desktop, never left of 0.
    void PlaceSurBureau();
    // The same at a width of its own.
    void PlaceSurBureau(int largeur);
    // Ends the popup, with a selection taken or not.
    void Termine(bool selectionPrise);
    // "Ok" on one list: when it has a current line, takes its selection and ends the popup.
    bool PrendLigneCourante(ListeLignes& liste);
    // A box over the popup: its loss of activation while the box is up does not close it.
    int Boite(const std::string& texte, const std::string& titre);
    // A dialog of the popup run over it through ExecuteModal, kept open the same way.
    int ExecuteAuDessus(ClasseFiche classe, QDialog& dialogue);

    virtual void FormShow() = 0;
    virtual void ButtonOkClick() = 0;
    // Takes the selected lines of one of its lists into the result block.
    virtual void PrendSelection(ListeLignes& liste) = 0;

    void showEvent(QShowEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    bool event(QEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:

    ClasseFiche classe_;
    bool deplacable_;
    bool glisse_ = false;
    QPoint appui_;
    bool boiteOuverte_ = false;
    bool termine_ = false;
    std::vector<ListeLignes*> listes_;
};
