/*
 * Ends a running zone tracing when the user presses elsewhere. The filter rules out other events
 * and presses on the picture before it asks the page registry, and it takes the press only when a
 * tracing was ended.
 */
#include "zozivezo/window/fin_trace_zones.h"

#include <QMouseEvent>
#include <QWidget>

#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/pages/frame/trace_zones.h"

namespace {

TraceZones* pageEnTrace()
{
    for (ClasseFiche c : {ClasseFiche::TFormCirculation, ClasseFiche::TFormSensor}) {
        const FicheOuverte& f = FicheDeClasse(c);
        // A closed page, or one that does not implement TraceZones, gives null and is passed over.
        auto* trace = f.Ouverte ? dynamic_cast<TraceZones*>(f.Page) : nullptr;
        if (trace && trace->EnTraceZones())
            return trace;
    }
    return nullptr;
}

} // namespace

bool FinTraceZonesFiltre::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() != QEvent::MouseButtonPress || !objet->isWidgetType())
        return false;
    const auto* appui = static_cast<QMouseEvent*>(evenement);
    auto* controle = static_cast<QWidget*>(objet);
    // Qt passes an unaccepted press up to the parents: only the control pressed counts.
    if (appui->button() != Qt::LeftButton || controle->childAt(appui->position().toPoint()))
        return false;
    // The parents are walked too, so a press on a control lying inside the picture counts as the
    // picture.
    for (QWidget* w = controle; w; w = w->parentWidget())
        if (w->objectName() == "PanelImage")
            return false; // the picture, where the zone is traced
    TraceZones* page = pageEnTrace();
    if (!page)
        return false;
    page->FinTraceZones();
    return true;
}
