/*
 * Finds where pictures begin by walking the start codes, having the classifier name each unit, and
 * grouping leading headers with the coded unit behind them. DecoupeImage runs this search twice:
 * the second start, looked for just past the first picture's coded unit, is where the first
 * picture ends. Nothing is kept between calls, so a caller short of data simply searches again
 * with more.
 */
#include "libs/codec/decoupe_image.h"

#include "libs/codec/cherche_paquets.h"

namespace {

// Position of the next 00 00 01 followed by at least one byte, from depuis.
std::optional<std::size_t> ProchainCode(const uint8_t* d, std::size_t n, std::size_t depuis)
{
    // Signed arithmetic keeps n - 3 negative for data shorter than a start code, where an unsigned
    // difference would wrap to a huge limit.
    const int64_t i = ProchainCodeDebut(d, static_cast<int64_t>(n), static_cast<int64_t>(depuis),
                                        static_cast<int64_t>(n) - 3);
    if (i < 0)
        return std::nullopt;
    return static_cast<std::size_t>(i);
}

} // namespace

bool CommenceParCodeDebut(const uint8_t* donnees, std::size_t longueur, std::size_t depuis)
{
    if (!donnees)
        return false;
    std::size_t i = depuis;
    while (i < longueur && donnees[i] == 0)
        ++i;
    return i >= depuis + 2 && i < longueur && donnees[i] == 1;
}

std::optional<DebutImage> ChercheDebutImage(Classeur classeur, const uint8_t* donnees, std::size_t longueur,
                                            std::size_t depuis, bool dansImage)
{
    if (!donnees)
        return std::nullopt;
    constexpr std::size_t Aucun = SIZE_MAX;
    std::size_t entete = Aucun; // first header leading the next picture
    bool entetesDeLImage = false; // headers of the picture the search began in
    bool premiere = true;
    for (auto pos = ProchainCode(donnees, longueur, depuis); pos;
         pos = ProchainCode(donnees, longueur, *pos + 3)) {
        // The extra zero of a 00 00 00 01 code goes with the unit it opens, not with the end of
        // the previous picture, and never reaches back before depuis.
        const std::size_t debutCode = *pos > depuis && donnees[*pos - 1] == 0 ? *pos - 1 : *pos;
        const Classement c = classeur(donnees, longueur, *pos);
        switch (c.unite) {
        case Unite::Entete:
            // Only the first leading header sets the start: with headers at 0 and 20 and the coded
            // unit at 30, the picture begins at 0.
            if (premiere && dansImage && !c.ouvre)
                entetesDeLImage = true;
            else if (!entetesDeLImage && entete == Aucun)
                entete = debutCode;
            break;
        case Unite::Image:
            if (!entetesDeLImage)
                return DebutImage{entete == Aucun ? debutCode : entete, *pos + 3, c.cle, c.reference};
            entetesDeLImage = false;
            break;
        case Unite::SuiteImage:
            entetesDeLImage = false;
            // A later slice shows that the headers just met were inside the current picture, so
            // they cannot start the next one.
            entete = Aucun;
            break;
        case Unite::Autre:
            // Skips the reset of premiere below: an ignored unit does not count as the first one
            // met.
            continue;
        case Unite::Incomplete:
            return std::nullopt;
        }
        premiere = false;
    }
    return std::nullopt;
}

std::optional<ImageDecoupee> DecoupeImage(Classeur classeur, const uint8_t* donnees, std::size_t longueur,
                                          bool entiere)
{
    const auto image = ChercheDebutImage(classeur, donnees, longueur, 0);
    if (!image)
        return std::nullopt;
    const auto suivante = ChercheDebutImage(classeur, donnees, longueur, image->suite);
    if (suivante)
        return ImageDecoupee{image->position, suivante->position, image->cle};
    if (entiere)
        return ImageDecoupee{image->position, longueur, image->cle};
    return std::nullopt;
}
