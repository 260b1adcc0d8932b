#pragma once
// TFormSkinGen ("Générateur de Skin"): the skin editor, modal, owned by the main window and
// freed by its caller. It edits a working copy of the skin (the title texture and 16 colours,
// one square each) with a live preview made of the suite's own controls; "Valider" copies it
// into Skin() and writes the program INI, "Annuler" and Escape leave both as they were. Colours
// and the texture file are chosen with dialogs run through the modal runner. It keeps its open
// flag in FichesOuvertes, so that the caption table gives it its texts.
#include <QDialog>
#include <array>
#include <map>

#include "zozivezo/pages/dialogs/couleurs_skin.h"

class QLabel;
class QLineEdit;
class TPanel;
class TQJBouton;

class TFormSkinGen final : public QDialog {
public:
    explicit TFormSkinGen(QWidget* owner);
    ~TFormSkinGen() override;

    CopieSkin Copie; // the squares and the texture text; the skin changes only on "Valider"

    // Title strip.
    QLabel* ImageTitre = nullptr; // the texture, stretched to 468 x 38
    QLabel* LabelGrandTitre3 = nullptr; // "ZR8" over the strip
    TQJBouton* BtnSelRep = nullptr;
    // Sample form.
    TPanel* PanelBordure = nullptr;
    TPanel* PanelFiche = nullptr;
    TPanel* PanelTitre = nullptr;
    QLabel* LabelForm = nullptr;
    QLabel* LabelField1 = nullptr;
    QLineEdit* EditChamp1 = nullptr;
    TPanel* PanelGroupe = nullptr;
    QLabel* LabelFieldGroup = nullptr;
    QLabel* LabelField2 = nullptr;
    QLineEdit* EditChamp2 = nullptr;
    QLabel* LabelField3 = nullptr;
    QLineEdit* EditChamp3 = nullptr;
    TQJBouton* BtnTest = nullptr;
    // Button samples, on a disabled panel.
    TPanel* PanelEchantillons = nullptr;
    TQJBouton* QJBoutonNormal = nullptr;
    TQJBouton* QJBoutonOver = nullptr;
    TQJBouton* QJBoutonDisabled = nullptr;
    // The colour squares, in the order of CarresSkin.
    std::array<TPanel*, NbCarresSkin> Carres{};
    TQJBouton* BtnReset = nullptr;
    TQJBouton* ButtonOk = nullptr;     // "Valider"
    TQJBouton* ButtonCancel = nullptr; // "Annuler"

    // The colour dialog on square `index`'s colour; a different colour changes the square and
    // the preview.
    void ChoisitCouleur(std::size_t index);
    void BtnSelRepClick(); // the texture, from the program's "skins" folder
    void BtnResetClick();  // "Couleurs Usine"
    void ButtonOkClick();
    void ButtonCancelClick();
    // The preview from the working copy.
    void AppliqueApercu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void construit();
    QWidget* construitApercu();
    QWidget* construitCarres();
    void FormCreate();
    void afficheCarres();
    // Loads the texture by the path rule into the strip; false (strip unchanged) when it cannot.
    bool chargeTexture(const std::string& texte);

    // Mouse-up targets: a square or a preview element, and what it edits (-1: the texture).
    std::map<QObject*, int> cibles_;
};
