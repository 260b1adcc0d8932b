#pragma once
// The texts of the control connection's queries, shared by the viewer's client and the recorder
// stand-in: "MAGNETO;<keyword>;" then each field followed by ';', a text cut to its width, a
// number in decimal. No terminator: a query is whole once its fields are there.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class GenreControle {
    AlarmesHeure,       // AL_HEURE: root, date, hour, codec
    Alarmes24Heures,    // AL_24HEURE: root, date, codec
    AlarmesMinutes,     // AL_60MINUTE: root, date, hour, codec, detail
    AlarmeMinute,       // AL_MINUTE: root, date, hour, minute, codec, detail
    DensiteMinute,      // DENS_MINUTE: root, date, hour, minute
    ComptageMinute,     // CDP_MINUTE: root, date, hour, minute
    PlaqueMinute,       // PLQ_MINUTE: root, date, hour, minute, plate filter
    VisageMinute,       // FACE_MINUTE: root, date, hour, minute, name filter
    AlarmesJournee,     // AL_JOURNEE: root, date, codec, camera name
    JourneePlaques,     // PLQ_JOURNEE: root, date, camera name, plate filter
    JourneeVisages,     // FACE_JOURNEE: root, date, camera name, name filter
    RecapCaisse,        // RECAP_CAISSE: camera name, first day, last day, register
    RecapControleAcces, // RECAP_AXC: camera name, first day, last day
    RecapCrd,           // RECAP_CRD: camera name, date, hour, minute
};

// A field as the text carries it: a text (at most `largeur` characters) or a number (largeur 0).
struct ChampControle {
    std::string valeur;
    ChampControle(std::string texte) : valeur(std::move(texte)) {}
    ChampControle(const char* texte) : valeur(texte) {}
    ChampControle(int nombre) : valeur(std::to_string(nombre)) {}
};

// The query text, fields cut to their widths (after any ';' of a text is dropped). The fields
// must be those of the kind, in order.
std::string TexteControle(GenreControle genre, const std::vector<ChampControle>& champs);

// A query read by the recorder: `longueur` bytes of the text were used.
struct RequeteControle {
    enum class Etat { Incomplete, Complete, Rejetee } etat = Etat::Incomplete;
    GenreControle genre = GenreControle::AlarmesHeure;
    std::vector<std::string> champs; // without their ';'
    std::size_t longueur = 0;

    int Nombre(std::size_t i) const; // a number field, as the recorder reads it (32 bits, saturating)
};

// Nothing when `recu` does not begin with (a beginning of) a control keyword. Rejected: a text
// field longer than its width, a number field that is not a number. `fin`: nothing more will
// come, so missing fields reject the query.
std::optional<RequeteControle> AnalyseRequeteControle(std::string_view recu, bool fin);
