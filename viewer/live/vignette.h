#pragma once
// The thumbnail window "Vignette": a small borderless tool window of the main window (its
// parent), above it but never above other programs' windows, that shows the picture the tree
// picked (a camera's still or live picture, or a plan) beside the tree, and that the operator
// drags onto a pane. The main window places and shows it; it hears the thumbnail
// messages of the bus and broadcasts where it was dropped.
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdint>

namespace zr8 {
class Clock;
namespace bus {
class Bus;
}
} // namespace zr8

inline constexpr int64_t IntervalleRafraichissementVignetteMs = 200;

class TVignette : public QWidget {
public:
    // `bus` carries the drop (none: not sent); `horloge` paces the refresh (the process clock
    // when none); `parent`, the main window, keeps the thumbnail above it.
    explicit TVignette(zr8::bus::Bus* bus = nullptr, zr8::Clock* horloge = nullptr, QWidget* parent = nullptr);

    void FormCreate();
    void Timer1Timer();
    // A message of the bus: the thumbnail messages are handled, the rest ignored.
    void ApplicationEvents1Message(uint32_t id, uint32_t wParam, uint32_t lParam);
    // Shows the shared picture (vignette_partagee.h) at the shared position.
    void AfficheVignette();

    QWidget* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* LabelPasImage = nullptr;
    QTimer* Timer1 = nullptr;
    uint8_t GlisserVignette = 0;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void SourisBas(QPoint global);
    void SourisDeplace(QPoint global);
    void SourisHaut(QPoint global);

    zr8::bus::Bus* bus_;
    zr8::Clock* horloge_;
    QImage bitmapVignette_;
    QPoint depart_;
    int64_t dernierRafraichissement_ = 0;
};
