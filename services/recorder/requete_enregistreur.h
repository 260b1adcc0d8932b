#pragma once
// The first text a client sends the recorder stand-in, told apart by keyword and fields. Texts
// come without terminator: a stream request "XNC;name;" may go on with "ADSL" a moment later,
// and a command is whole only when its sender closes the connection.
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t TailleMaxRequete = 4096; // bytes kept of one request
inline constexpr std::size_t LongueurMaxNom = 20;     // camera names are sent as "%.20s"

enum class GenreRequete {
    Incomplete,     // wait for more bytes
    FluxDirect,     // "XNC;name;"
    FluxEnregistre, // "YNC;name;" (exactly one pane shown)
    FluxReduit,     // "XNC;name;ADSL" (slow link)
    Son,            // "SON;name;"
    Ponctuelle,     // a one-shot request (requete_ponctuelle.h), whole once its fields are there
    Controle,       // a playback query (the viewer's requetes_controle.h): the connection stays
    Commande,       // any other text with a ';', whole
    Poussee,        // "TRF_BDD;name;", the pushed file's bytes follow (reception_configuration.h)
    Rejetee,        // nothing usable: no camera name, no ';', or too long
};

struct Requete {
    GenreRequete genre = GenreRequete::Incomplete;
    std::string camera; // stream and sound requests: the name, at most LongueurMaxNom characters
    std::string fichier; // a push: the file's name as sent
};

// `fin`: nothing more will come (the sender closed, the short wait ended or the buffer is full).
Requete AnalyseRequete(std::string_view recu, bool fin);
