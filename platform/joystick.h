#pragma once
// Game controllers through the Linux joystick interface: the event devices "js0" .. "js15" of a
// device folder ($ZR8_JOYSTICK_DIR, else "/dev/input"). Each device read keeps its axes and
// buttons from the 8-byte event records; a position query drains what is waiting without
// blocking. Positions run from 0 to 65534 (the centre 32767) over a range of 65534.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>

namespace zr8 {

// Failure codes, as the game-controller interface gives them.
constexpr int JoystickOk = 0;
constexpr int JoystickDriverAbsent = 6;   // the device folder is missing
constexpr int JoystickBadId = 2;          // a number outside 0..15
constexpr int JoystickAbsent = 165;       // no such device
constexpr int JoystickUnplugged = 167;    // a read failed or the device ended

constexpr int JoystickAxes = 6;
constexpr uint32_t JoystickPositionMax = 65534;

struct JoystickPosition {
    std::array<uint32_t, JoystickAxes> Axes{}; // X, Y, Z, R, U, V
    uint32_t Buttons = 0;                      // bit n: button n pressed
};

struct JoystickCaps {
    std::array<uint32_t, JoystickAxes> Min{}, Max{};
    int NumAxes = 0, NumButtons = 0;
};

// The device folder of this process.
std::filesystem::path joystickFolder();

class Joysticks {
public:
    explicit Joysticks(std::filesystem::path folder = joystickFolder());
    ~Joysticks();
    Joysticks(const Joysticks&) = delete;
    Joysticks& operator=(const Joysticks&) = delete;

    // The current axes and buttons of controller `number`, opened on first use.
    int position(int number, JoystickPosition& position);
    // The axis ranges of controller `number`.
    int caps(int number, JoystickCaps& caps);
    // Closes every device (they are opened again on the next query).
    void close();

private:
    struct Device {
        int fd = -1;
        JoystickPosition state;
    };
    int open(int number, Device*& device);
    int drain(Device& device);

    std::filesystem::path folder_;
    std::map<int, Device> devices_;
};

} // namespace zr8
