/*
 * Draws the marker's line and masks the window to it. Each resize restarts a short timer, and only
 * when the size has settled are picture and mask rebuilt, together. A change of Couleur or Sens
 * therefore shows only after TimerResizeTimer has run again.
 */
#include "viewer/shell/annexes/repere.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "viewer/shell/annexes/masque_couleur.h"

TDRepere::TDRepere(int numero, int delaiResizeMs) : NumeroFenetre(numero)
{
    setObjectName(QString("DRepere%1").arg(numero));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    TimerResize = new QTimer(this);
    TimerResize->setInterval(delaiResizeMs);
    connect(TimerResize, &QTimer::timeout, this, [this] { TimerResizeTimer(); });
}

void TDRepere::TimerResizeTimer()
{
    TimerResize->stop();
    const int w = width(), h = height();
    Image1 = QImage(size(), QImage::Format_RGB32);
    Image1.fill(Qt::yellow);
    QPainter peintre(&Image1);
    peintre.setPen(QPen(Couleur, 3, Qt::SolidLine));
    if (Sens)
        peintre.drawLine(w, 0, 0, h);
    else
        peintre.drawLine(0, 0, w, h);
    peintre.end();
    MasqueCouleurCle(*this, Image1, Qt::yellow);
    update();
}

void TDRepere::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    // The widget declares opaque painting, so it must fill its own background even before the
    // first drawing exists.
    if (Image1.isNull())
        peintre.fillRect(rect(), Qt::yellow);
    else
        peintre.drawImage(0, 0, Image1);
}

void TDRepere::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    // Starting a running timer restarts its delay, so a burst of resizes gives one redraw.
    TimerResize->start();
}

void TDRepere::mousePressEvent(QMouseEvent* evenement)
{
    appui_ = evenement->globalPosition().toPoint();
}

void TDRepere::mouseReleaseEvent(QMouseEvent* evenement)
{
    // The window jumps on release instead of following the pointer: pressed at (100, 100) and
    // released at (130, 90), it moves by (30, -10).
    move(pos() + evenement->globalPosition().toPoint() - appui_);
}

void TDRepere::mouseDoubleClickEvent(QMouseEvent*)
{
    hide();
}

void TDRepere::closeEvent(QCloseEvent* evenement)
{
    // The close is refused and the window only hidden, so it can be shown again.
    evenement->ignore();
    hide();
}
