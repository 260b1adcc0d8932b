/*
 * Proposes and checks Wiegand numbers for the plate table, reads one from typed text and supplies
 * the refusal texts. Proposal and check both compare numbers through bitsEmis, so they agree on
 * what clashes; changing one side alone would let a proposed number be refused on saving. Nothing
 * is stored here: callers pass the table as a span and act on the result.
 */
#include "libs/plates/regles_plaque.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <memory>

#include "platform/casefold.h"
#include "platform/cp1252.h"

namespace {

uint16_t bitsEmis(uint32_t numero) { return uint16_t(numero); }

} // namespace

uint32_t ProchainNumeroWiegand(std::span<const ParametresPlaque> slots, int32_t nbUtilisees, int32_t sauf)
{
    // The highest number is taken over the whole table, the excepted slot included, whereas the
    // clash set below holds only the other plates in use.
    uint32_t plusHaut = 0;
    for (const ParametresPlaque& p : slots)
        plusHaut = std::max(plusHaut, p.NumeroWiegand());
    auto pris = std::make_unique<std::bitset<65536>>();
    const std::size_t nb = std::min(slots.size(), std::size_t(std::max(nbUtilisees, 0)));
    for (std::size_t j = 0; j < nb; ++j)
        if (int32_t(j) != sauf && slots[j].NumeroWiegand() != 0)
            pris->set(bitsEmis(slots[j].NumeroWiegand()));
    // With 66536 as the highest number and 1001 in use, the search starts at 66537, whose low 16
    // bits are 1001, and settles on 66538. After 4294967295 the sum wraps to 0 and is raised to
    // 1000.
    uint32_t numero = plusHaut + 1;
    for (std::size_t essai = 0; essai <= pris->size(); ++essai) {
        if (numero < PremierNumeroWiegand)
            numero = PremierNumeroWiegand; // also after passing the largest number
        if (!pris->test(bitsEmis(numero)))
            break;
        ++numero;
    }
    return numero;
}

std::optional<uint32_t> LitNumeroWiegand(std::string_view texte)
{
    const std::size_t debut = texte.find_first_not_of(" \t");
    if (debut == std::string_view::npos)
        return 0u;
    texte = texte.substr(debut, texte.find_last_not_of(" \t") + 1 - debut);
    uint32_t numero = 0;
    // For an unsigned target from_chars accepts no sign, and it stops at the first character that
    // is not a digit. "12 3" therefore fails the end test, and 4294967296 fails with a range
    // error.
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), numero);
    if (erreur != std::errc{} || fin != texte.data() + texte.size())
        return std::nullopt;
    return numero;
}

std::string TexteNumeroWiegandRefuse()
{
    return zr8::ansi("Numéro Wiegand invalide : saisir un nombre entier de 0 à 4294967295");
}

ControlePlaque VerifieSaisiePlaque(std::span<const ParametresPlaque> utilisees, int32_t index, std::string_view plaque,
                                   uint32_t numero, int nbCameras)
{
    ControlePlaque c;
    c.TropDeCameras = nbCameras > NbCamerasPlaque;
    // An index outside the table, such as -1, means a plate not stored yet: no row is skipped and
    // its number counts as new.
    const bool propre = index >= 0 && std::size_t(index) < utilisees.size();
    const bool nouveau = !propre || utilisees[std::size_t(index)].NumeroWiegand() != numero;
    for (std::size_t j = 0; j < utilisees.size(); ++j) {
        if (int32_t(j) == index)
            continue;
        const ParametresPlaque& autre = utilisees[j];
        if (zr8::equalsNoCase(autre.Plaque(), plaque)) {
            c.Doublon = DoublonPlaque::Plaque;
            break;
        }
        const uint32_t sien = autre.NumeroWiegand();
        // 66536 and 1000 share their low 16 bits, so a newly typed 66536 is refused beside 1000,
        // while a plate that already holds 66536 can be saved again. Exact equality is refused in
        // both cases.
        if (numero != 0 && (sien == numero || (nouveau && sien != 0 && bitsEmis(sien) == bitsEmis(numero)))) {
            c.Doublon = DoublonPlaque::Wiegand;
            break;
        }
    }
    return c;
}

std::string TexteDoublonPlaque(DoublonPlaque doublon)
{
    switch (doublon) {
    case DoublonPlaque::Plaque: return zr8::ansi("Plaque déjà saisie");
    case DoublonPlaque::Wiegand: return zr8::ansi("Numéro Wiegand déjà utilisé");
    case DoublonPlaque::Aucun: break;
    }
    return {};
}
