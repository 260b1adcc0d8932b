#include "viewer/shell/ecran_utilisateur.h"

void SauveEcranUtilisateur(QWidget*, const std::string&, bool) {}
