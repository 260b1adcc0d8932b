/*
 * Builds the failure result of an export, and converts a path to Windows-1252 before cutting it to
 * width.
 */
#include "libs/store/exports/resultat_export.h"

#include "platform/cp1252.h"
#include "libs/store/textes.h"

ResultatExport EchecCreationFichier() { return {false, zr8::ansi("Erreur de création de fichier"), "Erreur"}; }

std::string CheminPourBoite(const std::filesystem::path& chemin, int largeur)
{
    return ExtraitGauche(zr8::utf8ToCp1252(chemin.string()), largeur);
}
