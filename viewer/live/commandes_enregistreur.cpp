/*
 * Turns the request bytes of a pane record into the text of command words, and follows up a
 * recording command. The record is the only state shared between the side that sets a request and
 * the thread that takes it, so a byte and its numbers must be read under one hold of the pane's
 * lock. The input/output words are asked for one kind at a time, while the camera words come as a
 * batch for one cycle. A recording start is queued first, and its mark is settled only once the
 * sending has been tried.
 */
#include "viewer/live/commandes_enregistreur.h"

#include <cstring>
#include <functional>

#include "libs/store/historique.h"
#include "platform/texte_formate.h"
#include "viewer/base/sections_critiques.h"

namespace {

// A request is a flag, not a count: set twice before it is taken, it yields one word, with the
// numbers last written.
bool Prend(uint8_t& demande)
{
    if (!demande)
        return false;
    demande = 0;
    return true;
}

// A word that names the pane's camera and carries the pane's camera key and two numbers.
std::string MotCle(const char* mot, const FicheVoie& v, int32_t sortie, int32_t etat)
{
    // With key 12, output 3 and state 1, CMD_IO gives "CMD_IO;12;3;1;".
    return zr8::formatText("%s;%d;%d;%d;", mot, v.CleCamera, sortie, etat);
}

// The request byte is named by a member pointer, so one table serves every pane record.
struct MotChaine {
    uint8_t FicheVoie::*demande;
    std::function<std::string(const FicheVoie&)> texte;
};

std::function<std::string(const FicheVoie&)> Suffixe(const char* mot, const char* suite)
{
    // The lambda copies the two pointers, not their characters: pass string literals or text that
    // outlives the table.
    return [=](const FicheVoie& v) { return zr8::formatText("%s;%.20s;%s;", mot, v.NomCamera, suite); };
}

std::string Position(const char* mot, const FicheVoie& v)
{
    return zr8::formatText("%s;%.20s;X=%d;Y=%d;H=%d;W=%d;", mot, v.NomCamera, v.PtzX, v.PtzY, v.PtzH, v.PtzW);
}

// The order of the rows is the priority of the words: PrendMotsCamera takes the first one pending.
// Moving a row changes what is sent first.
const std::vector<MotChaine>& Chaine()
{
    static const std::vector<MotChaine> chaine = {
        {&FicheVoie::DemandePtz, [](const FicheVoie& v) { return Position("PTZ", v); }},
        {&FicheVoie::DemandeZoomPlus, Suffixe("ZOO", "P")},
        {&FicheVoie::DemandeZoomMoins, Suffixe("ZOO", "M")},
        {&FicheVoie::DemandeSetPreset, [](const FicheVoie& v) { return zr8::formatText("SPR;%.20s;%d;", v.NomCamera, v.Preset); }},
        {&FicheVoie::DemandeGotoPreset, [](const FicheVoie& v) { return zr8::formatText("GPR;%.20s;%d;", v.NomCamera, v.Preset); }},
        {&FicheVoie::DemandeEnregistrementOui, Suffixe("ENR", "OUI")},
        {&FicheVoie::DemandeEnregistrementNon, Suffixe("ENR", "NON")},
        {&FicheVoie::DemandeVisuNormal, Suffixe("VISU", "NORMAL")},
        {&FicheVoie::DemandeVisuMasquer, Suffixe("VISU", "MASQUER")},
        {&FicheVoie::DemandeVisuMontrer, Suffixe("VISU", "MONTRER")},
        {&FicheVoie::DemandeZoomContinuPlus, Suffixe("ZOO", "p")},
        {&FicheVoie::DemandeZoomContinuMoins, Suffixe("ZOO", "m")},
        {&FicheVoie::DemandeZoomStop, Suffixe("ZOO", "s")},
    };
    return chaine;
}

} // namespace

