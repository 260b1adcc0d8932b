/*
 * Holds the one table of window messages and derives everything else from it: full names, the
 * fallback rows for the bus, and the ids of a process. EnregistreMessages starts from an
 * IdsMessages filled with the fallback ids, then walks the table and overwrites each id for which
 * the registration gave a result. DansCopie decides which rows belong to a program, both for the
 * bus rows and for the registration, so the two stay in step.
 */
#include "libs/messages/messages_enregistres.h"

namespace {

using enum MessageZr8;

// Rows follow the order of MessageZr8, not that of the ids. A new message needs its enumerator,
// its row at the same place and a higher NombreMessagesZr8.
constexpr std::array<DefinitionMessage, NombreMessagesZr8> Table{{
    {WATCHDOG_ZR8, "QuelvoZr8WM_WATCHDOG_ZR8", 49723},
    {WATCHDOG_VISU, "QuelvoZr8WM_WATCHDOG_VISU", 49721},
    {AVI_POUR_FTP, "QuelvoZr8WM_AVI_POUR_FTP", 49981},
    {ZR8AXIS, "QuelvoZr8WM_ZR8AXIS", 50192},
    {ARRET_URGENT, "QuelvoZr8WM_ARRET_URGENT", 50176},
    {MAG_MESURES, "QuelvoZr8WM_MAG_MESURES", 49719},
    {NEW_MESURES, "QuelvoZr8WM_NEW_MESURES", 49718},
    {NEW_RECO_FACE, "QuelvoZr8WM_NEW_RECO_FACE", 49726},
    {MAG_RECO_FACE, "QuelvoZr8WM_MAG_RECO_FACE", 49727},
    {NEW_CLAVIER, "QuelvoZr8WM_NEW_CLAVIER", 49714},
    {MAG_CLAVIER, "QuelvoZr8WM_MAG_CLAVIER", 49715},
    {FIN_DE_CAISSES, "QuelvoZr8WM_FIN_DE_CAISSES", 49703},
    {NEW_CAISSES, "QuelvoZr8WM_NEW_CAISSES", 49704},
    {DEFAUT_IO_AXIS, "QuelvoZr8WM_DEFAUT_IO_AXIS", 49729},
    {FIN_DE_FILM, "QuelvoZr8WM_FIN_DE_FILM", 49682},
    {LANCE_LECTEUR, "QuelvoZr8WM_LANCE_LECTEUR", 49683},
    {LANCE_VISUALISATEUR, "QuelvoZr8WM_LANCE_VISUALISATEUR", 49684},
    {NEW_BMP, "QuelvoZr8WM_NEW_BMP", 49685},
    {FIN_DE_ENREG, "QuelvoZr8WM_FIN_DE_ENREG", 49686},
    {NEW_INDICE_PTZ, "QuelvoZr8WM_NEW_INDICE_PTZ", 49687},
    {FIN_DE_VIGNETTE, "QuelvoZr8WM_FIN_DE_VIGNETTE", 49688},
    {NEW_VIGNETTE, "QuelvoZr8WM_NEW_VIGNETTE", 49689},
    {LACHE_VIGNETTE, "QuelvoZr8WM_LACHE_VIGNETTE", 49690},
    {FIN_DE_VISU, "QuelvoZr8WM_FIN_DE_VISU", 49691},
    {MOVE_ZOOM, "QuelvoZr8WM_MOVE_ZOOM", 49692},
    {INFO_ENREG, "QuelvoZr8WM_INFO_ENREG", 49693},
    {INFO_ALARME, "QuelvoZr8WM_INFO_ALARME", 49694},
    {REDEMARRE_VISU, "QuelvoZr8WM_REDEMARRE_VISU", 49695},
    {DISPATCH_ZOOM_NUM, "QuelvoZr8WM_DISPATCH_ZOOM_NUM", 49720},
    {DISPATCH_AL, "QuelvoZr8WM_DISPATCH_AL", 49697},
    {DISPATCH_FIN, "QuelvoZr8WM_DISPATCH_FIN", 49698},
    {MY_HWND, "QuelvoZr8WM_MY_HWND", 49699},
    {FERME_PTZ, "QuelvoZr8WM_FERME_PTZ", 49700},
    {RELOAD, "QuelvoZr8WM_RELOAD", 49701},
    {DISPLAY, "QuelvoZr8WM_DISPLAY", 49702},
    {MAG_CAISSES, "QuelvoZr8WM_MAG_CAISSES", 49705},
    {NEW_OMC, "QuelvoZr8WM_NEW_OMC", 49716},
    {MAG_OMC, "QuelvoZr8WM_MAG_OMC", 49717},
    {ARRET_DEMANDE, "QuelvoZr8WM_ARRET_DEMANDE", 49713},
    {DEMANDE_CG, "QuelvoZr8WM_DEMANDE_CG", 49722},
    {NEW_PLAQUE, "QuelvoZr8WM_NEW_PLAQUE", 49724},
    {ALARME_PLAQUE, "QuelvoZr8WM_ALARME_PLAQUE", 49725},
}};

// The table is indexed by the enumeration: each row must sit at its own place.
constexpr bool TableEnOrdre()
{
    // A forgotten row is caught as well: the array fills up with zeroed rows, whose message 0
    // differs from their index.
    for (int i = 0; i < NombreMessagesZr8; ++i)
        if (static_cast<int>(Table[i].message) != i)
            return false;
    return true;
}
static_assert(TableEnOrdre());

// The dispatcher's copy of the table lacks the keypad and joystick message.
bool DansCopie(MessageZr8 message, CopieTableMessages copie)
{
    return !(copie == CopieTableMessages::Dispatcheur && message == ZR8AXIS);
}

} // namespace

