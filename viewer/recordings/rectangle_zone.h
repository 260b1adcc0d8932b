#pragma once
// The zone dialog laid over a frame drawn on a pane: a borderless, always-on-top window, translucent
// red below an opaque title bar "Recherche par zone" holding the digital zoom, the zone search and the
// close buttons. Created once at start; closing only hides it. What the two first buttons do is
// given by the program (OnZoom, OnRecherche).
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>

class TDRectangle : public QDialog {
public:
    TDRectangle();

    QWidget* BarreTitre;
    QLabel* Titre;
    QPushButton *BoutonZoom, *BoutonRecherche, *BoutonFermer;
    std::function<void()> OnZoom, OnRecherche;

    // Alpha of the red body, out of 255.
    static constexpr int Alpha = 100;

protected:
    void resizeEvent(QResizeEvent* e) override; // FormResize
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};
