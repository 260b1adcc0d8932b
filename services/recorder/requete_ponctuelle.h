#pragma once
// The one-shot requests the stand-in serves on a connection of their own: a recorded file
// ("MAGNETO;FICHIER;path;"), its information ("MAGNETO;FIC_INFO;path;"), a hosted camera's file
// ("MAGNETO;CAM_HEB;path;login;password;"), an OMC ticket file ("OCX_FICHIER;path;camera;") and
// the log-on notice ("INFO_ZR8;event;user;"), a block of a file ("MAGNETO;FIC_BLOC;path;n;", more
// may follow on the same connection) and a minute's reduced-rate stream
// ("MAG_ADSL_REDUIT;camera;fluidity;date;hour;minute;second;"). They come without terminator: a request is whole
// once the fields of its keyword are there, each within its width as the viewer writes it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/recorder/requete_enregistreur.h"

enum class GenrePonctuel { Fichier, InfoFichier, CameraHebergee, FichierOcx, InfoZr8, Bloc, FluxReduit };

struct RequetePonctuelle {
    GenreRequete etat = GenreRequete::Incomplete; // Incomplete, Ponctuelle or Rejetee
    GenrePonctuel genre = GenrePonctuel::Fichier;
    std::vector<std::string> champs; // without their ';'
};

// Nothing when the text does not begin with a one-shot keyword. `fin`: nothing more will come.
// Rejected: a field longer than its width, an empty path, a camera number that is no number, or
// fields missing at the end.
std::optional<RequetePonctuelle> AnalyseRequetePonctuelle(std::string_view recu, bool fin);
