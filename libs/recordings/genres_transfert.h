#pragma once
// The kinds of one-shot transfer from the recorder service (`GenreTransfert`): the request each
// sends, the family of its temporary file and the rule that ends its reply.
#include <cstddef>
#include <string>
#include <string_view>

// Request keywords, shared with the recorder stand-in.
inline constexpr std::string_view MotFichier = "MAGNETO;FICHIER;";
inline constexpr std::string_view MotInfoFichier = "MAGNETO;FIC_INFO;";
inline constexpr std::string_view MotCameraHebergee = "MAGNETO;CAM_HEB;";
inline constexpr std::string_view MotFichierOcx = "OCX_FICHIER;";

// Widths of the request fields ("%.250s" for a path, "%.20s" for a login or a password).
inline constexpr std::size_t LargeurCheminRequete = 250;
inline constexpr std::size_t LargeurIdentifiantRequete = 20;

enum GenreTransfert : int {
    TransfertVideo = 0,       // a minute's video file or its ".mdp", clip and search exports
    TransfertSon = 1,         // a minute's ".pcm"
    TransfertCaisse = 2,      // till ticket side files (".cai", ".str")
    TransfertLongueur = 5,    // a download whose length is known
    TransfertInfo = 6,        // information on a file
    TransfertClavier = 11,    // access-control side file (".axc")
    TransfertHeberge = 12,    // a hosted camera's file, with the log-on name and password
    TransfertMesures = 13,    // measures side file (".msr")
    TransfertOmc = 14,        // a camera's OMC ticket file, announced by an int32 length
};

// How a reply ends besides the connection's end, the silence and the end marker.
enum class RegleFinTransfert {
    Commune,          // nothing more
    LongueurAttendue, // the bytes written reach the caller's expected length
    PremierMorceau,   // after the first chunk
    LongueurAnnoncee, // the bytes written reach the length the reply's first 4 bytes announce
};

// A request field as "%.<largeur>s;" writes it: up to the text's first NUL, at most `largeur`
// bytes, then ';'.
std::string ChampRequete(const std::string& texte, std::size_t largeur);

bool GenreTransfertConnu(int genre);
// "magneto_video", "magneto_son", "magneto_caisse", "magneto_clavier" or "magneto_mesures".
std::string_view FamilleTransfert(int genre);
RegleFinTransfert RegleFin(int genre);

// The request text, without terminator: "MAGNETO;FICHIER;%.250s;", "MAGNETO;FIC_INFO;%.250s;",
// "MAGNETO;CAM_HEB;%.250s;%.20s;%.20s;" (login, password) or "OCX_FICHIER;%.250s;%d;"
// (`numero`: the camera number). Empty for an unknown kind.
std::string RequeteTransfert(int genre, const std::string& chemin, int numero, const std::string& login,
                             const std::string& motDePasse);
