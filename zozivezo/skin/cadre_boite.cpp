/*
 * Outlines a box with a child widget that covers it and paints only four edge strips. EncadreBoite
 * restyles the frame already on the box or creates one, which the box then owns. The frame filters
 * its parent's events to keep its size and stay on top.
 */
#include "zozivezo/skin/cadre_boite.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

class CadreBoite final : public QWidget {
public:
    CadreBoite(QWidget* boite, TColor couleur, int epaisseur) : QWidget(boite)
    {
        setObjectName("CadreBoite");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        Change(couleur, epaisseur);
        boite->installEventFilter(this);
        // The filter sees only later resizes, so the present size is taken here.
        setGeometry(boite->rect());
        raise();
    }

    void Change(TColor couleur, int epaisseur)
    {
        couleur_ = zr8::versQColor(couleur);
        epaisseur_ = std::max(epaisseur, 1);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int e = epaisseur_;
        // With a 100 by 50 box and width 2, the bottom strip starts at 48 and the right one at 98.
        for (const QRect& bord : {QRect(0, 0, width(), e), QRect(0, height() - e, width(), e), QRect(0, 0, e, height()),
                                  QRect(width() - e, 0, e, height())})
            p.fillRect(bord, couleur_);
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet == parentWidget() && evenement->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        else if (objet == parentWidget() && evenement->type() == QEvent::ChildAdded)
            raise(); // stays over the panels added later
        return QWidget::eventFilter(objet, evenement);
    }

private:
    QColor couleur_;
    int epaisseur_ = 1;
};

} // namespace

void EncadreBoite(QWidget* boite, TColor couleur, int epaisseur)
{
    if (!boite)
        return;
    // The class has no Q_OBJECT, so the search matches it as a QWidget and the object name
    // identifies it. A new frame needs show() because the box may already be visible.
    if (auto* cadre = boite->findChild<CadreBoite*>("CadreBoite", Qt::FindDirectChildrenOnly))
        cadre->Change(couleur, epaisseur);
    else
        (new CadreBoite(boite, couleur, epaisseur))->show();
}
