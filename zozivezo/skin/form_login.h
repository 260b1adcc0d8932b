#pragma once
// TFormLogin: the log-on to the settings. Only users with the settings right are offered; a
// matching password sets UtilisateurConnecte; the third refusal closes the dialog. The password
// is never traced, and a refusal says only the refusal text.
#include <QDialog>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class TPanel;
class TQJBouton;

class TFormLogin final : public QDialog {
public:
    explicit TFormLogin(QWidget* owner = nullptr);

    int32_t EssaisLogin = 0;

    TPanel* PanelTitre = nullptr;
    QLabel* LabelForm = nullptr;
    TPanel* PanelSaisie = nullptr;
    QLabel* LabelLogin = nullptr;
    QComboBox* ComboBoxLogin = nullptr;
    QLineEdit* EditMdp = nullptr;
    TPanel* PanelButtons = nullptr;
    TQJBouton* ButtonOk = nullptr;
    TQJBouton* ButtonCancel = nullptr;

    void ButtonOkClick();
    void ButtonCancelClick();

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void construit();
    void FormCreate();
};

// Shows the log-on modally over `owner`; true when a user logged on.
bool AfficheLogin(QWidget* owner);
