#pragma once
// Routing of one datagram: every keyword found anywhere in its text (exact case) runs its
// handler, in the fixed order of the keyword table.
#include <array>
#include <string_view>

#include "dispatcher/contexte_dispatch.h"
#include "dispatcher/traitements.h"

struct MotCleDispatch {
    std::string_view motCle;
    Traitement traitement;
};

inline constexpr int NombreMotsCles = 28;
const std::array<MotCleDispatch, NombreMotsCles>& MotsClesDispatch();

// recu: the received bytes (4 to 5,000); expediteur: the sender's dotted IPv4 address.
void AiguilleDatagramme(ContexteDispatch& contexte, std::string_view recu, std::string_view expediteur);
