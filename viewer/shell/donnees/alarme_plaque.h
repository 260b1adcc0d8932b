#pragma once
// The plate alarm TDAlarmePlaque: a borderless, half-transparent red rectangle laid over the
// plate-reading region of pane 0's camera, hidden again by TimerVisible 1.5 s later. Closing
// is refused.
#include <QDialog>
#include <QLabel>
#include <QRect>
#include <QTimer>
#include <array>
#include <cstdint>
#include <optional>

class TLecteurPrincipale;

class TDAlarmePlaque : public QDialog {
public:
    TDAlarmePlaque();
    QLabel *Label1, *Label2, *Label3; // never filled
    QTimer* TimerVisible;
    void TimerVisibleTimer();

protected:
    void closeEvent(QCloseEvent* evenement) override;
};

// Left and top of the region in percent of the picture, its width and height reduction codes.
using ZonePlaque = std::array<int32_t, 4>;
// The region over a picture area `image` whose top `titre` pixels are the pane's title bar (the
// top is also moved down by 42 pixels); nothing when the area has no width or no height left.
std::optional<QRect> RectangleAlarmePlaque(const QRect& image, int titre, const ZonePlaque& zone);

// Places the alarm over the main window's picture area from pane 0's region and shows it;
// nothing without the window or when pane 0's camera does not read plates.
void PlaceAlarmePlaque(TLecteurPrincipale& form, TDAlarmePlaque* alarme);
// The double click on pane 0's data label "L1": a shown alarm is placed again, a hidden one
// stays hidden.
void L1DblClick(TLecteurPrincipale& form, TDAlarmePlaque* alarme);
// Routes the double clicks of "L1" to L1DblClick.
void BrancheL1DblClick(TLecteurPrincipale& form, TDAlarmePlaque& alarme);
