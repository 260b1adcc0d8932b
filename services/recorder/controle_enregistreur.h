#pragma once
// A control connection of the stand-in: the viewer's playback queries one after the other, each
// answered as soon as it is whole, until the viewer closes the connection (the summaries'
// connections end after their answer). A query that cannot be read ends the connection.
#include <string>

#include "services/recorder/transferts_enregistreur.h"

// `texte`: what was already read of the connection (its first query, maybe more).
void ServeControle(int fd, std::string texte, const ContexteTransferts& contexte);
