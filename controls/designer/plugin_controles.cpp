/*
 * Describes the in-house controls to Qt Designer. The collection's constructor builds one
 * ControleQJV for each control, with a creeEnConception instantiation as its factory; createWidget
 * later runs that factory to put a real control on the form.
 */
#include "controls/designer/plugin_controles.h"

#include "controls/qj_calendar.h"
#include "controls/qj_panel.h"
#include "controls/qj_pot.h"
#include "controls/qj_slide.h"
#include "controls/qjv_bouton.h"

ControleQJV::ControleQJV(QString nom, QString entete, QString description, bool conteneur,
                         Fabrique fabrique, QObject* parent)
    : QObject(parent), FNom(std::move(nom)), FEntete(std::move(entete)),
      FDescription(std::move(description)), FConteneur(conteneur), FFabrique(std::move(fabrique))
{
}

namespace {

// A control as the form designer creates it: in designer mode where the control has one.
template <typename Controle>
QWidget* creeEnConception(QWidget* parent)
{
    auto* controle = new Controle(parent);
    // Decided at compile time: a control without SetDesigning skips the call and still compiles,
    // so one template serves both kinds.
    if constexpr (requires { controle->SetDesigning(true); })
        controle->SetDesigning(true);
    return controle;
}

} // namespace

PluginControlesQJV::PluginControlesQJV(QObject* parent) : QObject(parent)
{
    // The first two strings must match the real class name and header: Designer saves them in the
    // .ui file, and the code generated from it names that class and includes that header. `this`
    // as parent makes the plugin delete its descriptors.
    FControles.append(new ControleQJV(QStringLiteral("TQJBouton"), QStringLiteral("controls/qjv_bouton.h"),
                                      QStringLiteral("Gradient push button"), false,
                                      &creeEnConception<TQJBouton>, this));
    // The `true` makes the panel a container, so Designer lets other widgets be dropped inside it;
    // the other controls pass false.
    FControles.append(new ControleQJV(QStringLiteral("TQJPanel"), QStringLiteral("controls/qj_panel.h"),
                                      QStringLiteral("Roll-up caption panel"), true,
                                      &creeEnConception<TQJPanel>, this));
    FControles.append(new ControleQJV(QStringLiteral("TQJCalendar"), QStringLiteral("controls/qj_calendar.h"),
                                      QStringLiteral("Month calendar grid"), false,
                                      &creeEnConception<TQJCalendar>, this));
    FControles.append(new ControleQJV(QStringLiteral("TQJSlide"), QStringLiteral("controls/qj_slide.h"),
                                      QStringLiteral("Slider with a thumb picture"), false,
                                      &creeEnConception<TQJSlide>, this));
    FControles.append(new ControleQJV(QStringLiteral("TQJPot"), QStringLiteral("controls/qj_pot.h"),
                                      QStringLiteral("Knob with a needle"), false, &creeEnConception<TQJPot>, this));
}
