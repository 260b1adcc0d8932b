#pragma once
// The main window of the settings program: the title band, the settings tree, the page host,
// the message band, the menus, and its life from creation to the end of the program (log-on,
// timers, "Envoyer" with the reload datagram, the save question and the quit sequence).
#include <QMainWindow>
#include <string>
#include <vector>

#include "zozivezo/window/hote_fiches.h"

class ArbreReglage;
class BandeMessages;
class FicheReglage;
class LargeurArbre;
class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TQJBouton;

namespace zr8::bus {
class BusQt;
}

class TFormReglage final : public QMainWindow {
public:
    // parametres: the command-line parameters (the first two are a user name and a password
    // for the automatic log-on). bus: the delivery of broadcast messages (may be null).
    TFormReglage(zr8::bus::BusQt* bus, std::vector<std::string> parametres, QWidget* parent = nullptr);
    ~TFormReglage() override;

    // Handler of the broadcast messages: the focus message brings the window to the front,
    // unless the camera discovery is open.
    void ApplicationEvents1Message(quint32 id, quint32 wParam, quint32 lParam);

    QWidget* PanelBandeau = nullptr;
    QLabel* ImageBarreTitre = nullptr;
    QLabel* LabelGrandTitre = nullptr;
    QWidget* PanelGauche = nullptr;
    QTreeWidget* TreeViewRec = nullptr;
    QWidget* PanelClient = nullptr; // right of the tree; origin of the zone pickers
    QWidget* PanelForm = nullptr;   // inside PanelClient: owner and parent of the shown page
    BandeMessages* PanelLog = nullptr;
    QWidget* PanelBoutons = nullptr;
    TQJBouton* BoutonArchiver = nullptr;
    QLabel* ImageDataStatus = nullptr;
    QPlainTextEdit* MemoMessages = nullptr;
    QPlainTextEdit* MemoAlarmes = nullptr;
    QPlainTextEdit* MemoJournal = nullptr;
    QMenu* MenuFichier = nullptr;
    QAction* Rechercjedecamras1 = nullptr;
    QAction* Claviervirtuel1 = nullptr;
    QAction* Exportationmultisites1 = nullptr;
    QAction* MenuFichierEnvoi = nullptr;
    QAction* MenuQuitter = nullptr;
    QMenu* MenuLangues = nullptr;
    QAction* MenuLang1 = nullptr;
    QAction* MenuLang2 = nullptr;
    QAction* MenuLang3 = nullptr;
    QMenu* MenuAide = nullptr;
    QAction* MenuAideVersion = nullptr;
    QAction* MenuAideF1 = nullptr; // key F1
    QMenu* MenuSkins = nullptr; // hidden
    QAction* MenuSkinDef = nullptr;
    // The model list "modeles.lst" as loaded at creation, for the camera discovery.
    std::vector<std::string> LstModelesSeq;

    QTimer* TimerAutoClose = nullptr;   // 250 ms: closes the window without the save question
    QTimer* TimerModifConfig = nullptr; // 1 s: the modified icon follows ConfigModifiee
    QTimer* TimerInit = nullptr;        // 50 ms after the log-on: an empty camera table...
    QTimer* TimerInitCam = nullptr;     // ...opens the camera discovery 50 ms later
    bool FermetureAuto = false;
    ArbreReglage* Arbre = nullptr; // the tree's records, searches and timer
    LargeurArbre* TailleArbre = nullptr; // the tree panel's width beside the pages
    HoteFiches* Hote = nullptr;    // the page host: the shown page and the preview's camera

    // Loads the language file of the program's folder into the language tables; Qt's own texts
    // and the dates follow the program's language.
    bool ChargeMultilingue();
    // The caption table: the main window, then every open form. Nothing without a language file.
    void AppliqueLibelles();
    // Dresses the window and its menu buttons from the look and the skin, as the start does.
    void AppliqueSkin();
    // Rebuilds the settings tree; selects the node at `index` when above 0.
    void RemplitArbre(int index);
    // Rebuilds, then selects the node found by object, id and property.
    void RafraichitArbre(const std::string& objet, int id, const std::string& propriete);
    // The same for a compound id compared as a text (monitoring screens).
    void RafraichitArbrePropriete(const std::string& objet, const std::string& idTexte, const std::string& propriete);

