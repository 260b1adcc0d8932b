#include "controls/designer/plugin_controles.h"

#include "controls/qj_calendar.h"
#include "controls/qj_panel.h"
#include "controls/qjv_bouton.h"

ControleQJV::ControleQJV(QString nom, QString entete, QString description, bool conteneur,
                         Fabrique fabrique, QObject* parent)
    : QObject(parent), FNom(std::move(nom)), FEntete(std::move(entete)),
      FDescription(std::move(description)), FConteneur(conteneur), FFabrique(std::move(fabrique))
{
}

PluginControlesQJV::PluginControlesQJV(QObject* parent) : QObject(parent)
{
    FControles.append(new ControleQJV(
        QStringLiteral("TQJBouton"), QStringLiteral("controls/qjv_bouton.h"),
        QStringLiteral("Gradient push button"), false,
        [](QWidget* parent) {
            auto* bouton = new TQJBouton(parent);
            bouton->SetDesigning(true);
            return bouton;
        },
        this));
    FControles.append(new ControleQJV(
        QStringLiteral("TQJPanel"), QStringLiteral("controls/qj_panel.h"),
        QStringLiteral("Roll-up caption panel"), true,
        [](QWidget* parent) {
            auto* panneau = new TQJPanel(parent);
            panneau->SetDesigning(true);
            return panneau;
        },
        this));
    FControles.append(new ControleQJV(
        QStringLiteral("TQJCalendar"), QStringLiteral("controls/qj_calendar.h"),
        QStringLiteral("Month calendar grid"), false,
        [](QWidget* parent) { return new TQJCalendar(parent); }, this));
}
