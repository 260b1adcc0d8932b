/*
 * Reads the dispatcher's small text files into outlines, colour numbers and file paths. Every
 * reader goes through one bounded binary read and then cuts the text into fields or a first line.
 * Missing or unusable content comes back as an empty result instead of an exception, so callers
 * choose their own default.
 */
#include "viewer/shell/alarmes/fichiers_alarmes.h"

#include <fstream>
#include <vector>

#include "platform/nom_disque.h"
#include "platform/nom_fichier.h"
#include "platform/numbers.h"

namespace {

constexpr std::size_t TailleMaxContour = 300;
constexpr std::size_t LargeurChampContour = 20;
constexpr std::size_t LargeurCouleur = 9;

// The ';'-ended fields of the text; a last field without ';' is not one.
std::vector<int32_t> Champs(std::string_view texte)
{
    // "2;10;2" gives the two fields 2 and 10. Dropping the unended tail keeps a number cut by the
    // read limit from passing for a whole one.
    std::vector<int32_t> champs;
    for (std::size_t fin = texte.find(';'); fin != std::string_view::npos; fin = texte.find(';')) {
        // At most 20 characters are converted, but the whole field is removed, so an overlong
        // field does not shift those after it.
        champs.push_back(zr8::atol32(texte.substr(0, std::min(fin, LargeurChampContour))));
        texte.remove_prefix(fin + 1);
    }
    return champs;
}

// The text up to the first line end.
std::string_view PremiereLigne(std::string_view texte)
{
    return texte.substr(0, texte.find_first_of("\r\n"));
}

} // namespace

std::optional<std::string> LitDebutFichier(const std::filesystem::path& fichier, std::size_t maximum)
{
    std::ifstream entree(fichier, std::ios::binary);
    if (!entree)
        return std::nullopt;
    std::string octets(maximum, '\0');
    entree.read(octets.data(), static_cast<std::streamsize>(maximum));
    // A file shorter than the maximum ends the read early; gcount() gives the bytes really read,
    // and the zero padding is cut off.
    octets.resize(static_cast<std::size_t>(entree.gcount()));
    return octets;
}

// "2;10;20;30;40;704;576;" gives the points (10,20) and (30,40) with reference 704 by 576. A zero
// or negative count reads no pair and yields an empty outline.
ContourAlarme LitContour(std::string_view texte)
{
    ContourAlarme contour;
    const std::vector<int32_t> champs = Champs(texte);
    if (champs.empty())
        return contour;
    // The upper bound protects the fixed arrays of 10 coordinates.
    const int32_t n = std::min<int32_t>(champs[0], MaxPointsContour);
    std::size_t suivant = 1;
    int32_t paires = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (suivant >= champs.size())
            continue;
        contour.X[i] = champs[suivant++];
        if (suivant >= champs.size())
            continue;
        contour.Y[i] = champs[suivant++];
        ++paires;
    }
    // Two fields must remain after the pairs. A text that ran out among the pairs fails this test
    // too, so past this point all n pairs were read.
    if (paires == 0 || suivant + 1 >= champs.size())
        return ContourAlarme{};
    contour.Nombre = std::max<int32_t>(n, 0);
    contour.LargeurRef = champs[suivant];
    contour.HauteurRef = champs[suivant + 1];
    return contour;
}

ContourAlarme LitFichierContour(const std::filesystem::path& fichier)
{
    const auto texte = LitDebutFichier(fichier, TailleMaxContour);
    return texte ? LitContour(*texte) : ContourAlarme{};
}

std::optional<int32_t> LitCouleur(const std::filesystem::path& fichier)
{
    const auto texte = LitDebutFichier(fichier, LargeurCouleur);
    if (!texte)
        return std::nullopt;
    const std::string_view ligne = PremiereLigne(*texte);
    if (ligne.empty())
        return std::nullopt;
    // Nine bytes holding "255", a line end and the start of a second line give 255.
    return zr8::atol32(ligne);
}

std::optional<std::filesystem::path> FichierNommeAlInfo(const std::filesystem::path& base,
                                                        const std::filesystem::path& dossier, std::size_t maximum)
{
    const auto texte = LitDebutFichier(base / "al_info.tmp", maximum);
    if (!texte)
        return std::nullopt;
    // The name ends at the first zero byte or line end. The view points into a temporary string
    // that dies with this statement, so it is copied at once.
    const std::string nom(PremiereLigne(texte->substr(0, texte->find('\0'))));
    // Checked before the name is joined to the folder, so that the result cannot lead outside it.
    if (!zr8::isPlainFileName(nom))
        return std::nullopt;
    return zr8::entryOnDisk(dossier, nom);
}
