#pragma once
// The widgets of the playback controls on the main window's GroupeCmdMagneto: the date picker
// DateMagneto, the hour buttons H0..H23, the speed gauge JaugeVitesse, the labels LabelEtatPlay,
// LabelVitesse and LabelHeure, the bubble Bulle, with the cursors and buttons the window already
// has. They show the state of the playback controller and hand it the user's actions.
#include <QDateEdit>
#include <QLabel>
#include <QObject>
#include <QSlider>
#include <array>
#include <memory>

#include "viewer/recordings/controle_magneto.h"

struct ControlesLecteur;
class TQJBouton;

class CommandesMagneto final : public QObject, public VueMagneto {
public:
    // `c` holds the window's controls; its clock timer follows the cursors.
    explicit CommandesMagneto(ControlesLecteur& c);
    ~CommandesMagneto() override;

    ControleMagneto& Controle() { return *controle_; }
    // The clock timer's playback duty, while the window is in playback mode.
    void TimerHorlogeMagneto();

    QDateEdit* Date; // "DateMagneto"
    std::array<TQJBouton*, 24> Heures{};
    QSlider* JaugeVitesse;
    QLabel *LabelEtatPlay, *LabelVitesse, *LabelHeure, *Bulle;

    void Montre(const EtatCommandesMagneto& etat) override;
    int Curseur(CurseurLecture c) const override;
    void FixeCurseur(CurseurLecture c, int position) override;
    int LargeurCurseur(CurseurLecture c) const override;
    int GaucheCurseurMinute() const override;
    std::chrono::year_month_day DateMagneto() const override;
    void FixeDateMagneto(std::chrono::year_month_day date) override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    int HautBulle() const;
    QSlider* Glissiere(CurseurLecture c) const;
    void CreeLigneHeures();
    void Relie();
    void ColoreHeure(int heure, bool choisie);

    ControlesLecteur& c_;
    std::unique_ptr<MinuteurMagneto> horloge_;
    std::unique_ptr<ControleMagneto> controle_;
    int heureColoree_ = -1;
};
