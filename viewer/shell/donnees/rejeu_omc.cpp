/*
 * Serves fixed-size binary records to the minute replay, cutting them by offset instead of by line
 * end. Each record carries its own minute, which Element passes on so that the replay can set it
 * against the current position. Remet writes the record's bytes unchanged to a file named from the
 * register code and a drawn number, then announces those same two values.
 */
#include "viewer/shell/donnees/rejeu_omc.h"

#include <cstdio>
#include <random>

#include "libs/recordings/enregistrement_omc.h"
#include "libs/recordings/genres_transfert.h"
#include "viewer/base/trace_visu.h"
#include "libs/store/fichier_atomique.h"

namespace {

int32_t TirageAleatoire()
{
    // One generator per thread, seeded at its first draw, so the playback threads share no state
    // and need no lock.
    thread_local std::mt19937 generateur{std::random_device{}()};
    return std::uniform_int_distribution<int32_t>(0, TirageMaxOMC)(generateur);
}

} // namespace

ReglagesOMC& ReglagesOMCVisu()
{
    static ReglagesOMC reglages;
    return reglages;
}

std::filesystem::path CheminOMCLecture(const std::filesystem::path& donnees, int code, int numero)
{
    char nom[64];
    std::snprintf(nom, sizeof nom, "omc_mag_%d_%d.tmp", code, numero);
    return donnees / nom;
}

FamilleOMC::FamilleOMC(std::filesystem::path donnees, DiffuseurDonnees diffuse, std::function<int32_t()> tirage)
    : FamilleRejeu(".omc", TransfertCaisse), donnees_(std::move(donnees)), diffuse_(std::move(diffuse)),
      tirage_(tirage ? std::move(tirage) : std::function<int32_t()>(TirageAleatoire))
{
}

bool FamilleOMC::VoieLiee(const FicheVoie& fiche) const
{
    return fiche.CodeCaisseOmc > 0;
}

void FamilleOMC::CopieLiens(const FicheVoie& fiche)
{
    code_ = fiche.CodeCaisseOmc;
}

bool FamilleOMC::PrepareService()
{
    return code_ > 0;
}

std::string FamilleOMC::CheminMinute(std::string_view racine, const PositionLecture& position) const
{
    // The replay asks for the path once per minute it loads, so this trace marks a new file and
    // not each record.
    char trace[96];
    std::snprintf(trace, sizeof trace, "Nouvelle lecture %.20s \xE0 %02d:%02d:%02d", position.DateMagneto.c_str(),
                  position.Heure, position.Minute, position.Seconde);
    TraceVide(trace);
    return FamilleRejeu::CheminMinute(racine, position);
}

ElementRejeu FamilleOMC::Element(std::string_view fichier, std::size_t p) const
{
    ElementRejeu element;
    // The first test must come first: the sizes are unsigned, and a p beyond the end would make
    // the subtraction wrap to a huge value.
    if (p > fichier.size() || fichier.size() - p < TailleEnregistrementOMC)
        return element; // a short last record is left out
    const auto record = *EnregistrementOMC::Lit(fichier.substr(p, TailleEnregistrementOMC));
    element.genre = ElementRejeu::Genre::Record;
    element.minute = record.Minute();
    // Second 12 and 340 milliseconds give 12340.
    element.temps = record.Seconde() * 1000 + record.Millisecondes();
    element.suivant = p + TailleEnregistrementOMC;
    element.contenu = fichier.substr(p, TailleEnregistrementOMC);
    return element;
}

bool FamilleOMC::Remet(const ElementRejeu& element)
{
    const auto record = *EnregistrementOMC::Lit(element.contenu);
    char trace[192];
    std::snprintf(trace, sizeof trace, "-------> <%.100s>  \xE0 %02d:%02d (%d)", record.Identifiant().c_str(),
                  record.Minute(), record.Seconde(), element.temps);
    TraceVide(trace);
    const int32_t numero = tirage_();
    // No message goes out for a file that could not be written.
    if (!RemplaceFichier(CheminOMCLecture(donnees_, code_, numero), std::string(element.contenu)))
        return true; // the record is lost
    if (diffuse_)
        diffuse_(MessageZr8::MAG_OMC, static_cast<uint32_t>(numero), static_cast<uint32_t>(code_));
    return true;
}
