#pragma once
// TFormEnvoiAlarmeGene, the page of the alarm transmitter ("TRANSMETTEUR" node): the settings
// every alarm rule shares, on four tabs: general (delays, sound messages, the peripheral port,
// the inhibition input, the watchdog output and its daily mail, inactivity, stable outputs),
// mail (SMTP, with a test mail of the values on screen), SMS modem and telephone box. Every
// field goes through the frame's binding but the two device pairs, which the page keeps so that
// a pair no list line offers survives a save until the user picks another line.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <string>
#include <vector>

#include "zozivezo/pages/frame/cadre_fiche.h"
#include "zozivezo/pages/frame/saisies_admises.h"

class RegistreFiches;

class TFormEnvoiAlarmeGene final : public CadreFiche {
public:
    explicit TFormEnvoiAlarmeGene(QWidget* proprietaire);

    QTabWidget* Onglet;
    QWidget* PageGeneral;
    QWidget* PageMessagerie;
    QWidget* PageSms;
    QWidget* PageTelealarme;

    QSpinBox* SpinDelaiAlarmesMn;
    QLineEdit* EditMsgAudioAlarme;
    TQJBouton* BtnMsgAudioAlarme;
    QLineEdit* EditMsgAudioDefaut;
    TQJBouton* BtnMsgAudioDefaut;
    QSpinBox* SpinAlarmeIoPort;
    TPanel* PanelInhibition;
    QComboBox* LstPeriphs;
    QComboBox* LstEtatInhibIo;
    QRadioButton* RbStable;
    QRadioButton* RbImpulsion;
    QSpinBox* SpinDureeInhib;
    TPanel* PanelWD;
    QComboBox* LstPeriphsWD;
    QCheckBox* cbWDDefCamera;
    QCheckBox* cbEnvoiMailSiOK;
    QLineEdit* EditHeureMail;
    QLineEdit* EditMinuteMail;
    QLineEdit* EditAdresseMailOK;
    TPanel* PanelInactivite;
    QLineEdit* EditTempsInactivite;
    QCheckBox* cbTempoDefaut;
    QSpinBox* SpinTempoDefaut;
    TPanel* PanelSorties;
    QLineEdit* EditTempsSortiesStables;
    QCheckBox* cbAcquitBip;

    QLabel* LabelSmtpServeur;
    QLineEdit* EditSmtpServeur;
    QLabel* LabelSmtpLogin;
    QLineEdit* EditSmtpLogin;
    QLabel* LabelSmtpPassword;
    QLineEdit* EditSmtpPassword;
    QLabel* LabelSmtpExpeNom;
    QLineEdit* EditSmtpExpeNom;
    QLabel* LabelSmtpExpeEmail;
    QLineEdit* EditSmtpExpeEmail;
    QLabel* LabelSmtpRepliEmail;
    QLineEdit* EditSmtpRepliEmail;
    QCheckBox* cbForcePortSmtp;
    QLineEdit* EditPortSmtp;
    TQJBouton* BoutonTestMail;

    QComboBox* lstSmsModemPort;
    QLineEdit* EditSmsModemInit1;
    QLineEdit* EditSmsModemInit2;
    QLineEdit* EditSmsModemInit3;
    QLineEdit* EditSmsModemInit4;
    QLineEdit* EditSmsModemInit5;

    QLineEdit* EditTelAdresseIpBoitier;
    QSpinBox* SpinTelDureeAppelSec;
    QLineEdit* EditTelDecrocheTouche;
    QLineEdit* EditTelDecrocheMsgInvite;
    TQJBouton* BtnDecrocheMsgInvite;
    QSpinBox* SpinTelRepetitions;
    QCheckBox* cbTelAcquitFlag;
    QLineEdit* EditTelAcquitCode;
    QLineEdit* EditTelAcquitMsgInvite;
    TQJBouton* BtnAcquitMsgInvite;
    QSpinBox* SpinTelAcquitEssais;
    QLineEdit* EditTelAcquitMsgEchec;
    TQJBouton* BtnAcquitMsgEchec;
    QLineEdit* EditTelAcquitMsgOk;
    TQJBouton* BtnAcquitMsgOk;
    QLineEdit* EditTelAcquitMsgNeant;
    TQJBouton* BtnAcquitMsgNeant;
    QLineEdit* EditTelPrefixeSortant;
    QCheckBox* cbTelAcquitArretSiUn;
    QSpinBox* SpinTelAcquitReiterations;

    // The (device id, number) pairs of the inhibition input and the watchdog output.
    int32_t InhibPeripherique = 0, InhibEntree = 0;
    int32_t WDPeripherique = 0, WDSortie = 0;

    void InitialiseControles();
    bool VerifieDonnees();
    int IndexLigneListe(int32_t idPeripherique, int32_t numero, const QComboBox* liste) const;

    void LstPeriphsChange();
    void LstPeriphsWDChange();
    // The sound picker of the seven "..." buttons; the chosen file goes to the button's edit.
    void BtnDecrocheMsgInviteClick(TQJBouton* bouton);
    void BoutonTestMailClick();

protected:
    void ChargePage(const uint8_t* enregistrement) override;
    bool PageModifiee(const uint8_t* enregistrement) const override;
    void EcritPage(uint8_t* enregistrement) override;
    bool VerifieSaisie() override { return VerifieDonnees(); }
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construitControles();
    zr8::PortSaisi portSmtp() const;
    QWidget* construitGeneral();
    QWidget* construitMessagerie();
    QWidget* construitSms();
    QWidget* construitTelealarme();
    void construitLiaisons();
    void connecte();
    const std::vector<std::string>& lignes(const QComboBox* liste) const;

    std::vector<std::string> lignesEntrees_, lignesSorties_;
    std::vector<std::pair<TQJBouton*, QLineEdit*>> boutonsSons_;
};

void EnregistrePageEnvoiAlarmeGene(RegistreFiches& hote);
