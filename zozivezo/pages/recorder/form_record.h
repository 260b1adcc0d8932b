#pragma once
// TFormRecord, the settings page of the recorder ("RECORDER" / "SETUP"): identity, network ports
// and service options of the single recorder record. Plain fields go through the frame's
// binding; the channel count (its reduction is confirmed and frees channels), the web quality
// kept in two bytes and the multi-site file choice are the page's own parts.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <filesystem>
#include <functional>

#include "zozivezo/pages/frame/cadre_fiche.h"

class RegistreFiches;

class TFormRecord final : public CadreFiche {
public:
    explicit TFormRecord(QWidget* proprietaire);

    // The open-file dialog of "...": (page, start folder, filter) -> the chosen file, empty
    // when cancelled. Tests replace it.
    std::function<QString(QWidget*, const QString&, const QString&)> ChoixFichier;

    QLabel* LabelAdresseIp;
    QLineEdit* EditAdresseIp;
    QLineEdit* EditLibelle;
    QSpinBox* SpinNbVoies;
    QSpinBox* SpinServeurWebPort;
    QSpinBox* SpinServeurWebPortHttps;
    QSpinBox* spinPortFtp;
    QSpinBox* SpinRedistVideoPort;
    QSpinBox* SpinEnvoiAlameMonitoringPort;
    QLabel* LabelAlarmeGestionIp;
    QLineEdit* EditAlarmeGestionIp;
    QSpinBox* SpinAlarmeGestionPort;
    QSpinBox* SpinAlarmeNetIoPort;
    QSpinBox* SpinAlarmeCameraPort;
    QSpinBox* SpinAlarmeConfigPort;
    QSpinBox* SpinPortCaissesLeo;
    QSpinBox* SpinPortCaissesOmc;
    QSpinBox* SpinPortCaissesStrator;
    QSpinBox* SpinPortAxc;
    QSpinBox* SpinPortMesure;
    QSpinBox* SpinPortRecoFace;
    QSpinBox* SpinPortDetectMvtSimp;
    QSpinBox* SpinPortSensivic;
    QSpinBox* spinPortPlaques;
    QSpinBox* spinPortInfoPlaques;
    QSpinBox* SpinJournalMaxKo;
    QSlider* PotarCompressionStreaming;
    QSlider* PotarPTZAxis;
    QCheckBox* cbDeconAutoClientsAdsl;
    QCheckBox* cbAccesAnonyme;
    QCheckBox* cbInterdireNonHeberges;
    QCheckBox* cbEncodageMP4Adsl;
    QCheckBox* cbNoEnregAudio;
    QCheckBox* cbAdmDistance;
    QCheckBox* cbAdmDistanceLimitee;
    QCheckBox* cbTrfMinuteDistant;
    QCheckBox* cbJournaliserDetections;
    QCheckBox* cbJournaliserPTZ;
    QCheckBox* cbMasquerCPU;
    QCheckBox* cbReboot;
    QCheckBox* cbRebootCam;
    QCheckBox* cbRebootAdsl;
    QCheckBox* cbBridage;
    QCheckBox* cbNOCPU;
    QCheckBox* cbAudioDblClick;
    QCheckBox* cbBipLocal;
    QCheckBox* cbQualiteDoubleClick;
    QGroupBox* GroupQualiteWeb; // hidden, as on the recorder's own form
    QRadioButton* cbQualiteMaxWeb;
    QRadioButton* cbQualiteMoyWeb;
    QRadioButton* cbQualiteMinWeb;
    QLineEdit* EditFicGeneral;
    TQJBouton* BtnSelRep;

    void cbAdmDistanceClick();
    void BtnSelRepClick();
    // The page's check before the save question: the channel reduction and the two addresses.
    bool VerifieEnregistreur();

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    bool VerifieSaisie() override { return VerifieEnregistreur(); }

private:
    void construitControles();
    void lieChamps();
};

// Registers the page for the tree node "RECORDER" / "SETUP".
void EnregistrePageEnregistreur(RegistreFiches& hote);
