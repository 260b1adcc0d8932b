#pragma once
// The actions of the tree's link nodes: the browser, the user shell commands of the INI and a
// camera's web page, started through the program's launcher (LanceProgramme).
#include <cstdint>
#include <string>
#include <vector>

#include "libs/store/valeurs_programme.h"
#include "zozivezo/commun/lanceur_programmes.h"

// The browser's vector.
std::vector<std::string> ArgumentsNavigateur();
// "xdg-open http://<address>[:<port>]" (the port only when not 80); empty without an address.
std::vector<std::string> ArgumentsRaccourci(const std::string& adresse, int32_t portHttp);
// A command line split into words at blanks; a double-quoted part is one word, quotes removed;
// nothing else is interpreted.
std::vector<std::string> DecoupeLigneCommande(const std::string& ligne);

// Node actions. Each is true when the node is of its kind (object "LIENS"; object "CAMERA" with
// property "RACCOURCI"), whether or not something was started; a failure is journalled "Erreur".
bool OuvreLien(const std::string& noeud, const ReglagesProgramme& reglages);
bool OuvreRaccourciCamera(const std::string& noeud); // the camera of Tables()
