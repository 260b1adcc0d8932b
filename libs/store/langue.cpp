/*
 * Holds the language tables, looks texts up in them with a fallback, and fills them from the
 * language file one text item at a time. Filling depends on order: an id item sets the slot for
 * its kind in TablesLangue, and the text items that follow go to that slot. Numbers start at 1
 * outside and at 0 in the tables, the shift being made once on import and once on lookup.
 */
#include "libs/store/langue.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <optional>

#include "platform/cp1252.h"
#include "platform/numbers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/messages.h"

namespace {

template <size_t N>
std::string texte(const std::array<std::string, N>& table, int numero, std::string_view defaut)
{
    // The number is tested before the table is indexed, so 0, negative or too large numbers give
    // the default just as an empty entry does.
    if (numero < 1 || size_t(numero) > N || table[size_t(numero - 1)].empty())
        return std::string(defaut);
    return table[size_t(numero - 1)];
}

// The slot of an id content (number minus one), or nothing (journalled) when not a decimal.
std::optional<int32_t> slot(const std::string& contenu)
{
    std::optional<int32_t> n = zr8::parseInt32(contenu);
    if (!n) {
        JournaliseMessage(zr8::ansi("ImporteLibelles : identifiant non numérique \"") + contenu.substr(0, 100) + "\"",
                          "ImporteLibelles");
        return std::nullopt;
    }
    // Subtracting 1 from INT32_MIN would overflow, which is undefined; left as it is, it is still
    // negative and range() drops it.
    return *n == INT32_MIN ? *n : *n - 1;
}

template <size_t N> void range(std::array<std::string, N>& table, int32_t id, const std::string& contenu)
{
    // Ids outside the table are dropped without a message: file number 0 gives slot -1, and label
    // 401 gives slot 400, past the end.
    if (id >= 0 && size_t(id) < N)
        table[size_t(id)] = contenu;
}

template <size_t N> void dump(const std::array<std::string, N>& table, const std::filesystem::path& fichier)
{
    std::ofstream f(fichier, std::ios::binary | std::ios::trunc);
    if (!f)
        return;
    // Empty entries give an empty line too, so that line n matches text number n.
    for (const std::string& t : table)
        f << std::string_view(t).substr(0, 300) << "\r\n";
}

} // namespace

TablesLangue& Langue()
{
    // Created at the first call and shared by all later ones; callers get a reference to the live
    // tables, not a copy.
    static TablesLangue tables;
    return tables;
}

std::string Libelle(int numero, std::string_view defaut) { return texte(Langue().LibellesLangue, numero, defaut); }
std::string Message(int numero, std::string_view defaut) { return texte(Langue().MessagesLangue, numero, defaut); }

// Goes through the model once and never rescans inserted arguments, so a "%s" inside an argument
// stays as text. "%s : %d%%" with "Disque" and "80" gives "Disque : 80%".
std::string RemplitTexte(std::string_view modele, const std::vector<std::string>& arguments)
{
    std::string texte;
    std::size_t suivant = 0;
    for (std::size_t i = 0; i < modele.size(); ++i) {
        // Stays '\0' for an ordinary character and for a "%" ending the model; both are then
        // copied as they are.
        const char marque = modele[i] == '%' && i + 1 < modele.size() ? modele[i + 1] : '\0';
        if (marque == '%') {
            texte += '%';
            ++i;
        } else if ((marque == 's' || marque == 'd') && suivant < arguments.size()) {
            texte += arguments[suivant++];
            ++i;
        } else {
            texte += modele[i];
        }
    }
    return texte;
}

std::string CodeLangue(std::string_view langue)
{
    std::string code(langue.substr(0, 2));
    for (char& c : code)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

std::string CodeLangueCourante() { return CodeLangue(Etat().Reglages.LangueInterface); }

bool CheminCommencePar(std::string_view chemin, std::string_view texte)
{
    // A plain text prefix, not a whole element name: "langues2.x" also begins with "langues".
    return !texte.empty() && chemin.starts_with(texte);
}

void ImporteLibelles(TablesLangue& t, std::string_view chemin, const std::string& contenu, std::string_view code)
{
    if (!CheminCommencePar(chemin, "langues")) {
        // Leaving the language part forgets the slots, so a later text that comes before its id is
        // dropped instead of overwriting an old entry.
        t.IdLibelle = t.IdMessage = t.IdLangue = -1;
        return;
    }
    const std::string prefixeLibelle = "langues.libelle.", prefixeMessage = "langues.message.";
    if (chemin == "langues.libelle.id" || chemin == "langues.message.id" || chemin == "langues.langue.id") {
        std::optional<int32_t> id = slot(contenu);
        if (!id)
            return;
        (chemin == "langues.libelle.id" ? t.IdLibelle : chemin == "langues.message.id" ? t.IdMessage : t.IdLangue) = *id;
    } else if (chemin == "langues.langue.nom") {
        // Names are stored whatever `code` is, whereas labels and messages are taken just for the
        // element named after it, such as "langues.libelle.fr" for "fr"; other languages fall
        // through.
        range(t.NomsLangues, t.IdLangue, contenu);
    } else if (chemin == prefixeLibelle + std::string(code)) {
        range(t.LibellesLangue, t.IdLibelle, contenu);
    } else if (chemin == prefixeMessage + std::string(code)) {
        range(t.MessagesLangue, t.IdMessage, contenu);
    }
}

void EcritDumpsLangue(const TablesLangue& tables, const std::filesystem::path& dossier)
{
    dump(tables.LibellesLangue, dossier / "multilingue.txt");
    dump(tables.MessagesLangue, dossier / "multilingue2.txt");
}
