#pragma once

#include "sim/simbuilder.h"

#include <QString>

#include <memory>

// The environment variable that names the installation file of the drop-in library.
constexpr char kSimConfigVariable[] = "HALVEX_SIM_CONFIG";

// An installation described by a JSON document (format in sim/README.md): what it leaves out is
// the demo's, so a file may say only what differs from the demo. Null on error, with *error
// saying what is wrong.
std::shared_ptr<SimInstallation> installationFromJson(const QByteArray &json, QString *error);
// The installation named by HALVEX_SIM_CONFIG, or the demo when the variable is unset.
std::shared_ptr<SimInstallation> configuredInstallation(QString *error);
// The codes a host needs for secure reads from that installation. False with *error set when its
// file cannot be read or its codes are malformed.
bool configuredSecrets(SimSecrets *secrets, QString *error);
