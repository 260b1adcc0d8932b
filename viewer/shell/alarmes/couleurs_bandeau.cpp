/*
 * Keeps the colour list of each pane's title bar in step with the dispatcher's colour files. The
 * start and end reactions find panes by camera key, edit the list, journal the change and repaint
 * the title from the list's first entry. The periodic update bypasses the list's search and
 * compares just that first entry with its own file. Everything works on the list object passed in,
 * which by default is the one shared static instance.
 */
#include "viewer/shell/alarmes/couleurs_bandeau.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "viewer/panes/table_voies.h"
#include "viewer/shell/alarmes/fichiers_alarmes.h"
#include "libs/store/historique.h"

namespace {

std::filesystem::path FichierCouleur(const std::filesystem::path& donnees, int32_t numero, const char* extension)
{
    return donnees / (std::to_string(numero) + extension);
}

std::string NomCamera(int voie)
{
    const char* nom = TableVoies[voie].NomCamera;
    // The length is bounded by the field's size, so a name that fills the field without a
    // terminating zero is not read past its end.
    return std::string(nom, ::strnlen(nom, sizeof TableVoies[voie].NomCamera));
}

void JournalBandeau(int voie, const char* texte)
{
    EcritHistorique("Couleur Bandeau", 'V', "", 1, NomCamera(voie), texte);
}

// The title bar in the default colour, then in the list's first colour when there is one.
void ColoreTitre(int voie, const TitresBandeau& titres, const CouleursBandeauVoies& b)
{
    // The caller may leave the function unset; calling an empty std::function would throw.
    if (!titres.Colore)
        return;
    titres.Colore(voie, titres.CouleurDefaut);
    if (b.NbCouleursBandeau[voie] > 0)
        titres.Colore(voie, b.CouleursBandeau[voie][0]);
}

int Nombre(const CouleursBandeauVoies& b, int voie)
{
    // The count is forced into 0..10 so that begin() + n stays inside the array whatever the
    // stored value is.
    return std::clamp(b.NbCouleursBandeau[voie], 0, MaxCouleursBandeau);
}

} // namespace

CouleursBandeauVoies& BandeauxVisu()
{
    static CouleursBandeauVoies b;
    return b;
}

void DebutCouleurBandeau(uint32_t lParam, const std::filesystem::path& donnees, const TitresBandeau& titres,
                         CouleursBandeauVoies& b)
{
    const int32_t camera = static_cast<int32_t>(lParam);
    // A missing or empty file gives colour 0, which then joins the list like a number that was
    // read.
    const int32_t couleur = LitCouleur(FichierCouleur(donnees, camera, ".col")).value_or(0);
    for (int voie = 0; voie < VoiesBandeau; ++voie) {
        if (TableVoies[voie].CleCamera != camera)
            continue;
        auto& liste = b.CouleursBandeau[voie];
        const int n = Nombre(b, voie);
        // A colour already listed, or a full list, changes nothing and writes no journal line, yet
        // the title is still repainted below.
        if (std::find(liste.begin(), liste.begin() + n, couleur) == liste.begin() + n && n < MaxCouleursBandeau) {
            liste[n] = couleur;
            b.NbCouleursBandeau[voie] = n + 1;
            // The literal is split because b is a hexadecimal digit and would otherwise be read as
            // part of the \x escape.
            JournalBandeau(voie, "D\xE9" "but");
        }
        ColoreTitre(voie, titres, b);
        return;
    }
}

void FinCouleurBandeau(uint32_t lParam, const std::filesystem::path& donnees, const TitresBandeau& titres,
                       CouleursBandeauVoies& b)
{
    const int32_t camera = static_cast<int32_t>(lParam);
    const int32_t couleur = LitCouleur(FichierCouleur(donnees, camera, ".cal")).value_or(0);
    for (int voie = 0; voie < VoiesBandeau; ++voie) {
        if (TableVoies[voie].CleCamera != camera)
            continue;
        auto& liste = b.CouleursBandeau[voie];
        const int n = Nombre(b, voie);
        if (auto p = std::find(liste.begin(), liste.begin() + n, couleur); p != liste.begin() + n) {
            // Closes the gap so that the order of arrival is kept: removing 7 from {5, 7, 9} gives
            // {5, 9}, the freed last slot becomes 0 and the count drops to 2.
            std::copy(p + 1, liste.begin() + n, p);
            liste[n - 1] = 0;
            b.NbCouleursBandeau[voie] = n - 1;
            JournalBandeau(voie, "Fin");
        }
        ColoreTitre(voie, titres, b);
        // The search ends at a pane that still has colours; one left with none lets it go on to
        // the next pane showing the camera.
        if (b.NbCouleursBandeau[voie] > 0)
            return;
    }
}

void MajCouleursBandeaux(const std::filesystem::path& donnees, const TitresBandeau& titres, CouleursBandeauVoies& b)
{
    for (int voie = 0; voie < VoiesBandeau; ++voie) {
        const int32_t couleur =
            LitCouleur(FichierCouleur(donnees, TableVoies[voie].CleCamera, ".ban")).value_or(titres.CouleurDefaut);
        if (!titres.Existe || !titres.Existe(voie))
            continue;
        // The first slot holds the colour of the previous pass, so the journal gets a line on a
        // change only, although the title is painted on every pass.
        if (b.CouleursBandeau[voie][0] != couleur) {
            JournalBandeau(voie, couleur == titres.CouleurDefaut ? "Fin" : "D\xE9" "but");
            b.CouleursBandeau[voie][0] = couleur;
        }
        if (titres.Colore)
            titres.Colore(voie, couleur);
    }
}
