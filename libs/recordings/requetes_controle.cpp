/*
 * Writes and reads control queries from one table of forms, so both directions agree on keywords,
 * field order and widths. TexteControle looks up the form of a kind and joins the given values
 * behind its keyword. AnalyseRequeteControle goes the other way: it finds the form whose keyword
 * opens the received text and lets champs cut out the fields. Nothing is kept between calls, so a
 * caller that gets Incomplete has to come back with the whole text, old bytes included.
 */
#include "libs/recordings/requetes_controle.h"

#include <array>

#include "platform/numbers.h"

namespace {

constexpr std::string_view Famille = "MAGNETO;";

struct FormeControle {
    GenreControle genre;
    std::string_view mot;                // with its ';'
    std::vector<std::size_t> largeurs;   // 0: a number
};

// Widths count bytes. Zero is no width but the mark of a number field, which the reader checks as
// an int32.
constexpr std::size_t Racine = 200, Date = 20, Nom = 30, Filtre = 50, Nombre = 0;

const std::array<FormeControle, 14>& formes()
{
    // The order of widths in a row is the order of fields on the wire, so changing a row changes
    // what both the writer and the reader accept.
    static const std::array<FormeControle, 14> table = {{
        {GenreControle::AlarmesHeure, "AL_HEURE;", {Racine, Date, Nombre, Nombre}},
        {GenreControle::Alarmes24Heures, "AL_24HEURE;", {Racine, Date, Nombre}},
        {GenreControle::AlarmesMinutes, "AL_60MINUTE;", {Racine, Date, Nombre, Nombre, Nombre}},
        {GenreControle::AlarmeMinute, "AL_MINUTE;", {Racine, Date, Nombre, Nombre, Nombre, Nombre}},
        {GenreControle::DensiteMinute, "DENS_MINUTE;", {Racine, Date, Nombre, Nombre}},
        {GenreControle::ComptageMinute, "CDP_MINUTE;", {Racine, Date, Nombre, Nombre}},
        {GenreControle::PlaqueMinute, "PLQ_MINUTE;", {Racine, Date, Nombre, Nombre, Filtre}},
        {GenreControle::VisageMinute, "FACE_MINUTE;", {Racine, Date, Nombre, Nombre, Filtre}},
        {GenreControle::AlarmesJournee, "AL_JOURNEE;", {Racine, Date, Nombre, Nom}},
        {GenreControle::JourneePlaques, "PLQ_JOURNEE;", {Racine, Date, Nom, Filtre}},
        {GenreControle::JourneeVisages, "FACE_JOURNEE;", {Racine, Date, Nom, Filtre}},
        {GenreControle::RecapCaisse, "RECAP_CAISSE;", {Nom, Nombre, Nombre, Nombre}},
        {GenreControle::RecapControleAcces, "RECAP_AXC;", {Nom, Nombre, Nombre}},
        {GenreControle::RecapCrd, "RECAP_CRD;", {Nom, Date, Nombre, Nombre}},
    }};
    return table;
}

const FormeControle& forme(GenreControle genre)
{
    for (const FormeControle& f : formes())
        if (f.genre == genre)
            return f;
    return formes().front();
}

// A text field never carries the separator: a filter typed "A;MAGNETO;..." would otherwise end
// its field early and put a query of its own on the connection.
std::string sansSeparateur(std::string texte)
{
    std::erase(texte, ';');
    return texte;
}

RequeteControle rejet() { return {RequeteControle::Etat::Rejetee, {}, {}, 0}; }

// Reads the fields of `f` from `reste` (the text after the keyword).
RequeteControle champs(const FormeControle& f, std::string_view reste, std::size_t debut, bool fin)
{
    RequeteControle r;
    r.genre = f.genre;
    std::size_t position = 0;
    for (std::size_t largeur : f.largeurs) {
        const std::size_t pointVirgule = reste.find(';', position);
        // Eleven characters hold the longest int32, "-2147483648".
        const std::size_t limite = largeur == Nombre ? 11 : largeur;
        // Without a separator the field may still be arriving, unless it is already too long: 21
        // bytes of a date (width 20) with no ';' are rejected at once rather than waited on. The
        // fields read so far are dropped with the Incomplete answer.
        if (pointVirgule == std::string_view::npos)
            return fin || reste.size() - position > limite ? rejet() : RequeteControle{};
        const std::string_view champ = reste.substr(position, pointVirgule - position);
        if (champ.size() > limite || (largeur == Nombre && !zr8::parseInt32(champ)))
            return rejet();
        r.champs.emplace_back(champ);
        position = pointVirgule + 1;
    }
    r.etat = RequeteControle::Etat::Complete;
    // Counted from the start of the received text, keyword included: "MAGNETO;RECAP_AXC;Cam;1;2;"
    // gives 18 + 8 = 26, where a following query would begin.
    r.longueur = debut + position;
    return r;
}

} // namespace

std::string TexteControle(GenreControle genre, const std::vector<ChampControle>& valeurs)
{
    const FormeControle& f = forme(genre);
    std::string texte = std::string(Famille) + std::string(f.mot);
    for (std::size_t i = 0; i < f.largeurs.size() && i < valeurs.size(); ++i) {
        const std::string& v = valeurs[i].valeur;
        // Separators go before the cut, so the width applies to the characters that are really
        // sent. Numbers are written uncut.
        texte += f.largeurs[i] == Nombre ? v : sansSeparateur(v).substr(0, f.largeurs[i]);
        texte += ';';
    }
    return texte;
}

int RequeteControle::Nombre(std::size_t i) const { return i < champs.size() ? zr8::atol32(champs[i]) : 0; }

std::optional<RequeteControle> AnalyseRequeteControle(std::string_view recu, bool fin)
{
    for (const FormeControle& f : formes()) {
        const std::string mot = std::string(Famille) + std::string(f.mot);
        if (recu.starts_with(mot))
            return champs(f, recu.substr(mot.size()), mot.size(), fin);
        // A text shorter than the keyword may be its beginning; an empty one matches the first
        // form and so is Incomplete while more can come.
        if (!fin && std::string_view(mot).starts_with(recu))
            return RequeteControle{};
    }
    return std::nullopt;
}
