/*
 * Keeps the open-form table in a function-local static, built on first use, so registration needs
 * no initialisation order between source files.
 */
#include "zozivezo/pages/frame/fiches_ouvertes.h"

TableFichesOuvertes& FichesOuvertes()
{
    static TableFichesOuvertes table;
    return table;
}

void MarqueFicheOuverte(ClasseFiche c, QWidget* fiche) { FicheDeClasse(c) = {true, fiche}; }

void MarqueFicheFermee(ClasseFiche c, QWidget* fiche)
{
    FicheOuverte& f = FicheDeClasse(c);
    if (f.Page == fiche)
        f = {};
}

void VideFichesOuvertes() { FichesOuvertes().fill({}); }
