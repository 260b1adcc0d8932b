#pragma once
// The recorder request client's file transfer: one request of the MAGNETO family (or
// OCX_FICHIER) on a new connection, the reply streamed into a temporary file of the call's own.
// Called at once from the main thread and from every pane's playback, sound and data-source
// threads: each call has its own socket, buffer and file.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "viewer/base/enregistreur/fichier_transfert.h"
#include "libs/recordings/genres_transfert.h"

struct DemandeTransfert {
    std::string chemin; // the file's path as the recorder knows it
    int genre = TransfertVideo;
    int voie = 0;       // the pane (0..15); kind 14: the camera number
    std::string hote;   // four dotted numbers: an IPv4 address; anything else: a host name
    int32_t port = 0;
    int64_t longueurAttendue = 0; // kinds 5 and 12
    // Kind 12: the name and password typed at log-on, sent in clear as the recorder expects;
    // never traced.
    std::string login, motDePasse;
};

// A reply longer than any file a recorder keeps is no file: a recorder that never ends its
// reply would otherwise hold the caller and fill the disk.
inline constexpr int64_t TailleMaxTransfert = int64_t(1) << 30;

struct ReglagesTransfert {
    int64_t delaiFluxMs = 2000;    // connecting and writing the request
    int64_t silenceMaxMs = 10000;  // a reply silent that long is over
    zr8::Clock* horloge = nullptr; // the process clock when none
    int64_t tailleMax = TailleMaxTransfert; // a longer reply fails the transfer
};

// Bytes asked by each read of the reply.
inline constexpr std::size_t TailleLectureTransfert = 5000;

// 0 when some reply was written to `fichier` (which then holds the file), -1 otherwise: an
// unknown kind, a name that does not resolve, no connection, the end marker alone, a silent
// recorder, a reply longer than `tailleMax` (its file is removed at once) or a file that could
// not be written. A reply that started still leaves its file,
// empty when nothing but the marker came; the file goes when `fichier` does.
int TransfertMagneto(const DemandeTransfert& demande, FichierTransfert& fichier, const ReglagesTransfert& reglages = {});

// The fetched file's bytes, at most `maximum`; nothing when the transfer failed or brought an
// empty file.
std::optional<std::string> OctetsMagneto(const DemandeTransfert& demande, const ReglagesTransfert& reglages = {},
                                         std::size_t maximum = SIZE_MAX);
