#pragma once
// The shapes of the playback panel that show the day: the hour bar I0..I23 (25 x 7, one per
// hour, above the hour buttons) and the 60 minute markers (11 x 5) along the minute cursor,
// placed from the hidden origin shape Shape1. Each shape is hidden when its hour or minute has
// nothing, red when it has an alarm, else blue when it has recordings.
#include <QPointer>
#include <QWidget>
#include <array>

#include "libs/recordings/reponses_locales.h"

inline constexpr int NombreMarqueursMinutes = 60;
inline constexpr int NombreHeuresBarre = 24;

// A plain rectangle: a solid brush inside a one-pixel pen.
class FormeRectangle : public QWidget {
public:
    FormeRectangle(QWidget* parent, const QString& nom, QRect geometrie);
    void FixeBrosse(QColor couleur);
    QColor Brosse() const { return brosse_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor brosse_ = Qt::white;
};

// Left of minute marker `minute`, the cursor `largeurCurseur` wide and Shape1 at `gaucheOrigine`.
int GaucheMarqueurMinute(int minute, int largeurCurseur, int gaucheOrigine);

class MarqueursMinutes {
public:
    // CreeMarqueursMinutes: the shapes on `groupe` (the playback panel), the markers spread over
    // `curseur`'s width; Shape1 is made, hidden, when the panel has none. The hour bar sits above
    // the hour button "H0" when there is one, else above the cursor. Published as Courants().
    // The panel's layout may move the cursor after the start: each paint places the shapes again.
    MarqueursMinutes(QWidget* groupe, QWidget* curseur);
    ~MarqueursMinutes();
    MarqueursMinutes(const MarqueursMinutes&) = delete;
    MarqueursMinutes& operator=(const MarqueursMinutes&) = delete;

    // The shapes of the main window; nullptr before its start or after its end.
    static MarqueursMinutes* Courants();

    FormeRectangle* Marqueur(int minute) const { return marqueurs_.at(minute); }
    FormeRectangle* Heure(int heure) const { return heures_.at(heure); }
    void PeintHeures(const Drapeaux24& drapeaux);
    void PeintMinutes(const Drapeaux60& drapeaux);

    // Places the shapes after the cursor's (and the hour buttons') current place.
    void Place();

private:
    QPoint PlaceHeure(int h, QPoint debut) const;

    QPointer<QWidget> groupe_, curseur_, origine_;
    bool origineAlignee_ = false; // Shape1 was made here: it follows the cursor
    std::array<QPointer<FormeRectangle>, NombreMarqueursMinutes> marqueurs_{};
    std::array<QPointer<FormeRectangle>, NombreHeuresBarre> heures_{};
};
