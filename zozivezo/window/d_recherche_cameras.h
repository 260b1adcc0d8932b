#pragma once
// TDRechercheCameras: the camera discovery dialog, modal. Its bytes live as long as the
// program: RechercheEnCours while it is open (the focus message then leaves the window where
// it is), RechercheComplete (1 full mode, 0 pick mode), ReglageAutomatique (ask for the bulk
// configuration after opening) and CameraChoisie (a camera was picked; cleared at creation).
// It probes the network (seven sockets, the multicast probe thread, the side tool "Trovalux")
// and lists one line per camera found, sorted.
#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "zozivezo/window/decouverte/sondes.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QTimer;
class TQJBouton;
class PrisesSondes;
namespace zr8 {
class ChildProgram;
}

class TDRechercheCameras final : public QDialog {
public:
    explicit TDRechercheCameras(QWidget* owner);
    ~TDRechercheCameras() override;

    static inline uint8_t RechercheEnCours = 0;
    static inline uint8_t RechercheComplete = 1;
    static inline uint8_t ReglageAutomatique = 0;
    static inline uint8_t CameraChoisie = 0;
    static inline uint8_t MarqueBrenvik = 0;
    static inline int32_t NbProcesseurs = 0;
    // Groups, ports, interface and delays of the probes (tests move them to loopback).
    static ParametresDecouverte& Parametres();

    // Clears the list and sends every probe.
    void RechercheCameras();
    // The lines of the list, in list order (Windows-1252).
    std::vector<std::string> Lignes() const;
    // Adds a line unless its MAC column is listed already, then checks the IP conflicts.
    void AjouteLigne(const std::string& ligne);

    TQJBouton* BoutonFermer = nullptr;
    TQJBouton* BoutonRecherche = nullptr;
    TQJBouton* BoutonTous = nullptr;
    TQJBouton* BoutonAucun = nullptr;
    TQJBouton* BoutonImport = nullptr;
    TQJBouton* BoutonReglage = nullptr;
    TQJBouton* BoutonImportCamera = nullptr;
    TQJBouton* BoutonWeb = nullptr;
    TQJBouton* BoutonAdrIP = nullptr;
    QLineEdit* EditBroadcast = nullptr;
    QComboBox* EditFPS = nullptr;
    QComboBox* EditResolution = nullptr;
    QComboBox* EditQualite = nullptr;
    std::vector<QLabel*> LegendesChamps; // the captions of the broadcast address and the three lists
    QLabel* LabelEntete = nullptr;
    QLabel* LabelConflit = nullptr;
    QLabel* LabelInfo = nullptr;
    QProgressBar* Jauge = nullptr;
    QListWidget* Liste = nullptr;
    QTimer* TimerRecherche = nullptr;
    QTimer* TimerParametrage = nullptr;
    QTimer* TimerRegleCamerasZEL = nullptr;
    QTimer* TimerHuatu = nullptr;
    QTimer* TimerUniview = nullptr;

    void BoutonTousClick();
    void BoutonAucunClick();
    void BoutonWebClick();
    void BoutonAdrIPClick();
    void ListeDblClick();
    void BoutonReglageClick();
    void BoutonImportClick();
    void BoutonImportCameraClick();
    void TimerRechercheTimer();
    void TimerRegleCamerasZELTimer();
    void TimerParametrageTimer();
    void TimerHuatuTimer();
    void TimerUniviewTimer();

    // What the dialog does with the cameras found.
    static inline int32_t ProchaineLigneReglage = 0; // bulk run: next line index
    static inline int32_t NbLignesReglage = 0;       // lines when the run started
    static inline int32_t NbCamerasConfigurees = 0;
    void RegleCameras();
    void ChangeAdresseIPCamera();
    void ChoisitCameraPourFiche();
    // The bulk configuration's log file.
    static std::filesystem::path JournalReglage();

private:
    void FormCreate();
    void CreeControles();
    void CreeTimers();
    void AppliqueSkin();
    void Repond(Sonde sonde, const std::string& donnees, const std::string& expediteur);
    void LanceTrovalux();
    void CocheTout(bool coche);
    // The selected line, or empty.
    std::string LigneChoisie() const;
    std::vector<std::string> LignesCochees() const;
    // The lines of the model list: the main window's, else read from the DEVICES folder.
    std::vector<std::string> LstModeles() const;
    // A box titled with the dialog's caption; its answer.
    int Boite(const std::string& texte, int style) const;
    bool Demande(const std::string& texte) const;
    void FinReglage();

    PrisesSondes* Prises = nullptr;
    std::unique_ptr<zr8::ChildProgram> Trovalux;
};
