#include "installersignature.h"

#include <sodium.h>

static_assert(InstallerSignature::kPublicKeySize == crypto_sign_PUBLICKEYBYTES, "Ed25519 public key");
static_assert(InstallerSignature::kSecretKeySize == crypto_sign_SECRETKEYBYTES, "Ed25519 secret key");
static_assert(InstallerSignature::kSignatureSize == crypto_sign_BYTES, "Ed25519 signature");

namespace InstallerSignature {

namespace {

// The maker's release key. Its secret half never leaves the maker; a new key pair comes from
// "sign-installer --generate", which prints the public half in this form.
constexpr char kMakerPublicKeyHex[] = "e4d5433a629bc56c37c05028590cf3e88bca6b8373a0422005a3b0d83b86782c";

bool libraryReady()
{
    // Safe to call more than once and from any thread; negative only when it cannot start.
    return sodium_init() >= 0;
}

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

} // namespace

QByteArray makerPublicKey()
{
    return QByteArray::fromHex(kMakerPublicKeyHex);
}

bool isSignedBy(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey)
{
    if (signature.size() != kSignatureSize || publicKey.size() != kPublicKeySize || !libraryReady())
        return false;
    return crypto_sign_verify_detached(bytes(signature), bytes(data), static_cast<unsigned long long>(data.size()),
                                       bytes(publicKey))
        == 0;
}

bool generateKeyPair(QByteArray *publicKey, QByteArray *secretKey)
{
    if (!libraryReady())
        return false;
    publicKey->resize(kPublicKeySize);
    secretKey->resize(kSecretKeySize);
    return crypto_sign_keypair(reinterpret_cast<unsigned char *>(publicKey->data()),
                               reinterpret_cast<unsigned char *>(secretKey->data()))
        == 0;
}

QByteArray sign(const QByteArray &data, const QByteArray &secretKey)
{
    if (secretKey.size() != kSecretKeySize || !libraryReady())
        return {};
    QByteArray signature(kSignatureSize, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr, bytes(data),
                         static_cast<unsigned long long>(data.size()), bytes(secretKey));
    return signature;
}

QByteArray publicKeyOf(const QByteArray &secretKey)
{
    if (secretKey.size() != kSecretKeySize)
        return {};
    QByteArray publicKey(kPublicKeySize, '\0');
    crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char *>(publicKey.data()), bytes(secretKey));
    return publicKey;
}

} // namespace InstallerSignature
