/*
 * Turns the mouse and drag events of a pane into calls to the page's handlers, skipping those left
 * unset. A press records its position; later moves may become a drag if the page allows it, which
 * rules out a click. The drag carries the source Tag as text, the target pane checks it, and
 * depose_ on the source makes sure the page hears of the end once.
 */
#include "zozivezo/pages/monitoring/case_mosaique.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

const char* CaseMosaique::TypeGlisser = "application/x-zr8-case-ecran";

namespace {

// Gives 0 for a foreign drag and also for data that is not a number, which accepteDepot refuses in
// both cases.
int tagGlisse(const QMimeData* donnees)
{
    if (!donnees || !donnees->hasFormat(CaseMosaique::TypeGlisser))
        return 0;
    return donnees->data(CaseMosaique::TypeGlisser).toInt();
}

} // namespace

CaseMosaique::CaseMosaique(int tag, QWidget* parent) : TPanel(parent), tag_(tag)
{
    setObjectName(QStringLiteral("Panel%1").arg(tag));
    setAcceptDrops(true);
    SetColor(clWhite);
}

void CaseMosaique::mousePressEvent(QMouseEvent* evenement)
{
    appui_ = evenement->position().toPoint();
    clicPossible_ = evenement->button() == Qt::LeftButton;
    if (SurAppui)
        SurAppui(tag_);
}

void CaseMosaique::mouseMoveEvent(QMouseEvent* evenement)
{
    if (!(evenement->buttons() & Qt::LeftButton) || !GlisserArme || !GlisserArme())
        return;
    // The distance is the sum of both axes: 3 pixels across and 4 down count as 7.
    if ((evenement->position().toPoint() - appui_).manhattanLength() < QApplication::startDragDistance())
        return;
    clicPossible_ = false;
    glisse();
}

void CaseMosaique::glisse()
{
    auto* donnees = new QMimeData;
    donnees->setData(TypeGlisser, QByteArray::number(tag_));
    // exec returns only once the drag is over, and handlers run meanwhile may delete this pane, so
    // moi is tested before any member is read.
    QPointer<CaseMosaique> moi(this);
    auto* drag = new QDrag(this);
    drag->setMimeData(donnees);
    depose_ = false;
    drag->exec(Qt::MoveAction);
    // A drop on a pane ended the drag there; otherwise it ends here, on no pane.
    if (moi && !depose_ && SurFinGlisser)
        SurFinGlisser(0);
}

void CaseMosaique::mouseReleaseEvent(QMouseEvent* evenement)
{
    // Releasing outside the pane still reports the release, but no click.
    const bool clic = clicPossible_ && rect().contains(evenement->position().toPoint());
    clicPossible_ = false;
    if (SurRelache)
        SurRelache(tag_);
    if (clic && SurClic)
        SurClic(tag_);
}

void CaseMosaique::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    // As on the original platform: the double click first, then the press that comes with it.
    clicPossible_ = false;
    // With clicPossible_ off until the next plain press, the release ending the double click does
    // not count as another click.
    if (SurDoubleClic)
        SurDoubleClic(tag_);
    if (SurAppui)
        SurAppui(tag_);
    appui_ = evenement->position().toPoint();
}

bool CaseMosaique::accepteDepot(const QMimeData* donnees) const
{
    const int source = tagGlisse(donnees);
    return source > 0 && source != tag_; // a pane refuses itself
}

void CaseMosaique::dragEnterEvent(QDragEnterEvent* evenement)
{
    if (accepteDepot(evenement->mimeData()))
        evenement->acceptProposedAction();
    else
        evenement->ignore();
}

void CaseMosaique::dragMoveEvent(QDragMoveEvent* evenement)
{
    if (accepteDepot(evenement->mimeData()))
        evenement->acceptProposedAction();
    else
        evenement->ignore();
}

void CaseMosaique::dropEvent(QDropEvent* evenement)
{
    if (!accepteDepot(evenement->mimeData())) {
        evenement->ignore();
        return;
    }
    evenement->acceptProposedAction();
    // Set while the source is still waiting in exec, so that glisse does not report a second end
    // with 0 afterwards.
    if (auto* source = dynamic_cast<CaseMosaique*>(evenement->source()))
        source->depose_ = true;
    if (SurFinGlisser)
        SurFinGlisser(tag_);
}
