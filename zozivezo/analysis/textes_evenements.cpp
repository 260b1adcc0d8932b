/*
 * Builds the semicolon-separated event texts and the packed zoom target that TexteZoomNumerique
 * prints. Texts with a list of points grow in a std::string, one formatted piece per point, so
 * their length is not bound by the buffer in format. Nothing is kept between calls.
 */
#include "zozivezo/analysis/textes_evenements.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// A piece longer than 127 characters is cut, so free text goes through champCoupe instead. The
// argument types must match the conversions in modele.
std::string format(const char* modele, auto... valeurs)
{
    char texte[128];
    std::snprintf(texte, sizeof texte, modele, valeurs...);
    return texte;
}

// "KEYWORD;" followed by the text cut to `largeur` characters and ";".
std::string champCoupe(const char* debut, const std::string& valeur, std::size_t largeur)
{
    return debut + valeur.substr(0, largeur) + ";";
}

// Checks each pair against whole-number quarters: for a width of 350 the limit is 87. A single
// blob has no pair and passes.
bool ensemble(int32_t h, int32_t w, int n, const int32_t x[], const int32_t y[])
{
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (std::abs(x[i] - x[j]) > w / 4 || std::abs(y[i] - y[j]) > h / 4)
                return false;
    return true;
}

} // namespace

std::optional<uint32_t> CibleZoom(int32_t h, int32_t w, int n, const int32_t x[], const int32_t y[])
{
    if (n <= 0 || h <= 0 || w <= 0 || !ensemble(h, w, n, x, y))
        return std::nullopt;
    int64_t sx = 0, sy = 0;
    for (int i = 0; i < n; ++i) {
        sx += x[i];
        sy += y[i];
    }
    // Each division drops its remainder: x of 100 and 141 in a width of 320 give a mean of 120,
    // then 37 percent.
    const auto px = uint32_t(sx / n * 100 / w), py = uint32_t(sy / n * 100 / h);
    // 37 and 50 percent pack to 37 * 65536 + 50 = 2424882.
    return ((px & 0xFFFF) << 16) + (py & 0xFFFF);
}

std::string TexteZoomNumerique(int32_t numeroCamera, uint32_t cible)
{
    return format("ZO_NUM;%d;%u;", numeroCamera, cible);
}

std::string TexteMouvement(int32_t numeroCamera, int32_t h, int32_t w, int n, const int32_t x[], const int32_t y[])
{
    // %03d pads but does not cut: 7 becomes 007, 1280 stays whole.
    std::string texte = format("MVT;%d;H=%03d;W=%03d;N=%03d;", numeroCamera, h, w, n);
    for (int i = 0; i < n; ++i)
        texte += format("X=%03d;Y=%03d;", x[i], y[i]);
    return texte;
}

std::string TexteObjets(int32_t numeroCamera, int n, const int32_t x[], const int32_t y[], int32_t w, int32_t h)
{
    std::string texte = format("OBJ;%d;%d;", numeroCamera, n);
    for (int i = 0; i < n; ++i)
        texte += format("%d;%d;", x[i], y[i]);
    return texte + format("%d;%d;", w, h);
}

std::string TextePassages(const char* genre, int32_t numeroCamera, const ResultatsPassage& p)
{
    // The bounded count is both announced and looped on, so it agrees with the pairs that follow.
    const int n = std::clamp(p.NbPoints, 0, NombreTaches);
    std::string texte = std::string(genre) + format(";%d;%d;", numeroCamera, n);
    for (std::size_t i = 0; i < std::size_t(n); ++i)
        texte += format("%d;%d;", p.PointsX[i], p.PointsY[i]);
    // Width comes before height here, the reverse of TexteMouvement.
    return texte + format("%d;%d;", p.LargeurAnalyse, p.HauteurAnalyse);
}

std::string TexteBip() { return "ALARME;BIP;"; }
// The cut counts bytes, and a shorter text passes whole.
std::string TexteConsigne(const std::string& fichier) { return champCoupe("ALARME;CNS;", fichier, 100); }
std::string TextePlan(const std::string& libelle) { return champCoupe("ALARME;PLAN;", libelle, 30); }
std::string TexteEcran(const std::string& libelle) { return champCoupe("ALARME;ECRAN;", libelle, 30); }
