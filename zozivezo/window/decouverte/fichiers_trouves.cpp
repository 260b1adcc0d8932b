/*
 * Merges the files of two other finders into the discovery list through one shared loop, which
 * differs only in line width, minimum length and the way the MAC is cut out. The list is reached
 * solely through the two callbacks of ListeCible.
 */
#include "zozivezo/window/decouverte/fichiers_trouves.h"

#include "platform/lines.h"
#include "zozivezo/window/decouverte/ligne_camera.h"

namespace {

// Each line cut to the width the readers accept, then handed over with its MAC text.
int Fusionne(const std::filesystem::path& fichier, std::size_t largeur, std::size_t longueurMin,
             std::string (*mac)(const std::string&), const ListeCible& liste)
{
    const auto lignes = zr8::readTextLines(fichier);
    if (!lignes)
        return 0;
    int ajoutees = 0;
    for (const zr8::TextLine& l : *lignes) {
        const std::string ligne = l.text.substr(0, largeur);
        // Asked again for each line, after the earlier additions, so a camera repeated within the
        // file can be refused too.
        if (ligne.size() < longueurMin || liste.dejaListee(mac(ligne)))
            continue;
        liste.ajoute(ligne);
        ++ajoutees;
    }
    return ajoutees;
}

std::string MacHuatu(const std::string& ligne)
{
    // substr throws if the line ends before ColonneMac, so the 79-character minimum passed by
    // FusionneHuatu must not fall below that column.
    return ligne.substr(ColonneMac, 17);
}

std::string MacTrovalux(const std::string& ligne)
{
    return ColonneCoupee(ligne, ColonneMac);
}

} // namespace

int FusionneHuatu(const std::filesystem::path& fichier, const ListeCible& liste)
{
    const int ajoutees = Fusionne(fichier, 198, 79, MacHuatu, liste);
    // The file goes even when nothing was added. A failed removal is ignored: the next merge reads
    // the same lines again and the MAC check sorts them out.
    std::error_code ec;
    std::filesystem::remove(fichier, ec);
    return ajoutees;
}

int FusionneTrovalux(const std::filesystem::path& fichier, const ListeCible& liste)
{
    return Fusionne(fichier, 398, 1, MacTrovalux, liste);
}
