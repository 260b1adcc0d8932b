#pragma once
// TDSkins, "Modification de l'aspect du visualisateur": edits a working copy of the look and,
// on "Appliquer", makes it the live look and writes "visualisateur.lck"; imports and exports
// the look file and its logo from and to a removable volume.
#include <QDialog>
#include <QFont>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "controls/pastille.h"
#include "viewer/base/apparence.h"
#include "viewer/shell/annexes/disques_usb.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TQJBouton;

// What the look dialog reaches outside itself; each empty one takes the real service (the
// mounted removable volumes, Qt's colour and font dialogs, a modal exec()). Tests script them.
struct ServicesSkins {
    std::function<std::vector<VolumeAmovible>()> Volumes;
    std::function<std::optional<int32_t>(int32_t couleur, QWidget* parent)> ChoixCouleur;
    std::function<std::optional<QFont>(const QFont& police, QWidget* parent)> ChoixPolice;
    std::function<void(class TDSkins&)> Executeur;
};
ServicesSkins& ServicesAspect();

class TDSkins : public QDialog {
public:
    // Builds the controls and runs FormCreate.
    explicit TDSkins(QWidget* parent);

    // The swatches, in the order of their lines.
    zr8::Pastille *CouleurTitre, *CouleurFond, *CouleurBandeau, *CouleurAlarme, *CouleurBoutonFrom, *CouleurBoutonTo,
        *CouleurBoutonSurvolFrom, *CouleurBoutonSurvolTo, *CouleurZozivezo, *CouleurZozivezoGroupes,
        *CouleurCaracteres, *CouleurCaracteresZozivezo;
    QLineEdit *Nom, *Logo, *BandeauMagneto;
    QComboBox *TaillePolice, *Langue, *ListeDrives;
    QCheckBox* DoublerBandeauCamera;
    QLabel* Police;
    QGroupBox* GroupBox1;
    TQJBouton *BoutonOK, *BoutonAnnuler, *BoutonDefaut, *BoutonActualiser, *BoutonExport, *BoutonImport;

    void FormCreate();
    void ChargeApparenceDialogue();
    void ListeDisquesUSB();
    void BoutonOKClick();
    void BoutonAnnulerClick();
    void BoutonDefautClick();
    void BoutonActualiserClick();
    void BoutonImportClick();
    void BoutonExportClick();
    void PoliceClick();
    // The MouseUp handler of every swatch: the colour dialog on its colour.
    void CouleurMouseUp(zr8::Pastille* forme);

    Apparence Copie;                 // the working copy
    uint8_t ApparenceAppliquee = 0;  // 1 after "Appliquer", 0 after "Annuler"
    std::vector<VolumeAmovible> Volumes; // the items of ListeDrives

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void showEvent(QShowEvent* event) override;

private:
    void Construit();
    void AfficheCopie();
    void ChargeLangues();
    void StyleBoutons();
    void Message(const char* texte);
    // The selected volume, or none (then the box asking for one was shown).
    const VolumeAmovible* VolumeChoisi();
};
