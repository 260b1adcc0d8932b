#pragma once
// Lines of the general multi-site file: a text list of the cameras of every recorder of a
// multi-site installation, which the viewer reads in its multi-zone mode. Windows-1252, lines
// ended by CR LF, fields separated by ";" and each followed by one, no quoting or escaping (a
// text holding ";" breaks the field count). Field 2 is the recorder's address, the key of its
// lines. Each recorder rewrites its own lines at every save and keeps the others'.
// The camera lines carry the camera's login and password in clear, as the viewer needs them to
// reach the cameras: the file must be kept where only the installation's PCs can read it.
#include <string>
#include <string_view>

struct ParametresCamera;
struct TablesParametres;

// "quelvoZR8;adresse quelvoZR8;...;Modèle de caméra;" and CR LF.
std::string EnteteFichierGeneral();

// The line of one camera record for this recorder (label, address and port taken from the
// copies the recorder saver made), CR LF included.
std::string LigneCameraGenerale(const ParametresCamera& camera, const TablesParametres& t);

// True when a line (without its line end) is kept at a rebuild by the recorder whose address
// is `adresse`: it has two ";" and the text between them, cut to 20 characters, is not that
// address.
bool LigneAutreEnregistreur(std::string_view ligne, std::string_view adresse);
