#pragma once
// The main window of the settings program: the settings tree, the page host, the preview's
// place, the message and journal memos. Created first, as the application's main form.
#include <QMainWindow>
#include <string>
#include <vector>

class ArbreReglage;
class FicheReglage;
class HoteFiches;
class QPlainTextEdit;
class QTimer;
class QTreeWidget;

namespace zr8::bus {
class BusQt;
}

class TFormReglage final : public QMainWindow {
public:
    // parametres: the command-line parameters (the first two are a user name and a password
    // for the automatic log-on). bus: the delivery of broadcast messages (may be null).
    TFormReglage(zr8::bus::BusQt* bus, std::vector<std::string> parametres, QWidget* parent = nullptr);
    ~TFormReglage() override;

    // Handler of the broadcast messages: the focus message brings the window to the front.
    void ApplicationEvents1Message(quint32 id, quint32 wParam, quint32 lParam);

    QTreeWidget* TreeViewRec = nullptr;
    QWidget* PanneauBoutons = nullptr;
    QWidget* PanelClient = nullptr; // right of the tree; origin of the zone pickers
    QWidget* PanelForm = nullptr;   // inside PanelClient: owner and parent of the shown page
    QPlainTextEdit* MemoMessages = nullptr;
    QPlainTextEdit* MemoJournal = nullptr;
    QTimer* TimerFermeture = nullptr;
    ArbreReglage* Arbre = nullptr; // the tree's records, searches and timer
    HoteFiches* Hote = nullptr;    // the page host: the shown page and the preview's camera

    // Loads the language file of the program's folder into the language tables.
    bool ChargeMultilingue();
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

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void construit();
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void FormDestroy();
    void appliqueLook();
    void placeFenetre();
    void retientFenetre();

    std::vector<std::string> parametres_;
    bool premierAffichage_ = true;
};

// The one main window; null before its creation and after its destruction.
TFormReglage* FormReglage();
