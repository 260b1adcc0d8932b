#pragma once
// The single-recorder download dialog asked at the start of a remote viewer: the recorder's
// address and port, the link kind, and the download itself (telechargement_site.h).
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QTimer;
class TQJBouton;

class TDTelechargement : public QDialog {
public:
    explicit TDTelechargement(QWidget* parent = nullptr);

    QLabel* Panel2;
    QGroupBox* GroupBox1;
    QLabel *Label1, *Label2;
    QLineEdit *AdresseIP, *Port;
    QRadioButton *FlagLocal, *FlagAdsl;
    QCheckBox* FlagRecupImages;
    QProgressBar* Jauge;
    TQJBouton *QJBouton1, *QJBouton2;
    QTimer* TimerInit;
    // How long the full bar stays before the dialog closes.
    int DelaiFermetureMs = 250;

    void TimerInitTimer();
    void FlagLocalClick();
    void FlagAdslClick();
    void QJBouton1Click();
    void QJBouton2Click();

private:
    void PoseTextes();
};

// The progress step of both download dialogs: a full bar starts again at 0, then advances by
// one, and the bar is repainted.
void AvanceJauge(QProgressBar& jauge);
// Dresses a download dialog with the live look (font, colours, both buttons), then reads the
// base lines of the fetched look file again; answers the logo file it names.
std::string ChargeApparence(QWidget& dialogue, TQJBouton* ok, TQJBouton* annuler);
