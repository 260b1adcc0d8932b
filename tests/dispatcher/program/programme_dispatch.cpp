/*
 * Runs zr8_dis as a child process and stands on both sides of it: it sends UDP datagrams on
 * loopback and reads, through a bus endpoint of its own, what the child posts. The constructor
 * sets the environment and opens that endpoint; the parameter files are written next, and Lance
 * then starts the child and waits for a second endpoint. Route puts a closing datagram behind the
 * one under test, so that silence can be told from delay. Waits run against the steady clock, so a
 * stuck child fails the test instead of hanging it.
 */
#include "programme_dispatch.h"

#include <poll.h>

#include <csignal>

#include <chrono>
#include <thread>

#include "platform/folders.h"
#include "platform/udp_socket.h"

namespace fs = std::filesystem;

namespace {

constexpr int DelaiMs = 5000;

int64_t MaintenantMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

uint16_t PortLibre()
{
    zr8::UdpSocket sonde;
    sonde.open();
    sonde.bind("0.0.0.0", 0);
    return sonde.localPort();
}

// racine_ is declared before port and the two environment members, so its path exists when they
// are built. dispatcher_ is declared last and is therefore destroyed first, while the folder and
// the environment still stand.
ProgrammeDispatch::ProgrammeDispatch()
    : port(PortLibre()),
      racineEnv_("ZR8_ROOT", racine_.path().string()),
      runtimeEnv_("ZR8_RUNTIME_DIR", (racine_.path() / "run").string())
{
    fs::create_directories(Donnees());
    zr8::bus::Options options;
    options.folder = racine_.path() / "run" / "bus";
    zr8::ensurePrivateFolder(racine_.path() / "run");
    bus = std::make_unique<zr8::bus::Bus>(TableSecoursBus(CopieTableMessages::Visualisateur), options);
    ids = EnregistreMessages(*bus);
    // This endpoint is the first of the two that Lance counts, so it must be open before the child
    // starts.
    EXPECT_TRUE(bus->openEndpoint()) << bus->error();
}

bool PersonneNEcoute(uint16_t port)
{
    zr8::UdpSocket sonde;
    return sonde.open() && sonde.bind("0.0.0.0", port);
}

// A dispatcher still running is ended as the viewer ends it, by its process id.
ProgrammeDispatch::~ProgrammeDispatch()
{
    // dispatcher_ is null in a test that did not call Lance, and EnCours dereferences it, so the
    // null test comes first.
    if (dispatcher_ && EnCours())
        dispatcher_->signal(SIGTERM);
}

bool ProgrammeDispatch::EnCours()
{
    // A wait of 0 ms returns at once; no exit status means the child still runs.
    return !dispatcher_->waitExit(0).has_value();
}

void ProgrammeDispatch::EcritConfigurationMonoSite()
{
    using namespace zr8::test;
    DossierParametres parametres;
    parametres.enregistreurs = {RecordEnregistreur(port, {3, 7})};
    parametres.cameras = {RecordCamera(3, "Entree"), RecordCamera(7, "Parking"), RecordCamera(8, "Cour", false)};
    parametres.peripheriques = {RecordPeripherique(9, "PORTE")};
    parametres.plans = {RecordPlan(1, {7}), RecordPlan(2, {8}), RecordPlan(3, {3}, {{9, 2}})};
    parametres.Ecrit(Donnees());
}

std::size_t ProgrammeDispatch::NombreTerminaux() const
{
    std::size_t nombre = 0;
    std::error_code erreur;
    // With the error code, a folder that cannot be read gives an empty walk, hence 0, instead of
    // an exception.
    for (const auto& entree : fs::directory_iterator(bus->folder(), erreur))
        if (entree.path().filename().string().front() != '.')
            ++nombre;
    return nombre;
}

void ProgrammeDispatch::Lance(const std::vector<std::string>& arguments)
{
    dispatcher_ = std::make_unique<zr8::test::ChildProcess>(std::string(ZR8_TEST_BIN_DIR) + "/zr8_dis", arguments);
    ASSERT_TRUE(dispatcher_->started());
    // The dispatcher opens its listener before its endpoint: two endpoints mean it is ready.
    int64_t limite = MaintenantMs() + DelaiMs;
    while (NombreTerminaux() < 2 && MaintenantMs() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(NombreTerminaux(), 2u) << "zr8_dis did not open its endpoint";
}

void ProgrammeDispatch::Envoie(const std::string& datagramme, const std::string& depuis, uint16_t vers)
{
    zr8::UdpSocket envoi;
    ASSERT_TRUE(envoi.open());
    ASSERT_TRUE(envoi.bind(depuis, 0));
    ASSERT_TRUE(envoi.sendTo("127.0.0.1", vers != 0 ? vers : port, datagramme.data(), datagramme.size()));
}

std::optional<MessageRecu> ProgrammeDispatch::Suivant(int delaiMs)
{
    // The deadline is fixed once, so messages with unknown ids do not lengthen the wait.
    int64_t limite = MaintenantMs() + delaiMs;
    for (;;) {
        // The queue is read before any wait, so a message already there is returned even with a
        // delay of 0.
        if (auto message = bus->take()) {
            auto connu = ids.trouve(message->id);
            EXPECT_TRUE(connu) << "unknown id " << message->id;
            if (connu)
                return MessageRecu{*connu, message->wParam, message->lParam};
            continue;
        }
        int64_t reste = limite - MaintenantMs();
        if (reste <= 0)
            return std::nullopt;
        // The result of poll does not matter: after a wake-up, a timeout or a signal the loop
        // reads the queue and the clock again.
        pollfd attente{bus->notifyFd(), POLLIN, 0};
        ::poll(&attente, 1, static_cast<int>(reste));
    }
}

std::vector<MessageRecu> ProgrammeDispatch::RecoitJusquA(const MessageRecu& sentinelle)
{
    std::vector<MessageRecu> recus;
    // Each message gets a fresh 5 seconds, so the limit is on silence, not on the whole exchange.
    while (auto message = Suivant(DelaiMs)) {
        if (*message == sentinelle)
            return recus;
        recus.push_back(*message);
    }
    ADD_FAILURE() << "no answer to the closing datagram";
    return recus;
}

std::vector<MessageRecu> ProgrammeDispatch::Route(const std::string& datagramme, const std::string& depuis)
{
    Envoie(datagramme, depuis);
    // Its answer, DISPLAY with 0 and 0, ends the list, so the datagram under test must not post
    // that same message itself.
    Envoie("DISPLAY;");
    return RecoitJusquA({MessageZr8::DISPLAY, 0, 0});
}

std::vector<MessageRecu> ProgrammeDispatch::Recoit(std::size_t nombre)
{
    std::vector<MessageRecu> recus;
    while (recus.size() < nombre)
        if (auto message = Suivant(DelaiMs))
            recus.push_back(*message);
        else
            break;
    return recus;
}

std::optional<int> ProgrammeDispatch::AttendFin()
{
    return dispatcher_->waitExit(DelaiMs);
}

std::optional<int> ProgrammeDispatch::ArreteEnUrgence()
{
    bus->post(ids[MessageZr8::ARRET_URGENT], 0, 0);
    // The test's own copy is the next message taken, so earlier messages must have been read
    // before this call.
    EXPECT_EQ(Recoit(1), (std::vector<MessageRecu>{{MessageZr8::ARRET_URGENT, 0, 0}}));
    return AttendFin();
}
