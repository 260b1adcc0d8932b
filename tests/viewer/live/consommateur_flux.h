#pragma once
// A consumer that empties the transport threads' buffers every 10 ms through the decode threads'
// hand-off, and counts the bytes taken per pane.
#include <array>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "viewer/panes/table_voies.h"
#include "viewer/live/decode/th_transport_client.h"

namespace live_test {

class Consommateur {
public:
    explicit Consommateur(std::vector<std::unique_ptr<TH_TransportClient>>& threads)
        : fil_([this, &threads] {
              std::vector<uint8_t> tampon(1572864);
              while (!arret_) {
                  for (auto& t : threads) {
                      int32_t pris = 0;
                      t->PrendFlux(tampon.data(), pris, int32_t(tampon.size()));
                      recus_[static_cast<std::size_t>(t->Voie)] += pris;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          })
    {
    }
    ~Consommateur()
    {
        arret_ = true;
        fil_.join();
    }
    int64_t Recus(int voie) const { return recus_[static_cast<std::size_t>(voie)].load(); }

private:
    std::atomic<bool> arret_{false};
    std::array<std::atomic<int64_t>, NombreVoies> recus_{};
    std::thread fil_;
};

} // namespace live_test
