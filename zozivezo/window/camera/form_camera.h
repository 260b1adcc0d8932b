#pragma once
// TFormCamera, the camera page of the settings window ("SETUP" node of a camera): connection,
// stream, storage, audio, PTZ and option fields of one camera record, the camera's recorder
// channel, its thumbnail, and the live picture the preview paint draws into it. Plain fields go
// through the frame's binding; the model and compression lists, the turret values, the preset
// names, the channel and the thumbnail are the page's own parts.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "controls/saisie_port.h"
#include "zozivezo/pages/d_param_tourelle.h"
#include "zozivezo/pages/frame/cadre_fiche.h"
#include "libs/store/enregistrements/parametres_camera.h"

class ConnexionApercu;
class QImage;
class QKeyEvent;

class TFormCamera final : public CadreFiche {
public:
    explicit TFormCamera(QWidget* proprietaire);
    ~TFormCamera() override;

    bool AfficheDonnees() override;
    bool ValideDonnees(bool demande) override;
    // The channel's text in the language now chosen.
    void AppliqueLangue() override;
    // The comparison of the page with the record, its warnings and its reconnect and tree flags.
    void VerifieModifications();

    void ButtonOkClick();
    void ButtonCancelClick();

    // The preview connection whose reconnect flag the page raises and which Ok restarts
    // (the program's one unless a test gives another).
    ConnexionApercu* Apercu = nullptr;

    // Read by the preview paint while the page is open (main thread).
    QLabel* Image;
    QLabel* LabelStatVitesse;
    QLabel* ImageVignette;
    std::filesystem::path CheminVignette;
    uint8_t DemandeVignette = 0;
    uint8_t VignetteAbsente = 0;
    uint8_t VignetteModifiee = 0;

    // Controls named as the page's handlers name them.
    QLabel* LabelVoieNom;
    QLabel* LabelLibelle;
    QLineEdit* EditLibelle;
    QCheckBox* cbActive;
    QLabel* LabelModeles;
    QComboBox* LstModeles;
    QComboBox* ComboBoxEntree;
    QLabel* LabelCompression;
    QComboBox* cbCompression;
    QLabel* LabelAdresseIp;
    QLineEdit* EditAdresseIp;
    QLineEdit* EditUser;
    QLineEdit* EditMdp;
    QLabel* LabelHttpPort;
    QLabel* LabelRtspPort;
    QLabel* LabelRtspPortUnicast;
    QLabel* LabelPortTemperature;
    SaisiePort* SpinHttpPort;
    SaisiePort* SpinRtspPort;
    SaisiePort* SpinRtspPortUnicast;
    SaisiePort* spinPortTemperature;
    QSpinBox* SpinDaysEnr;
    QLabel* LabelCheminStockage;
    QLineEdit* EditCheminStockage;
    QLineEdit* EditCheminStockageBis;
    TQJBouton* BtnSelRep;
    TQJBouton* QJBouton1;
    QCheckBox* cbStockageBis;
    QCheckBox* cbPtz;
    QCheckBox* cbAudio;
    QLineEdit* EditMsgAudio;
    TQJBouton* BtnSelAlarme;
    QCheckBox* cbVignetteDynamique;
    QCheckBox* cbDistante;
    QCheckBox* cbAudioLocal;
    QLabel* LabelGridPresets;
    QTableWidget* GridNomsPresets;
    QCheckBox* cbDoubleFlux;
    QLabel* LabelFpsFixe;
    QSpinBox* SpinFpsFixe;
    QCheckBox* cbEncodageVolee;
    QComboBox* ComboBoxQualiteEncodage;
    QComboBox* LstFamillesCam;
    QComboBox* cbAmpliSon;
    QCheckBox* cbCarteSD;
    QSpinBox* SpinVarNVG;
    QCheckBox* cbPrioritaireNVG;
    QSpinBox* SpinRetardAudio;
    QLabel* LabelFpsH264;
    QSpinBox* SpinFpsH264;
    QCheckBox* cbUltraRapide;
    QCheckBox* cbRotation90;
    QCheckBox* cbTourelle;
    TQJBouton* BtnTourelle;
    QCheckBox* cbRebootDefaut;
    QCheckBox* cbFluxReduit;
    QCheckBox* cbFluxReduitStocke;
    QLineEdit* EditLibelleVoie;
    TQJBouton* BtnSelVoie;
    QLabel* ImageWarningVoie;
    QLabel* ImageWarningStockage;
    QLabel* ImageWarningCompression;
    TQJBouton* BtnVignette;
    TPanel* PanelCamera;
    TQJBouton* BoutonRechercheCameras;

    // Recorder and channel of the camera (1-based channel, 0 = none), and as last loaded or saved.
    int32_t IdEnregistreur = 1;
    int32_t IndexEnregistreur = -1;
    int32_t VoieEnregistreur = 0;
    int32_t IdEnregistreurCharge = 0;
    int32_t VoieCharge = 0;
    ParametresTourelleCamera ParametresTourelle;
    // The label's text before its last change.
    std::string LibellePrecedent;
    // The exclamation sound of a filtered paste (tests count it).
    std::function<void()> SonAvertissement;
    // The label and PTZ steps of the save: re-sort, reload, tree rebuild.
    bool RafraichissementArbre = false;

    // Model and compression lists.
    bool ChargeListeModeles();
    int IndexModeleListe(int32_t numero) const;
    int32_t ModeleChoisi() const;
    std::string FichierModeleChoisi() const;
    std::string FichierModeleListe(int index) const;
    bool RemplitListeCompressions();
    int IndexCompressionListe(int32_t code) const;
    int32_t CompressionChoisie() const;
    void AppliqueModeleCamera();
    void AjusteVitesseFixeH264();

