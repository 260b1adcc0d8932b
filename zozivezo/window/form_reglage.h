#pragma once
// The main window of the settings program: the settings tree, the page host, the preview's
// place, the message and journal memos. Created first, as the application's main form.
#include <QMainWindow>
#include <string>
#include <vector>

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
    QWidget* PanneauPage = nullptr;
    QPlainTextEdit* MemoMessages = nullptr;
    QPlainTextEdit* MemoJournal = nullptr;
    QTimer* TimerFermeture = nullptr;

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
