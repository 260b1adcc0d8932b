#pragma once
// The properties dialog of an OMC register's ticket, TDPropTicketOMC: opacity, the font and
// background of the header, body and footer, the display time and mode. "Valider pour ce
// ticket" writes "omc<n>.ini" of the register, "Valider pour tous les tickets" those of
// registers 1 to 16, each keeping its own place; "Annuler" and closing the dialog change nothing.
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <array>
#include <cstdint>
#include <functional>

class TQJBouton;

// The outcome of the last properties dialog: 0 validated, -1 cancelled (0 before any dialog).
extern int32_t ResultatProprietes;
// The register the next dialog opens for.
extern int32_t NumeroProprietes;

class TDPropTicketOMC;

// The dialog's pickers and its modal run, replaceable by tests. `Police` lets the user change a
// font and its colour; `Couleur` a colour; both answer false when cancelled.
struct SelecteursOMC {
    std::function<bool(QFont& police, int32_t& couleur, QWidget* parent)> Police;
    std::function<bool(int32_t& couleur, QWidget* parent)> Couleur;
    std::function<void(TDPropTicketOMC& dialogue)> Execute;
};
// The process's pickers (Qt's font and colour dialogs, exec()); `Reinitialise` restores them.
SelecteursOMC& SelecteursProprietesOMC();
void ReinitialiseSelecteursOMC();

class TDPropTicketOMC : public QDialog {
public:
    // Takes the register from NumeroProprietes and loads its file.
    explicit TDPropTicketOMC(QWidget* proprietaire);

    const int32_t Numero;

    QGroupBox *GroupBox1 = nullptr, *CouleurEntete = nullptr, *CouleurDetail = nullptr, *CouleurPied = nullptr,
              *GroupBox5 = nullptr;
    QSlider* Opacite = nullptr;
    QLabel *PoliceEntete = nullptr, *PoliceDetail = nullptr, *PolicePied = nullptr, *Label1 = nullptr,
           *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit* TempsAffichage = nullptr;
    QComboBox* ModeAffichage = nullptr;
    TQJBouton *QJBouton1 = nullptr, *QJBouton2 = nullptr, *QJBouton3 = nullptr;

    // Section 1 header, 2 body, 3 footer: its font label and its group box.
    QLabel* Police(int section) const;
    QGroupBox* Groupe(int section) const;
    int32_t CouleurPolice(int section) const { return couleursPolice_[Index(section)]; }
    int32_t CouleurFond(int section) const { return couleursFond_[Index(section)]; }
    void FixeCouleurPolice(int section, int32_t couleur);
    void FixeCouleurFond(int section, int32_t couleur);

    void ChargeProprietesOMC(int n);
    void EcritProprietesOMC(int n);

    void QJBouton1Click();
    void QJBouton3Click();
    void QJBouton2Click();
    void PoliceClick(int section);
    void FondClick(int section);

protected:
    // A click on a font label or a background label opens its picker.
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    static std::size_t Index(int section);
    QGroupBox* Section(const char* nom, const char* titre, QLabel*& police, const char* nomPolice, QLabel*& fond,
                       const char* nomFond);

    std::array<int32_t, 3> couleursPolice_{}, couleursFond_{};
};
