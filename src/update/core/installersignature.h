#pragma once

#include <QByteArray>

// Ed25519 signatures of the maker. The maker signs the manifest of every release (see
// InstallerManifest) with a secret key kept away from the update server; the application starts an
// installer only when that key signed its manifest. A digest on the same server would prove
// nothing once that server is compromised.
namespace InstallerSignature {

constexpr int kPublicKeySize = 32;
constexpr int kSecretKeySize = 64;
constexpr int kSignatureSize = 64;

// The public half of the maker's key, built into every copy of the application.
QByteArray makerPublicKey();

// True only when signature is a valid signature of data by the owner of publicKey. A signature or
// key of the wrong size is simply not valid.
bool isSignedBy(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey);

// For the maker's tool: a fresh key pair, and the signature of data. False or an empty result
// when the library cannot start or the secret key has the wrong size.
bool generateKeyPair(QByteArray *publicKey, QByteArray *secretKey);
QByteArray sign(const QByteArray &data, const QByteArray &secretKey);
// The public half of a secret key (the key's last 32 bytes); empty when the size is wrong.
QByteArray publicKeyOf(const QByteArray &secretKey);

} // namespace InstallerSignature
