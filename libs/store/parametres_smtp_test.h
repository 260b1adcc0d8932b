#pragma once
// The block through which the alarm transmitter page hands its mail settings, as shown, to the
// test-mail dialog: filled by the page just before the dialog. Texts are Windows-1252, at most
// 99 characters each.
#include <cstdint>
#include <string>

struct ParametresSmtpTestBloc {
    std::string SmtpServeur;
    std::string SmtpLogin;
    std::string SmtpExpeNom;
    std::string SmtpExpeEmail;
    std::string SmtpRepliEmail;
    std::string SmtpPassword;
    uint8_t ForcePortSmtp = 0;
    int32_t PortSmtp = 0;
};

// Characters a text of the block holds at most.
inline constexpr std::size_t LongueurTexteSmtpTest = 99;
