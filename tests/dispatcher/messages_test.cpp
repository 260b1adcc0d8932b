// The registered messages table shared by the viewer and the dispatcher.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "libs/messages/messages_enregistres.h"

namespace {

TEST(MessagesEnregistres, TableHoldsFortyTwoDistinctNamesAndFallbackIds)
{
    // Sets drop duplicates, so a size of 42 counts different names and different ids, not just
    // rows.
    std::set<std::string_view> noms;
    std::set<uint32_t> ids;
    for (const auto& definition : TableMessagesZr8()) {
        noms.insert(definition.nom);
        ids.insert(definition.idSecours);
    }
    EXPECT_EQ(noms.size(), 42u);
    EXPECT_EQ(ids.size(), 42u);
    EXPECT_EQ(NomCompletMessage(MessageZr8::DISPATCH_AL), "QuelvoZr8WM_DISPATCH_AL");
    EXPECT_EQ(TableMessagesZr8().front().nom, "QuelvoZr8WM_WATCHDOG_ZR8");
    EXPECT_EQ(TableMessagesZr8().back().nom, "QuelvoZr8WM_ALARME_PLAQUE");
}

TEST(MessagesEnregistres, FailedRegistrationsKeepTheFallbackIds)
{
    // Returning 0 stands for a failed registration; each message then keeps its fallback id, the
    // same in both copies, and trouve still maps that id back to its message.
    auto echoue = [](std::string_view, uint32_t) { return 0u; };
    for (auto copie : {CopieTableMessages::Visualisateur, CopieTableMessages::Dispatcheur}) {
        IdsMessages ids = EnregistreMessages(echoue, copie);
        EXPECT_EQ(ids[MessageZr8::DISPATCH_AL], 49697u);
        EXPECT_EQ(ids[MessageZr8::ARRET_URGENT], 50176u);
        EXPECT_EQ(ids[MessageZr8::NEW_PLAQUE], 49724u);
        EXPECT_EQ(ids.trouve(49697), MessageZr8::DISPATCH_AL);
    }
}

TEST(MessagesEnregistres, RegistrationRunsInTableOrderAndTheDispatcherSkipsTheKeypadMessage)
{
    std::vector<std::string> visualisateur, dispatcheur;
    // Builds a registrar that notes each name in the order asked and grants the fallback id plus
    // 100000, so a granted id can't be mistaken for a fallback one: 49697 becomes 149697. It keeps
    // a reference to the vector, which must outlive it.
    auto note = [](std::vector<std::string>& noms) {
        return [&noms](std::string_view nom, uint32_t idSecours) {
            noms.emplace_back(nom);
            return idSecours + 100000;
        };
    };
    IdsMessages idsVisu = EnregistreMessages(note(visualisateur));
    IdsMessages idsDispatch = EnregistreMessages(note(dispatcheur), CopieTableMessages::Dispatcheur);

    ASSERT_EQ(visualisateur.size(), 42u);
    EXPECT_EQ(visualisateur[0], "QuelvoZr8WM_WATCHDOG_ZR8");
    EXPECT_EQ(visualisateur[3], "QuelvoZr8WM_ZR8AXIS");
    EXPECT_EQ(visualisateur[29], "QuelvoZr8WM_DISPATCH_AL");
    ASSERT_EQ(dispatcheur.size(), 41u);
    // With the ZR8AXIS row skipped, the rows after it move up by one, so ARRET_URGENT takes index
    // 3.
    EXPECT_EQ(dispatcheur[3], "QuelvoZr8WM_ARRET_URGENT");

    EXPECT_EQ(idsVisu[MessageZr8::ZR8AXIS], 150192u);
    // A skipped message has id 0, not its fallback id.
    EXPECT_EQ(idsDispatch[MessageZr8::ZR8AXIS], 0u);
    EXPECT_EQ(idsDispatch[MessageZr8::DISPATCH_AL], 149697u);
    // The skipped message's 0 must not be found as an id, or a message numbered 0 would pass for
    // ZR8AXIS.
    EXPECT_FALSE(idsDispatch.trouve(0));
    // Once another id is granted, the fallback id no longer leads to the message.
    EXPECT_FALSE(idsDispatch.trouve(49697));
    EXPECT_EQ(idsDispatch.trouve(149697), MessageZr8::DISPATCH_AL);
}

TEST(MessagesEnregistres, OnTheBusEveryCopyGetsTheFallbackIdsOfItsOwnRows)
{
    EXPECT_EQ(TableSecoursBus(CopieTableMessages::Visualisateur).size(), 42u);
    ASSERT_EQ(TableSecoursBus(CopieTableMessages::Dispatcheur).size(), 41u);
    for (const auto& ligne : TableSecoursBus(CopieTableMessages::Dispatcheur))
        EXPECT_NE(ligne.name, "QuelvoZr8WM_ZR8AXIS");

    zr8::test::TempFolder dossier;
    zr8::bus::Options options;
    options.folder = dossier / "bus";
    // The bus is given the rows of the dispatcher's copy only, so it knows the same 41 names that
    // are registered on it next.
    zr8::bus::Bus bus(TableSecoursBus(CopieTableMessages::Dispatcheur), options);
    IdsMessages ids = EnregistreMessages(bus, CopieTableMessages::Dispatcheur);
    for (const auto& definition : TableMessagesZr8()) {
        uint32_t attendu = definition.message == MessageZr8::ZR8AXIS ? 0 : definition.idSecours;
        EXPECT_EQ(ids[definition.message], attendu) << definition.nom;
    }
    // Registering must not add the skipped name to the bus either.
    EXPECT_FALSE(bus.registry().idOf("QuelvoZr8WM_ZR8AXIS"));
    EXPECT_EQ(bus.registry().idOf("QuelvoZr8WM_DISPATCH_AL"), 49697u);
}

} // namespace
