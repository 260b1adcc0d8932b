#pragma once
// The on-picture marker of the playback view: a borderless window over the picture showing one
// diagonal line; every other pixel is the key colour yellow and lets the picture show through.
// The user drags it; a double-click hides it. Ten are created at start.
#include <QImage>
#include <QTimer>
#include <QWidget>

class TDRepere : public QWidget {
public:
    explicit TDRepere(int numero, int delaiResizeMs = 50);
    const int NumeroFenetre;

    QImage Image1;              // the drawing: yellow with the line
    QColor Couleur = Qt::black; // the line's colour, black or white
    bool Sens = false;          // set: from the top-right corner to the bottom-left one
    QTimer* TimerResize;
    void TimerResizeTimer();

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    QPoint appui_;
};
