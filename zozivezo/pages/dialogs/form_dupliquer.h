#pragma once
// TFormDupliquer ("Duplication"): asks how many copies of a camera to make, from 1 to 100. It
// copies nothing: "Ok" (or Enter in the number) puts the number into Etat().NombreDuplicata;
// "Annuler", Escape and the close box leave it as the caller set it (0). The caller writes the
// dialog's left and top before showing it; the dialog then keeps itself on the desktop.
#include <QDialog>
#include <cstdint>

class QLabel;
class QLineEdit;
class QSpinBox;
class TPanel;
class TQJBouton;

class TFormDupliquer final : public QDialog {
public:
    explicit TFormDupliquer(QWidget* owner);
    ~TFormDupliquer() override;

    int PositionGauche = 0;
    int PositionHaut = 0;

    TPanel* PanelTitre = nullptr;
    QLabel* LabelForm = nullptr;
    TPanel* PanelFenetreSaisie = nullptr;
    QLabel* LabelCameras = nullptr;
    QSpinBox* UpDownDuplicata = nullptr; // 1 to 100, starting at 1
    QLineEdit* EditDuplicata = nullptr;  // the number's edit box, inside UpDownDuplicata
    QLabel* Label1 = nullptr;
    TPanel* PanelBoutons = nullptr;
    TQJBouton* ButtonOk = nullptr;
    TQJBouton* ButtonCancel = nullptr;

    void ButtonOkClick();
    void ButtonCancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void construit();
    void FormCreate();
};

// The camera duplication's question: NombreDuplicata set to 0, the dialog placed at the
// window's left + 600 and top + 140 and run through the modal runner. Returns the number of
// copies (NombreDuplicata), 0 when cancelled.
int32_t DemandeNombreDuplicata(QWidget* fenetre);