std::optional<std::string> PrendMotIO(FicheVoie& v, MotIO mot)
{
    switch (mot) {
    case MotIO::Netio:
        if (Prend(v.DemandeNetio))
            return zr8::formatText("CMD_NETIO;%.20s;%d;%d;%d;", v.NomNetio, v.SortieNetio, v.EtatNetio, v.ValeurNetio);
        break;
    case MotIO::Baxis:
        if (Prend(v.DemandeBaxis))
            return zr8::formatText("CMD_BAXIS;%.20s;%d;%d;", v.NomBaxis, v.SortieBaxis, v.EtatBaxis);
        break;
    case MotIO::IO:
        if (Prend(v.DemandeIO))
            return MotCle("CMD_IO", v, v.SortieIO, v.EtatIO);
        break;
    case MotIO::Projo:
        if (Prend(v.DemandeProjo))
            return MotCle("CMD_PROJO", v, 1, v.EtatProjo);
        break;
    case MotIO::Isin:
        if (Prend(v.DemandeIsin))
            return MotCle("CMD_ISIN_IO", v, v.SortieIsin, v.EtatIsin);
        break;
    case MotIO::Parkit:
        if (Prend(v.DemandeParkit))
            return MotCle("CMD_PARKIT_IO", v, v.SortieParkit, v.EtatParkit);
        break;
    case MotIO::ZelIO:
        if (Prend(v.DemandeZelIO))
            return MotCle("CMD_ZEL_IO", v, v.SortieZelIO, v.EtatZelIO);
        break;
    }
    return std::nullopt;
}

std::optional<std::string> PrendNodix(FicheVoie& v)
{
    if (Prend(v.DemandeNodix1))
        return zr8::formatText("CMD_NODIX_IO;%d;%d;", 1, v.EtatNodix1);
    // Reached only when output 1 has no request; with both set, output 2 waits for a later call.
    if (Prend(v.DemandeNodix2))
        return zr8::formatText("CMD_NODIX_IO;%d;%d;", 2, v.EtatNodix2);
    return std::nullopt;
}

std::vector<std::string> PrendMotsCamera(FicheVoie& v)
{
    std::vector<std::string> textes;
    // With both set, MVT goes out and STP keeps its byte for a later call.
    if (Prend(v.DemandeMvt))
        textes.push_back(Position("MVT", v));
    else if (Prend(v.DemandeStp))
        textes.push_back(zr8::formatText("STP;%.20s;", v.NomCamera));
    if (Prend(v.DemandeRonde))
        textes.push_back(zr8::formatText("RND;%.20s;%d;", v.NomCamera, v.Ronde));
    for (const MotChaine& mot : Chaine()) {
        if (Prend(v.*mot.demande)) {
            textes.push_back(mot.texte(v));
            // Stopping here leaves the later requests set. With PTZ and ZOO P both pending, this
            // call returns PTZ and the next one ZOO P, unless PTZ was asked again.
            break;
        }
    }
    return textes;
}

void DemandeEnregistrement(FicheVoie& v, bool start)
{
    (start ? v.DemandeEnregistrementOui : v.DemandeEnregistrementNon) = 1;
    if (!start)
        v.EnregistrementLance = 0;
    // Remembers a stop that comes while an earlier start is still being sent, so that
    // SuiteDemandeEnregistrement does not mark the pane as recording afterwards. A new start lifts
    // it.
    v.EnregistrementCoupe = start ? 0 : 1;
}

void SuiteDemandeEnregistrement(int voie, bool envoye)
{
    if (voie < 0 || voie >= NombreVoies)
        return;
    // The name is copied under the lock so that the journal line can be written after the lock is
    // released.
    std::string camera;
    {
        GardeSectionUnitaire garde(voie);
        FicheVoie& v = TableVoies[static_cast<std::size_t>(voie)];
        if (!envoye)
            v.EnregistrementLance = 0;
        else if (!v.EnregistrementCoupe)
            v.EnregistrementLance = 1;
        // The length is bounded by the field's size, so a name that fills it without a final zero
        // is not read past its end.
        camera.assign(v.NomCamera, ::strnlen(v.NomCamera, sizeof v.NomCamera));
    }
    if (!envoye)
        EcritHistorique("Commande d'enregistrement", 'V', "", 1, camera, "Non transmise");
}
