#pragma once
// TDImportPlaques, the dialog of "Importer un fichier": a text file of plates, one per line,
// appended to the known-plate table (or replacing it) with the cameras chosen in its list.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <functional>
#include <vector>

#include "controls/qjv_bouton.h"

class QAction;
class QMenu;

class TDImportPlaques final : public QDialog {
public:
    explicit TDImportPlaques(QWidget* proprietaire);

    QLabel* LabelCheminImage;
    QLineEdit* EditFichier;
    TQJBouton* BtnSelRep;
    QLabel* Label1;
    QListWidget* ListBoxCams;
    QRadioButton* FlagCompleter;
    QRadioButton* FlagRemplacer;
    QWidget* PanelBoutons;
    TQJBouton* ButtonOk;
    TQJBouton* ButtonCancel;

    // The file-open picker (parent, initial folder, filter): the chosen path, empty when none.
    std::function<QString(QWidget*, const QString&, const QString&)> ChoixFichier;

    void FormCreate();
    void BtnSelRepClick();
    void ButtonOkClick();
    void ButtonCancelClick() { reject(); }

private:
    void construitControles();
    std::vector<int32_t> camerasChoisies() const;
};

// "Importer un fichier" of the settings window: the dialog, modal, then the plates sorted and
// the tree rebuilt by `remplitArbre`.
void ImporteFichierPlaques(QWidget* fenetre, const std::function<void()>& remplitArbre);
// The item "Importer un fichier" put into the window's File menu before `avant`.
QAction* AjouteMenuImportPlaques(QMenu* fichier, QAction* avant, QWidget* fenetre, std::function<void()> remplitArbre);
