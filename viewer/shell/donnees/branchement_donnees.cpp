/*
 * Connects the main window to its data-source windows, once its widgets exist. Event filters on
 * the labels and pane boxes, a callback on the installed titles and another in the main commands'
 * options all end in AfficheFenetresDonnees or DimensionneFenetresMesures with a pane number
 * counted from 0.
 */
#include "viewer/shell/donnees/fenetres_voie.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "viewer/panes/titres_voies.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/voies/titres_groupes.h"

namespace {

// A click on data label "L<s>" opens pane s - 1's windows; a pane box that changes size or place
// moves its measures windows with it.
class FiltreDonnees : public QObject {
public:
    // `libelle` chooses the role: true watches a label for clicks, false a pane box for changes of
    // size or place.
    FiltreDonnees(TLecteurPrincipale& form, int voie, bool libelle)
        : QObject(&form), form_(form), voie_(voie), libelle_(libelle) {}

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        const QEvent::Type type = evenement->type();
        if (libelle_ && type == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton)
            AfficheFenetresDonnees(form_, voie_);
        else if (!libelle_ && (type == QEvent::Resize || type == QEvent::Move))
            DimensionneFenetresMesures(form_, voie_);
        // The event is only observed: the watched widget still handles it.
        return QObject::eventFilter(objet, evenement);
    }

private:
    TLecteurPrincipale& form_;
    const int voie_;
    const bool libelle_;
};

} // namespace

void BrancheFenetresDonnees(TLecteurPrincipale& form)
{
    // Widget names count from 1 and panes from 0, so "L3" and "Panel3" serve pane 2. A name that
    // is not found is skipped.
    for (int s = 1; s <= NombreFenetresSource / 2; ++s) {
        if (auto* libelle = form.findChild<QLabel*>(QString("L%1").arg(s)))
            libelle->installEventFilter(new FiltreDonnees(form, s - 1, true));
        if (auto* boite = form.findChild<QWidget*>(QString("Panel%1").arg(s)))
            boite->installEventFilter(new FiltreDonnees(form, s - 1, false));
    }
    // The cast gives null when no title surface is installed or it is of another type, and the
    // callback is then left out.
    if (auto* titres = dynamic_cast<TitresGroupes*>(SurfaceTitresInstallee()))
        titres->FenetresDonnees = [&form](int voie) { AfficheFenetresDonnees(form, voie); };
    // Both callbacks hold `form` by reference, so they must not be called after it is destroyed.
    form.CommandesPrincipales->Options.DimensionneFenetresMesures = [&form](int voie) {
        DimensionneFenetresMesures(form, voie);
    };
}
