#include "viewer/shell/ecran_utilisateur.h"

void SauveEcranUtilisateur(QWidget*, const std::string&, bool) {}
void ChargeEcranUtilisateur(QWidget*, const std::string&, bool) {}
