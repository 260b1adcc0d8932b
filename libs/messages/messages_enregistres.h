#pragma once
// The registered window messages of the suite: names (prefix "QuelvoZr8WM_"), the fixed
// fallback id of each, and the registration that gives a process its ids. The viewer and the
// dispatcher link this one table, so two programs whose registration failed still agree.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/bus/bus.h"

// The messages in table order; parameters are wParam / lParam.
enum class MessageZr8 : int {
    WATCHDOG_ZR8,          // -
    WATCHDOG_VISU,         // 0 / 0, the viewer once a second
    AVI_POUR_FTP,          // -
    ZR8AXIS,               // command 0 to 22 / its argument (keypads, joysticks)
    ARRET_URGENT,          // not read: the viewer and the dispatcher end
    MAG_MESURES,           // 0 / number of the playback hand-off file
    NEW_MESURES,           // 0 / 0
    NEW_RECO_FACE,         // 0 / 0
    MAG_RECO_FACE,         // 0 / number of the playback hand-off file
    NEW_CLAVIER,           // 0 / 0, the line is in clavier.tmp
    MAG_CLAVIER,           // 0 / 0, the line is in clavier_mag.tmp
    FIN_DE_CAISSES,        // not read
    NEW_CAISSES,           // register number / 0
    DEFAUT_IO_AXIS,        // not 0 = fault / not read
    FIN_DE_FILM,           // -
    LANCE_LECTEUR,         // -
    LANCE_VISUALISATEUR,   // -
    NEW_BMP,               // -
    FIN_DE_ENREG,          // 0 / 0
    NEW_INDICE_PTZ,        // 0 / 0
    FIN_DE_VIGNETTE,       // 0 / 0
    NEW_VIGNETTE,          // show flag / 0
    LACHE_VIGNETTE,        // drop position x / y
    FIN_DE_VISU,           // not read
    MOVE_ZOOM,             // -
    INFO_ENREG,            // camera number / recording rate in the low word when above 0xFFFF
    INFO_ALARME,           // input number / on or off
    REDEMARRE_VISU,        // -
    DISPATCH_ZOOM_NUM,     // second number / first number of the zoom datagram
    DISPATCH_AL,           // notification kind (multi-site: (site + 1) x 1000 + kind) / camera or input
    DISPATCH_FIN,          // 0 / 0
    MY_HWND,               // -
    FERME_PTZ,             // 0 / 0
    RELOAD,                // 0 / 0
    DISPLAY,               // 0 / 0
    MAG_CAISSES,           // register number / 0
    NEW_OMC,               // hand-off file number / pane
    MAG_OMC,               // hand-off file number / pane
    ARRET_DEMANDE,         // 0 / 0
    DEMANDE_CG,            // 0 / 0
    NEW_PLAQUE,            // hand-off file number / camera number
    ALARME_PLAQUE,         // not read / camera
};

inline constexpr int NombreMessagesZr8 = 42;

struct DefinitionMessage {
    MessageZr8 message;
    std::string_view nom; // "QuelvoZr8WM_" followed by the message's name
    uint32_t idSecours;   // fallback id, kept when the registration fails
};

// The 42 messages in table order.
const std::array<DefinitionMessage, NombreMessagesZr8>& TableMessagesZr8();
// "QuelvoZr8WM_" followed by the message's name.
std::string_view NomCompletMessage(MessageZr8 message);

// Which program's copy of the table is registered: the dispatcher's lacks ZR8AXIS.
enum class CopieTableMessages { Visualisateur, Dispatcheur };

// The names and fallback ids of a copy, for the message bus of the program.
const std::vector<zr8::bus::FallbackId>& TableSecoursBus(CopieTableMessages copie);

// Registers one full name; returns its id, or 0 when the registration fails.
using EnregistreurMessage = std::function<uint32_t(std::string_view nomComplet, uint32_t idSecours)>;

// The ids of one process, filled once at start.
class IdsMessages {
public:
    // Every message with its fallback id.
    IdsMessages();
    uint32_t operator[](MessageZr8 message) const { return ids_[static_cast<int>(message)]; }
    void fixe(MessageZr8 message, uint32_t id) { ids_[static_cast<int>(message)] = id; }
    // The message this process knows under the id; none for 0 or an unknown id.
    std::optional<MessageZr8> trouve(uint32_t id) const;

private:
    std::array<uint32_t, NombreMessagesZr8> ids_{};
};

// Registers the names in table order; a non-zero result replaces the fallback id. The
// dispatcher's copy leaves ZR8AXIS unregistered, with id 0, which matches no message.
IdsMessages EnregistreMessages(const EnregistreurMessage& enregistre,
                               CopieTableMessages copie = CopieTableMessages::Visualisateur);
// The same on the program's message bus, built with TableSecoursBus of the same copy.
IdsMessages EnregistreMessages(zr8::bus::Bus& bus, CopieTableMessages copie = CopieTableMessages::Visualisateur);
