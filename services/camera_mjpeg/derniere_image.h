#pragma once
// The camera's latest picture, shared by every client connection: the source publishes, each
// connection waits for a picture newer than the one it sent last.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class DerniereImage {
public:
    void Publie(std::string jpeg);
    // The source has ended: waiting connections are released.
    void Termine();
    // Waits for a picture after number `vue` (0: none seen yet) and gives it with its number;
    // null once the source has ended.
    std::shared_ptr<const std::string> Attend(uint64_t& vue);

private:
    std::mutex verrou_;
    std::condition_variable nouvelle_;
    std::shared_ptr<const std::string> image_;
    uint64_t numero_ = 0;
    bool fin_ = false;
};
