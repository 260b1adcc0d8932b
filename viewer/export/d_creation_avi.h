#pragma once
// The film export dialog "Création d'un film": one camera of the film camera table, one day
// between a start and an end time, exported by the chosen writer (the player's format, AVI, or
// an external encoder) into a file the user names; then the film can be viewed and the player
// copied beside it.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/qjv_bouton.h"
#include "viewer/export/film_lecteur.h"
#include "viewer/export/valeurs_film.h"

// What the dialog asks of the rest of the viewer; every field has the viewer's own default.
struct ServicesFilm {
    // The input box: caption, prompt, default; nothing when cancelled.
    std::function<std::optional<std::string>(const std::string&, const std::string&, const std::string&)> SaisieNom;
    // The save dialog: filter "Film (*.mp4)|*.mp4", default name; the chosen path, nothing when cancelled.
    std::function<std::optional<std::string>(const std::string&, const std::string&)> ChoixSauvegarde;
    // What the writers take from the viewer (the dialog adds its gauge step).
    std::function<ContexteExport()> Contexte;
    // The writers, each a function of the dialog's values.
    using Ecrivain = std::function<int(const DemandeFilm&, const ContexteExport&)>;
    Ecrivain ExportLecteur, ExportAvi, ExportEncodeur;
    // Starts the player on a film, or opens another film with the desktop's opener.
    std::function<void(const std::string&)> LanceLecteur, OuvreDocument;
    // With the recorder record's file-name option: its export folder as a local path (empty
    // when the recorder's text maps to none); nothing without the option.
    std::function<std::optional<std::filesystem::path>()> DossierExportImpose;
    // The film camera table of the logged-on user.
    std::function<std::vector<CameraFilm>()> Cameras;
    // The present moment, whose local day is the default film day; the system clock unless set.
    std::function<std::chrono::system_clock::time_point()> Maintenant;

    static ServicesFilm Defaut();
};

class TDCreationAvi : public QDialog {
public:
    explicit TDCreationAvi(QWidget* parent = nullptr, ServicesFilm services = ServicesFilm::Defaut());

    QLabel *Label1, *Label2, *Label4, *Label6, *Label7, *Label8, *Label9, *LabelInfo;
    QComboBox* ListeCamera;
    QDateEdit* DateFilm;
    QLineEdit *HeureDeb, *MinuteDeb, *SecondeDeb, *HeureFin, *MinuteFin, *SecondeFin;
    QGroupBox *GroupBox1, *GroupeAVI;
    QSlider* Compression;
    QCheckBox *FlaAudio, *FlagMesures;
    QRadioButton *FlagZR8, *FlagAVI, *FlagWMF;
    TQJBouton *QJBouton1, *QJBouton2, *BoutonStop, *BoutonVisu, *BoutonCopierLecteur;
    QProgressBar* Jauge;
    QTimer* Timer1;

    void FormCreate();
    void RemplitListeCamerasFilm();
    void AfficheCaseDonnees();
    void AvanceJauge();
    void Timer1Timer();
    void QJBouton1Click() { Timer1->start(); }
    void QJBouton2Click() { close(); }
    void BoutonStopClick();
    void BoutonVisuClick();
    void BoutonCopierLecteurClick();
    void FlagZR8Click();
    void FlagAVIClick();
    void FlagWMFClick();
    void FlaAudioClick();

    // The film camera table, in the order of ListeCamera.
    const std::vector<CameraFilm>& TableCamerasFilm() const { return cameras_; }
    const CameraFilm* CameraChoisie() const;
    // The dialog's values as the writers take them.
    DemandeFilm Demande() const;
    const std::string& CheminFilm() const { return cheminFilm_; }
    bool DemandeArretFilm() const { return arret_; }

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    void Construit();
    void Relie();
    void Legendes();
    std::optional<std::string> Cible(FormatFilm format);
    int Ecrit(FormatFilm format);
    FormatFilm Format() const;
    void MontreResultat(int resultat);

    ServicesFilm services_;
    std::vector<CameraFilm> cameras_;
    std::string cheminFilm_;
    bool arret_ = false;
};