const std::array<DefinitionMessage, NombreMessagesZr8>& TableMessagesZr8()
{
    return Table;
}

std::string_view NomCompletMessage(MessageZr8 message)
{
    // Direct indexing is right only because the order of the table is checked at compile time.
    return Table[static_cast<int>(message)].nom;
}

const std::vector<zr8::bus::FallbackId>& TableSecoursBus(CopieTableMessages copie)
{
    // Both lists are built once, on the first call, and live until the program ends, so callers
    // may keep the reference. The viewer's list has 42 rows and the dispatcher's 41.
    static const auto construit = [](CopieTableMessages pour) {
        std::vector<zr8::bus::FallbackId> lignes;
        for (const auto& definition : Table)
            if (DansCopie(definition.message, pour))
                lignes.push_back({definition.nom, definition.idSecours});
        return lignes;
    };
    static const std::vector<zr8::bus::FallbackId> visualisateur = construit(CopieTableMessages::Visualisateur);
    static const std::vector<zr8::bus::FallbackId> dispatcheur = construit(CopieTableMessages::Dispatcheur);
    return copie == CopieTableMessages::Dispatcheur ? dispatcheur : visualisateur;
}

IdsMessages::IdsMessages()
{
    // Starting from the fallback ids means that a message whose registration fails needs no
    // further step.
    for (const auto& definition : Table)
        fixe(definition.message, definition.idSecours);
}

std::optional<MessageZr8> IdsMessages::trouve(uint32_t id) const
{
    // In the dispatcher's copy ZR8AXIS holds id 0, so without this test a search for 0 would
    // return it.
    if (id == 0)
        return std::nullopt;
    // The search goes in table order, so if two messages held the same id the earlier one would be
    // returned.
    for (int i = 0; i < NombreMessagesZr8; ++i)
        if (ids_[i] == id)
            return static_cast<MessageZr8>(i);
    return std::nullopt;
}

IdsMessages EnregistreMessages(const EnregistreurMessage& enregistre, CopieTableMessages copie)
{
    IdsMessages ids;
    for (const auto& definition : Table) {
        if (!DansCopie(definition.message, copie)) {
            // The constructor has already given this message its fallback id; setting 0 takes it
            // away, so the dispatcher does not recognise 50192 as ZR8AXIS.
            ids.fixe(definition.message, 0);
            continue;
        }
        uint32_t id = enregistre(definition.nom, definition.idSecours);
        // A result of 0 leaves the fallback in place: for NEW_BMP the id stays 49685.
        if (id != 0)
            ids.fixe(definition.message, id);
    }
    return ids;
}

IdsMessages EnregistreMessages(zr8::bus::Bus& bus, CopieTableMessages copie)
{
    // The fallback id is ignored here because registerName takes only the name. The lambda holds
    // bus by reference, which is enough since it is used only during this call.
    return EnregistreMessages([&bus](std::string_view nom, uint32_t) { return bus.registerName(nom); }, copie);
}
