#pragma once
// Which client connects a camera, chosen by its stream family and the kinds of its model
// description, and the table of client functions the acquisition loop calls.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class TH_RecupVideo;

enum class ClientCamera : int {
    Aucun,           // no client: the cycle ends without a connection and without a fault
    SessionAxisMjpeg, // Axis-library MJPEG session
    SessionAxisH264, // Axis-library H.264 session
    SessionCgi,      // CGI-library session
    Http,            // HTTP client (streams, snapshots, CGI-started streams)
    CookieLiveImg,   // cookie log-in and live-picture polling
    Rtsp,            // RTSP session (after the Dahua log-in when the model asks)
    Nombre
};

// The first row of the dispatch table that matches. MJPEG and H.264 cameras are also looked up
// by TypeMp4 for the RTSP kinds the model stores there.
ClientCamera ChoisitClient(int32_t famille, int32_t typeMp4, int32_t typeMjpeg, int32_t typeH264);
// The same for an object's current family and kinds.
ClientCamera ChoisitClient(const TH_RecupVideo& objet);

// What a cycle hands to its client.
struct CycleCamera {
    std::string identifiants; // Basic credential text "user:password"
};

// What the loop does after a client returned: the next cycle, or the end of the thread (the
// HTTP client's write failures).
enum class SuiteBoucle { Continuer, FinBoucle };

// A client runs one connection until it ends, sets its own fault code and waits, then returns.
// A failure it does not handle may escape as an exception: the loop's guard handles it.
using FonctionClient = std::function<SuiteBoucle(TH_RecupVideo& objet, const CycleCamera& cycle)>;

struct ClientsCamera {
    // Indexed by ClientCamera; the entry of Aucun is never called.
    std::array<FonctionClient, std::size_t(ClientCamera::Nombre)> sessions;
    // Log-in to the Dahua SDK before the RTSP session of a PTZ_DAHUA camera.
    std::function<void(TH_RecupVideo& objet)> loginDahua;

    const FonctionClient& operator[](ClientCamera c) const { return sessions[std::size_t(c)]; }
    FonctionClient& operator[](ClientCamera c) { return sessions[std::size_t(c)]; }
};

// The clients of the program. A client that is not built yet returns at once, without a
// connection and without a fault.
const ClientsCamera& ClientsParDefaut();
