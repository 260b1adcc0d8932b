#pragma once
// The bottom band of the settings window (PanelLog, 80 px): the button bar PanelBoutons with
// the three memo buttons and, in a second column, the data archive button, the data-modified icon and three read-only memos of which one is
// shown at a time. Any change of a memo's text scrolls it to its last line.
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class TQJBouton;

class BandeMessages final : public QWidget {
public:
    explicit BandeMessages(QWidget* parent);

    QWidget* PanelBoutons = nullptr;
    TQJBouton* ButtonMessages = nullptr;
    TQJBouton* ButtonAlarmes = nullptr;
    TQJBouton* ButtonHistorique = nullptr;
    TQJBouton* BoutonArchiver = nullptr; // its click is the window's
    QLabel* ImageDataStatus = nullptr; // shown while the configuration is modified
    QPlainTextEdit* MemoMessages = nullptr;
    QPlainTextEdit* MemoAlarmes = nullptr;
    QPlainTextEdit* MemoJournal = nullptr;

    void ButtonMessagesClick();
    void ButtonAlarmesClick();
    void ButtonHistoriqueClick();
    // Loads the program journal into MemoJournal; a read failure is ignored.
    void ChargeJournal();
    // Each memo button drawn selected when its tag is set; the archive button never is.
    void AppliqueLookBoutons();

private:
    void montre(QPlainTextEdit* memo, TQJBouton* bouton);
};
