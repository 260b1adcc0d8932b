#include "zozivezo/pages/backup/question_corrections.h"

#include "libs/store/langue.h"
#include "platform/cp1252.h"

namespace {

constexpr int MessageIntroduction = 131, MessageCamerasAbsentes = 132, MessageReferences = 133,
              MessageQuestion = 134, PremierMessageGroupe = 135;

std::string message(int numero, const char* defaut) { return Message(numero, zr8::ansi(defaut)); }

std::string listeCameras(const ValeursChargement& r)
{
    std::string liste;
    for (int32_t id : r.CamerasAbsentes)
        liste += (liste.empty() ? "" : ", ") + std::to_string(id);
    return liste;
}

std::string listeGroupes(const ValeursChargement& r)
{
    std::string liste;
    for (int g = 0; g < NbGroupesIntegrite; ++g) {
        const int32_t n = r.CorrectionsIntegrite[std::size_t(g)];
        if (n > 0)
            liste += (liste.empty() ? "" : ", ") + message(PremierMessageGroupe + g, NomGroupeIntegrite(g)) + " " +
                     std::to_string(n);
    }
    return liste;
}

} // namespace

std::string QuestionCorrections(const ValeursChargement& r)
{
    const int32_t total = r.TotalCorrections();
    if (total == 0)
        return {};
    std::string texte = message(MessageIntroduction, "La configuration de cette sauvegarde n'est pas cohérente : "
                                                     "son chargement la corrigera ainsi :");
    if (!r.CamerasAbsentes.empty())
        texte += "\r\n" + RemplitTexte(message(MessageCamerasAbsentes, "Caméras citées mais absentes : %d (numéros %s)"),
                                       {std::to_string(r.CamerasAbsentes.size()), listeCameras(r)});
    texte += "\r\n" + RemplitTexte(message(MessageReferences, "Références retirées : %d (%s)"),
                                   {std::to_string(total), listeGroupes(r)});
    return texte + "\r\n\r\n" + message(MessageQuestion, "Restaurer avec ces corrections ? Non : rien n'est changé.");
}
