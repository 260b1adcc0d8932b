/*
 * Wraps each kind of control in an AdaptateurControle of three closures (read, show, watch), so
 * that LiaisonsFiche can treat a page's table uniformly. Loading goes from record bytes through
 * lisChamp to the control; comparing and saving both start from valeurAEcrire and go on to the
 * field functions. The closures hold plain pointers to the controls, so a table must not be used
 * once its controls are destroyed.
 */
#include "zozivezo/pages/frame/liaison_controles.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "controls/qj_pot.h"
#include "controls/qj_slide.h"
#include "controls/saisie_port.h"
#include "platform/numbers.h"
#include "platform/qt/texte_qt.h"

namespace zr8 {

namespace {

// What a port field holds when its text is no decimal number: it differs from every stored port,
// so that the page shows itself modified and its Ok refuses the text.
constexpr int64_t PasUnNombre = int64_t(INT32_MIN) - 1;

ValeurChamp nombre(int64_t n)
{
    ValeurChamp v;
    v.nombre = n;
    return v;
}

// The in-house controls have one change handler: the binding runs after the page's own.
void chaine(TNotifyEvent& evenement, std::function<void()> rappel)
{
    // The old handler is copied into the closure before the assignment replaces it. A page must
    // therefore set its own handler before surChangement runs: assigning it afterwards would drop
    // the binding.
    evenement = [precedent = evenement, rappel = std::move(rappel)](QObject* emetteur) {
        if (precedent)
            precedent(emetteur);
        rappel();
    };
}

} // namespace

AdaptateurControle adapte(QLineEdit* edit)
{
    // The edit is also the context object of the connection, so the connection ends with it.
    return {edit,
            [edit] {
                ValeurChamp v;
                v.texte = depuisQString(edit->text());
                return v;
            },
            [edit](const ValeurChamp& v) { edit->setText(versQString(v.texte)); },
            [edit](std::function<void()> rappel) { QObject::connect(edit, &QLineEdit::textChanged, edit, rappel); }};
}

AdaptateurControle adapteNombre(QLineEdit* edit, int chiffres)
{
    AdaptateurControle a = adapte(edit);
    // Only reading and showing are replaced; the control and the change signal stay those of the
    // text adapter.
    a.lit = [edit] { return nombre(atol32(depuisQString(edit->text()))); };
    a.affiche = [edit, chiffres](const ValeurChamp& v) {
        // The width is a minimum: with chiffres 4, 42 shows as "0042" and 12345 keeps its five
        // digits.
        edit->setText(QStringLiteral("%1").arg(v.nombre, chiffres, 10, QLatin1Char('0')));
    };
    return a;
}

AdaptateurControle adapte(QSpinBox* spin)
{
    return {spin, [spin] { return nombre(spin->value()); },
            [spin](const ValeurChamp& v) { spin->setValue(int(v.nombre)); },
            [spin](std::function<void()> rappel) { QObject::connect(spin, &QSpinBox::valueChanged, spin, rappel); }};
}

AdaptateurControle adaptePort(QLineEdit* edit)
{
    AdaptateurControle a = adapte(edit);
    // The limits passed are 0 to INT32_MAX, not the field's own bounds. An empty result becomes
    // PasUnNombre, whose low 32 bits an int32 field compares as 2147483647.
    a.lit = [edit] { return nombre(LitPort(edit->text(), 0, INT32_MAX).value_or(PasUnNombre)); };
    a.affiche = [edit](const ValeurChamp& v) { edit->setText(QString::number(v.nombre)); };
    return a;
}

AdaptateurControle adapte(SaisiePort* port)
{
    AdaptateurControle a = adaptePort(port->edit());
    // The whole port widget stands as the control, while reading, showing and change signals stay
    // on its inner edit.
    a.controle = port;
    return a;
}

AdaptateurControle adapte(QCheckBox* coche)
{
    return {coche, [coche] { return nombre(coche->isChecked() ? 1 : 0); },
            [coche](const ValeurChamp& v) { coche->setChecked(v.nombre != 0); },
            [coche](std::function<void()> rappel) { QObject::connect(coche, &QCheckBox::toggled, coche, rappel); }};
}

AdaptateurControle adapte(QComboBox* liste)
{
    // With no entry selected the index is -1, and that is what gets compared and written.
    return {liste, [liste] { return nombre(liste->currentIndex()); },
            [liste](const ValeurChamp& v) { liste->setCurrentIndex(int(v.nombre)); },
            [liste](std::function<void()> rappel) {
                QObject::connect(liste, &QComboBox::currentIndexChanged, liste, rappel);
            }};
}

AdaptateurControle adapte(QAbstractSlider* curseur)
{
    return {curseur, [curseur] { return nombre(curseur->value()); },
            [curseur](const ValeurChamp& v) { curseur->setValue(int(v.nombre)); },
            [curseur](std::function<void()> rappel) {
                QObject::connect(curseur, &QAbstractSlider::valueChanged, curseur, rappel);
            }};
}

AdaptateurControle adapte(QButtonGroup* groupe)
{
    // A button group is no widget, so controle stays null and code using it must test for that.
    return {nullptr, [groupe] { return nombre(groupe->checkedId()); },
            [groupe](const ValeurChamp& v) {
                // An id that no button carries changes nothing: the button checked before the load
                // stays checked.
                if (QAbstractButton* b = groupe->button(int(v.nombre)))
                    b->setChecked(true);
            },
            [groupe](std::function<void()> rappel) {
                // In an exclusive group, one click toggles two buttons, so rappel can run twice
                // for a single choice.
                QObject::connect(groupe, &QButtonGroup::idToggled, groupe, rappel);
            }};
}

AdaptateurControle adapte(TCustomSlide* curseur)
{
    // The cast drops the fraction: a position of 3.9 is read as 3.
    return {curseur, [curseur] { return nombre(int64_t(curseur->Position())); },
            [curseur](const ValeurChamp& v) { curseur->SetPosition(double(v.nombre)); },
            [curseur](std::function<void()> rappel) { chaine(curseur->OnChange, std::move(rappel)); }};
}

AdaptateurControle adapte(TQJPot* bouton)
{
    return {bouton, [bouton] { return nombre(bouton->Position()); },
            [bouton](const ValeurChamp& v) { bouton->SetPosition(int(v.nombre)); },
            [bouton](std::function<void()> rappel) { chaine(bouton->OnChange, std::move(rappel)); }};
}

void LiaisonsFiche::charge(const uint8_t* enregistrement, std::size_t taille) const
{
    // Showing a value can raise the control's change signal, so rappel may run in mid-load, while
    // later controls still hold their former values.
    for (const LiaisonControle& l : liaisons_)
        l.adaptateur.affiche(lisChamp(enregistrement, taille, l.champ.champ, l.champ.chargement));
}

ValeurChamp LiaisonsFiche::valeurAEcrire(const LiaisonControle& l) const
{
    ValeurChamp v = l.adaptateur.lit();
    if (l.ecriture == RegleEcriture::UnSiVisibleEtCoche) {
        // isHidden tells whether the box itself is hidden, so a ticked box still counts as 1 while
        // its page is not on screen, where isVisible would give 0. A null control counts as not
        // visible.
        const bool visible = l.adaptateur.controle && !l.adaptateur.controle->isHidden();
        v.nombre = (visible && v.nombre != 0) ? 1 : 0;
    }
    return v;
}

std::vector<std::size_t> LiaisonsFiche::compare(const uint8_t* enregistrement, std::size_t taille) const
{
    std::vector<LiaisonChamp> champs;
    std::vector<ValeurChamp> valeurs;
    for (const LiaisonControle& l : liaisons_) {
        champs.push_back(l.champ);
        // Taken from the same function as ecrit, so the comparison judges what a save would write.
        // Both vectors follow the table's order, which makes the returned positions indexes into
        // liaisons_.
        valeurs.push_back(valeurAEcrire(l));
    }
    return champsDifferents(enregistrement, taille, champs, valeurs);
}

void LiaisonsFiche::ecrit(uint8_t* enregistrement, std::size_t taille) const
{
    for (const LiaisonControle& l : liaisons_)
        ecritChamp(enregistrement, taille, l.champ.champ, valeurAEcrire(l), l.champ.longueurMax);
}

void LiaisonsFiche::surChangement(const std::function<void()>& rappel) const
{
    // Meant to be called once per table: a second call adds another connection or chained handler,
    // and each change would then run rappel twice.
    for (const LiaisonControle& l : liaisons_)
        l.adaptateur.surChangement(rappel);
}

} // namespace zr8
