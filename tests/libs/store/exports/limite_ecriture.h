#pragma once
// Every file write of the process fails past a size while the object lives (the system's
// file size limit; the signal it raises is ignored, so the write reports the failure).
#include <csignal>
#include <sys/resource.h>

class LimiteEcriture {
public:
    explicit LimiteEcriture(rlim_t octets)
    {
        ::getrlimit(RLIMIT_FSIZE, &ancienne_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = ancienne_;
        limite.rlim_cur = octets;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteEcriture()
    {
        ::setrlimit(RLIMIT_FSIZE, &ancienne_);
        std::signal(SIGXFSZ, signal_);
    }
    LimiteEcriture(const LimiteEcriture&) = delete;
    LimiteEcriture& operator=(const LimiteEcriture&) = delete;

private:
    rlimit ancienne_{};
    void (*signal_)(int) = nullptr;
};
