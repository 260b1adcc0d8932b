#pragma once
// TFormStockage, the storage page of the recorder ("RECORDER" / "STOCKAGE"): recording folder,
// disk alert, days kept, purge hour, FTP and export folders, MP4 encoding, annual closure,
// recording encryption, AVI films and the storage of the autonomous cameras. Every field but the
// two closure dates goes through the frame's binding; the dates, whose pickers show today when
// none is stored, are the page's own.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <functional>

#include "zozivezo/pages/frame/cadre_fiche.h"
#include "zozivezo/pages/storage/dates_fermeture.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"

class RegistreFiches;

class TFormStockage final : public CadreFiche {
public:
    explicit TFormStockage(QWidget* proprietaire);

    // Folders are written as "%.200s" whatever their field's width.
    static constexpr std::size_t LongueurDossier = 200;

    // Today's date for the pickers when no closure is stored; tests replace it.
    std::function<QDate()> Aujourdhui;

    QLabel* LabelStockage;
    QLineEdit* EditRep;
    TQJBouton* BtnSelRep;
    QLabel* LabelAlerteDisque;
    QSpinBox* SpinDisqueMin;
    QCheckBox* cbRedemarrageAlerteDisque;
    QLabel* LabelSpinJoursStock;
    QSpinBox* SpinJoursStockDefaut;
    QLabel* LabelLegalWarning;
    QLabel* LabelHeurePurge;
    QSpinBox* HeureDePurge;
    QLabel* LabelRepPooligFtp;
    QLineEdit* EditRepPoolingFtp;
    TQJBouton* QJBouton1;
    QCheckBox* cbEncodeVolee;
    QCheckBox* cbDetectionSimplifiee; // hidden
    QCheckBox* cbFermetureAnnuelle;
    QDateEdit* DateDeb;
    QDateEdit* DateFin;
    QCheckBox* cbForceRepExport;
    QLineEdit* EditRepExport;
    TQJBouton* QJBouton2;
    QLabel* LabelRepExportSnapshot;
    QLineEdit* EditRepExportSnapshot;
    TQJBouton* QJBouton3;
    QLabel* LabelRepExportVideo;
    QLineEdit* EditRepExportVideo;
    TQJBouton* QJBouton4;
    QCheckBox* cbCrypterEnreg;
    QLabel* LabelMdpEnreg;
    QLineEdit* EditMdpEnreg; // echoes as a password field
    QCheckBox* cbTransformerEnAVI;
    QComboBox* ListeAVI;
    QGroupBox* GroupAutonome;
    QRadioButton* cbLinuxInterne;
    QRadioButton* cbLinuxExterne;

    // The folder edits' exit handlers: the text in lower case.
    void EditRepExit() { metEnMinuscules(EditRep); }
    void EditRepPoolingFtpExit() { metEnMinuscules(EditRepPoolingFtp); }
    void EditRepExportExit() { metEnMinuscules(EditRepExport); }
    void EditRepExportSnapshotExit() { metEnMinuscules(EditRepExportSnapshot); }
    void EditRepExportVideoExit() { metEnMinuscules(EditRepExportVideo); }
    // The "..." buttons: a folder of the recorder's drives picked for their edit.
    void BtnSelRepClick() { choisitDossier(EditRep); }
    void QJBouton1Click() { choisitDossier(EditRepPoolingFtp); }
    void QJBouton2Click() { choisitDossier(EditRepExport); }
    void QJBouton3Click() { choisitDossier(EditRepExportSnapshot); }
    void QJBouton4Click() { choisitDossier(EditRepExportVideo); }

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construitControles();
    void lieChamps();
    void metEnMinuscules(QLineEdit* edit);
    void choisitDossier(QLineEdit* edit);
    void afficheLegendeRedemarrage();
    DatesFermeture datesAEcrire(const ParametresEnregistreur& e) const;

    std::pair<QDate, QDate> joursCharges_; // the days the pickers showed after the load
};

// The caption of the restart box for a minimum free space of `minimum` percent.
QString LegendeRedemarrage(int minimum);

// Registers the page for the tree node "RECORDER" / "STOCKAGE".
void EnregistrePageStockage(RegistreFiches& hote);
