#pragma once
// TFormAProposDe: the About box of the settings program, modal, owned by the main window and
// freed by its caller. It shows four texts of the program's version block and the recorder's
// version from the recorder record; a look title, when there is one, stands for the product
// name and hides the organisation row. Enter and Escape close it.
#include <QDialog>

class QLabel;
class TPanel;
class TQJBouton;

class TFormAProposDe final : public QDialog {
public:
    explicit TFormAProposDe(QWidget* owner);
    ~TFormAProposDe() override;

    TPanel* PanelTitre = nullptr;
    QLabel* LabelForm = nullptr;
    TPanel* PanelFenetreSaisie = nullptr;
    QLabel* LabelLogiciel = nullptr;
    QLabel* LabelInfoLogiciel = nullptr;
    QLabel* LabelNoVersion = nullptr;
    QLabel* LabelInfoNoVersion = nullptr;
    QLabel* LabelFileVersion = nullptr;
    QLabel* LabelInfoFileVersion = nullptr;
    QLabel* LabelOrganisation = nullptr;
    QLabel* LabelInfoOrganisation = nullptr;
    QLabel* LabelVersionEnregistreur = nullptr;
    QLabel* LabelInfoVersionEnregistreur = nullptr;
    TPanel* PanelBoutons = nullptr;
    TQJBouton* ButtonOk = nullptr;

    void ButtonOkClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void construit();
    void FormCreate();
};
