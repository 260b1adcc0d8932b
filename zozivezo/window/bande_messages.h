#pragma once
// The bottom band of the settings window (PanelLog, 80 px): the button bar PanelBoutons with
// the three memo buttons and, in a second column, the data archive button, the data-modified icon and three read-only memos of which one is
// shown at a time. Any change of a memo's text scrolls it to its last line.
#include <QWidget>

#include "libs/store/lignes_traduites.h"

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
    // After a change of language: the messages' lines said with the messages of `avant` are said
    // again with those of the language now loaded.
    void TraduitMessages(const TableMessages& avant);

private:
    void montre(QPlainTextEdit* memo, TQJBouton* bouton);
};
