#pragma once
// TFormMessage: the settings program's own question dialog, drawn with the skin. It answers
// ChoixMessage: 1 Ok, 2 Annuler (also when closed through its frame), 3 Annuler tout.
#include <QDialog>
#include <QPoint>
#include <QRect>
#include <cstdint>

class QLabel;
class TPanel;
class TQJBouton;

class TFormMessage final : public QDialog {
public:
    explicit TFormMessage(QWidget* owner = nullptr);

    int32_t ChoixMessage = 2;
    int32_t GaucheMessage = 0; // where the dialog shows itself
    int32_t HautMessage = 0;

    TPanel* PanelTitre = nullptr;
    QLabel* LabelForm = nullptr;
    TPanel* PanelFenetreSaisie = nullptr;
    QLabel* LabelMsg = nullptr;
    TPanel* PanelButtons = nullptr;
    TQJBouton* ButtonAbort = nullptr;
    TQJBouton* ButtonOk = nullptr;
    TQJBouton* ButtonCancel = nullptr;

    // Each button at least as wide as its caption needs.
    void AjusteBoutons();
    void ButtonOkClick();
    void ButtonCancelClick();
    void ButtonAbortClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void construit();
    void FormCreate();
    void FormActivate();
    void FormShow();
    void choisit(int32_t choix);
};

// The dialog's place: the wanted left, moved left so that the dialog ends at the desktop's
// right edge, never left of 0; the wanted top as it is.
QPoint PositionMessage(QPoint voulue, int largeurDialogue, const QRect& bureau);
