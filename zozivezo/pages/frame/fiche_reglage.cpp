/*
 * Ties a page's entry in the open-form table to its lifetime: construction registers it, and Ferme
 * or destruction withdraws it.
 */
#include "zozivezo/pages/frame/fiche_reglage.h"

#include "zozivezo/pages/frame/fiches_ouvertes.h"

FicheReglage::FicheReglage(ClasseFiche classe, QWidget* proprietaire) : QWidget(proprietaire), classe_(classe)
{
    MarqueFicheOuverte(classe_, this);
}

FicheReglage::~FicheReglage() { MarqueFicheFermee(classe_, this); }

void FicheReglage::Ferme()
{
    // Withdrawn before the deferred delete, so a successor can register meanwhile; the
    // destructor's second call leaves that one alone.
    MarqueFicheFermee(classe_, this);
    hide();
    deleteLater();
}