    // Handlers of the model, compression and option boxes.
    void LstModelesChange();
    void cbCompressionChange();
    void cbAudioClick();
    void cbDoubleFluxClick();
    void cbTourelleClick();
    void cbDistanteClick();
    void BtnTourelleClick();
    void BoutonRechercheCamerasClick();
    void BtnSelAlarmeClick();

    // Text filters: the label and the address as they are typed and changed.
    bool EditLibelleKeyPress(QKeyEvent& touche);
    void EditLibelleChange();
    bool EditAdresseIpKeyPress(const QKeyEvent& touche);
    void EditAdresseIpChange();
    // Both storage folder texts as the user knows them: a text that names the stored folder
    // (the recorder's disks ignore case) is the stored text, one that names an existing folder
    // is spelt as on disk.
    void DossiersConnus();
    void BtnVignetteClick() { DemandeVignette = 1; }

    // Channel text and thumbnail.
    std::string TexteVoieCamera();
    bool ChargeVignette();

    // Storage folders and recorder channel: the folder follows the label, the channel and the
    // folder picks; the thumbnail path follows the label.
    // A proposal that is the stored folder but for letter case gives the stored folder.
    void RecalculeCheminStockage();
    // The storage folder proposed for `dossier` taken as the current folder (or a picked root).
    std::string dossierPropose(const std::string& dossier);
    // Puts a folder text into its edit; one longer than the edit's field is refused with a box
    // naming the field (`champ`), and the edit keeps its text. False when refused.
    bool poseDossier(QLineEdit* edit, const QString& champ, const std::string& dossier);
    void RecalculeCheminVignette();
    void BtnSelRepClick();
    void QJBouton1Click();
    void BtnSelVoieClick();
    // The camera page's step of the preview paint: with a picture and a thumbnail path, the
    // picture stretched over a grey 120 x 90 thumbnail, shown and saved at once to CheminVignette
    // as a 24-bit Windows bitmap; a thumbnail that existed marks the page modified; both requests
    // are cleared. Without a picture or path nothing changes and both requests stay. False when
    // nothing was taken.
    bool CaptureVignette(const QImage& image);

protected:
    bool PageModifiee(const uint8_t* enregistrement) const override;

private:
    void construitControles();
    void construitLiaisons();
    void connecteGestionnaires();
    void InitialiseControlesCamera();
    void RemplitListeZones();

    void chargeEnregistrement(ParametresCamera& camera);
    void appliqueVisibilites();
    void chargeVoie();
    void chargeImages(const std::string& libelle);
    void chargePresets(const ParametresCamera& camera);
    bool ecritCamera();
    void ecritEnregistrement(ParametresCamera& camera);
    void ecritLiens(const ParametresCamera& camera);
    // The deferred rename of a changed storage folder; false when it could not be noted, and
    // then nothing is saved. A rename the recorder must not make is only journalled.
    bool noteRenommageDossier(const std::string& ancien);
    void ecritImages(const std::string& libelle);
    void etapesArbre();
    void marqueDrapeaux();
    bool presetsModifies(const ParametresCamera& camera) const;
    bool tourelleModifiee(const ParametresCamera& camera) const;
    bool compressionModifiee(const ParametresCamera& camera) const;
    ParametresCamera* cameraCourante() const;
    ConnexionApercu& apercu();
    bool EncodageVoleeDisponible() const;
    // A box of the page: the text (message numeroTexte when above 0, else `texte` as it is),
    // the caption of message numeroTitre (or its default); the answer.
    static int Boite(int numeroTexte, std::string texte, int numeroTitre, std::string_view titre, int style);
    // An OK box with caption message 18.
    static void BoiteErreur(int numeroTexte, std::string texte) { Boite(numeroTexte, std::move(texte), 18, "Erreur", 0); }
    void SuspendAnalyseApercu();

    void connecteFiltres();
    // The save's checks: the missing fields and the conflicts with other cameras in one box,
    // then the folder or compression question.
    bool VerifieCamera();
    std::string conflitCamera() const;
    std::string champsManquants() const;
    bool questionsEnregistrement();
    bool modeleThermique(const ParametresCamera& autre) const;
    // Steps 2 to 6 and 9 of the model application: what the model's capabilities offer.
    void AppliqueCapacitesModele();
    void appliqueDoubleFluxModele();
    void appliqueChoixCamera(const std::vector<std::string>& champs);
    // The label names another camera (ignoring case): in the table, or in the camera file of
    // the last send, whose labels the thumbnails keep until the next one.
    bool libelleAutreCamera(const std::string& libelle) const;
    // The file of the data folder named after a label: "<label><extension>"; none for a label
    // that makes no file name.
    static std::filesystem::path fichierDonnees(const std::string& libelle, std::string_view extension);
    // The thumbnail path of a label; none when a capture under it could overwrite another
    // camera's thumbnail.
    std::filesystem::path cheminVignettePropre(const std::string& libelle) const;

    std::set<std::size_t> reconnexion_; // bindings whose change reconnects the preview
    std::size_t liaisonPtz_ = 0;
    std::filesystem::path cheminVignetteCharge_;
    // The loaded thumbnail's bytes, which Annuler puts back (none when there was no thumbnail):
    // kept here, so that no copy is left in the data folder.
    std::optional<std::string> vignetteChargee_;
    std::filesystem::path captureHorsChargement_; // a capture under a typed label, until Ok or Annuler
    std::filesystem::path cheminReference_;
};

// The host makes camera pages with this maker (the settings window's "CAMERA"/"SETUP" nodes).
class HoteFiches;
void EnregistrePageCamera(HoteFiches& hote);
