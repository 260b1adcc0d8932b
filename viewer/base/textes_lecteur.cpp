/*
 * Puts texts from the language table on the window's controls. The start-up pass and the
 * single-control call both look the text up first, then hand it to PoseTexteControle, which picks
 * the setter by the control's class.
 */
#include "viewer/base/textes_lecteur.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "controls/qj_panel.h"
#include "controls/qjv_bouton.h"
#include "platform/qt/texte_qt.h"
#include "viewer/base/langues.h"

void PoseTexteControle(QWidget& controle, const QString& texte)
{
    // The program's own button and panel classes are tested before the general Qt ones, so they
    // get SetCaption. A control of no listed class is left unchanged.
    if (auto* bouton = qobject_cast<TQJBouton*>(&controle))
        bouton->SetCaption(texte);
    else if (auto* panneau = qobject_cast<TQJPanel*>(&controle))
        panneau->SetCaption(texte);
    else if (auto* bouton = qobject_cast<QAbstractButton*>(&controle))
        bouton->setText(texte);
    else if (auto* etiquette = qobject_cast<QLabel*>(&controle))
        etiquette->setText(texte);
    else if (auto* groupe = qobject_cast<QGroupBox*>(&controle))
        groupe->setTitle(texte);
}

void PoseTexteLangue(QWidget& controle, int numero)
{
    std::string texte;
    if (TexteLangue(numero, texte) == 0)
        PoseTexteControle(controle, zr8::versQString(texte));
}

void PoseTextesLecteur(QWidget& fenetre)
{
    for (const auto& [numero, nom] : TextesLecteur) {
        std::string texte;
        if (TexteLangue(numero, texte) != 0)
            continue;
        // Searches all levels below the window by object name; a name without a control is
        // skipped.
        if (auto* controle = fenetre.findChild<QWidget*>(nom))
            PoseTexteControle(*controle, zr8::versQString(texte));
    }
}
