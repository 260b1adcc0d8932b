#pragma once
// TFormBackup, the configuration backup and restore page of the tree keywords "BACKUP" (mode 1)
// and "RESTORE" (mode 2): a folder chosen with "...", then Ok writes the configuration files
// into "backup_quelvo.xml" of it, or checks that file whole and that its files load (asking first
// when the load would have to correct them), puts them back, reloads the configuration, rebuilds
// the settings tree and tells the recorder to reload. It has nothing to commit: the page
// protocol's load and commit answer true.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "controls/qjv_bouton.h"
#include "zozivezo/pages/backup/fichier_backup.h"
#include "zozivezo/pages/frame/fiche_reglage.h"
#include "zozivezo/skin/panneau.h"

class RegistreFiches;
class QKeyEvent;
class QVBoxLayout;

class TFormBackup final : public FicheReglage {
public:
    // FormCreate: the page is open (FormBackupOuverte) until it is destroyed; a close frees it.
    explicit TFormBackup(QWidget* proprietaire);

    TPanel* PanelFenetreSaisie;
    TPanel* PanelTitre;
    QLabel* LabelForm;
    QLabel* LabelRepertoire; // "Destination"
    QLineEdit* EditRep;      // the folder: typing is refused, "..." chooses it
    QPushButton* BtnSelRep;
    TPanel* PanelBoutons;
    TQJBouton* ButtonOk;

    // The folder picker of "...": (page, start folder) -> the folder chosen, empty when
    // cancelled; it may create a folder. Tests replace it.
    std::function<QString(QWidget*, const QString&)> ChoixDossier;

    // 1 backup, 2 restore; set by the page host before AfficheModeBackup.
    int32_t ModeBackup = 0;
    // The scanner of the restore, with CheminBalise, ProfondeurBalise, NombreContenus and
    // MonitoringRestaure.
    ScanBackup XmlScanner;

    // Nothing to load or commit.
    bool AfficheDonnees() override { return true; }
    bool ValideDonnees(bool) override { return true; }

    // Texts of the page for its mode; false after an exception (reported, not in a box).
    bool AfficheModeBackup();
    // The Ok action: RestaureConfiguration in mode 2, else SauveConfiguration.
    bool ExecuteBackup();
    // True when the operation completed.
    bool SauveConfiguration();
    bool RestaureConfiguration();

    void FormResize();
    void PanelBoutonsResize();
    void BtnSelRepClick();
    void ButtonOkClick();
    // Every key typed into EditRep is discarded: true (the event is eaten).
    bool EditRepKeyPress(QKeyEvent* touche);

protected:
    void resizeEvent(QResizeEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // The outcome of a restore once confirmed.
    struct Restauration {
        // NonChargee: the files are restored, but their load failed (the load has said why).
        // Refusee: the user declined the load's corrections; nothing changed.
        enum Issue { Echec, SansConfiguration, Restauree, NonChargee, Refusee } issue = Echec;
        int fichiers = 0;
        std::vector<std::string> laisses; // files the backup did not hold, left as they were
    };
    Restauration restaureFichier(const std::filesystem::path& dossier);
    void construitControles();
    void FormCreate();
};

// Registers the page for the tree keywords "BACKUP" and "RESTORE", with the host's mode step.
void EnregistrePageBackup(RegistreFiches& hote);
