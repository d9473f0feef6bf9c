#pragma once

#include <QByteArray>

// Ed25519 signatures on installers. The maker signs every release with a secret key kept away
// from the update server; the application accepts an installer only with a valid signature made
// by that key, published beside the installer as INSTALLER.sig (the 64 signature bytes, nothing
// else). A digest on the same server would prove nothing once that server is compromised.
namespace InstallerSignature {

constexpr int kPublicKeySize = 32;
constexpr int kSecretKeySize = 64;
constexpr int kSignatureSize = 64;

// The public half of the maker's key, built into every copy of the application.
QByteArray makerPublicKey();

// True only when signature is a valid signature of installer by the owner of publicKey. A
// signature or key of the wrong size is simply not valid.
bool isSignedBy(const QByteArray &installer, const QByteArray &signature, const QByteArray &publicKey);

// For the maker's tool: a fresh key pair, and the signature of data. False or an empty result
// when the library cannot start or the secret key has the wrong size.
bool generateKeyPair(QByteArray *publicKey, QByteArray *secretKey);
QByteArray sign(const QByteArray &data, const QByteArray &secretKey);
// The public half of a secret key (the key's last 32 bytes); empty when the size is wrong.
QByteArray publicKeyOf(const QByteArray &secretKey);

} // namespace InstallerSignature