    // The page host's operations (see HoteFiches).
    bool ValideFicheCourante();
    bool FicheCouranteModifiee() const;
    void FicheValidee();
    // The two zone pickers the program entry creates, hidden by the host before a page shows.
    void FixeSelecteursZone(QWidget* dRectangle, QWidget* rectangle2);

    // Menu commands.
    void MenuFichierEnvoiClick();
    void MenuAideVersionClick();
    // "Aide": the help document of the language opened, or a box naming the missing file.
    void MenuAideF1Click();
    // "Recherche de caméras": the discovery dialog in full mode, modal.
    void Rechercjedecamras1Click();
    // "Clavier virtuel": the on-screen keyboard program "clavier", when there is one.
    void Claviervirtuel1Click();
    // Exports (boxes through the message service): the data folder copied into ARCHIVES of the
    // program's folder; the multi-site list "multisites.ini" rebuilt from the saved cameras; the
    // alarm list "export_alarmes.txt" of the tables ("Fichier" > "Alarmes" > "Exporter").
    void BoutonArchiverClick();
    void Exportationmultisites1Click();
    void Exporter1Click();
    // "Skins" > "Définir": the look editor, then the window's skin applied again.
    void MenuSkinDefClick();
    // A language of the Langue menu (1 French, 2 English, 3 German).
    void MenuLangClick(int langue);
    // Closes as the auto-close timer does: no save question, unsaved changes are not saved.
    void FermeSansQuestion();
    // The save question at quit; true when the window may close.
    bool DemandeSauvegarde();
    void ChargeJournal();

    // Object commands of the tree, run by the File submenus and the tree's popups: add and
    // delete one object of each kind, in memory; the configuration is marked modified.
    void AjouteUtilisateur();
    void AjouteCamera();
    void AjoutePlan();
    void AjoutePeripherique();
    void AjouteTelecommande();
    void AjouteDestinataire();
    void AjouteAlarme();
    void AjouteCaisse();
    void AjoutePlaque();
    void AjouteAcces();
    void AjouteMesures();
    void AjouteRecoFaces();
    void AjouteEcran(); // a screen of the monitoring record shown last
    void SupprimeUtilisateur();
    void SupprimeCamera();
    void SupprimePlan();
    void SupprimePeripherique();
    void SupprimeTelecommande();
    void SupprimeDestinataire();
    void SupprimeAlarme();
    void SupprimeCaisses();
    void SupprimePlaque();
    void SupprimeAcces();
    void SupprimeMesures();
    void SupprimeRecoFaces();
    void SupprimeEcran(); // the screen the monitoring page shows
    // Copies of the current camera, as many as the duplicate dialog asks, within 120 cameras.
    void DupliqueCamera();
    // The popup the tree offers for the node under the mouse and the states of the delete and
    // duplicate items; the node's row becomes the current line of the node records.
    void MenuSurvolArbre(QTreeWidgetItem* noeud);
    // The last node whose column (1 object, 3 property) is one of the keywords; -1 when none.
    int IndexDernierNoeud(int colonne, const std::vector<std::string>& motsCles) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construit();
    void construitMenus();
    void construitMinuteries();
    void FormCreate();
    bool chargeListeModeles();
    // The background picture of the page area (the program INI's), behind the pages.
    void AfficheImageFond(const QString& chemin);
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void FormDestroy();
    void FormResize();
    void PanelGaucheResize();
    void appliqueLook();
    void placeFenetre();
    void retientFenetre();
    void TimerInitCamTimer();
    // The camera discovery dialog in full mode, modal, the focus message held off meanwhile.
    void OuvreRechercheCameras(int reglageAutomatique);
    // The language items' check marks from the language code.
    void CocheLangue();

    std::vector<std::string> parametres_;
    bool premierAffichage_ = true;
    bool sequenceFinFaite_ = false;
};

// The one main window; null before its creation and after its destruction.
TFormReglage* FormReglage();
