/*
 * Enciphers and deciphers text for storage and transport as Base64 or hex digits. The public
 * functions combine one cipher routine, RunCipher, with a text encoding; failures travel as an
 * empty optional, which some of them flatten to an empty string.
 */
#include "engine/text/Strings.h"
#include "shell/Util.h"
#include "state/ConstantsApp.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace {

// The order matters: the values 0 and 1 are passed to OpenSSL as its decrypt and encrypt flag.
enum class Direction { Decipher, Encipher };
constexpr std::size_t blockSize = 8;

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Writable(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

// Triple DES with one key three times is DES, and needs no legacy provider.
std::optional<std::string> RunCipher(std::string_view input, Direction direction)
{
    // Triple DES reads 24 key bytes, so PUBLIC_KEY must supply 8. PRIVATE_KEY serves as the
    // initial vector and must supply 8 as well.
    const std::string key = fmt::format("{0}{0}{0}", ConstantsApp::PUBLIC_KEY);
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    // Padding can add up to one block: 16 bytes encipher to 24. The spare room is cut off once the
    // real length is known.
    std::string output(input.size() + 2 * blockSize, '\0');
    int body = 0, tail = 0;
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, Bytes(key),
                          Bytes(ConstantsApp::PRIVATE_KEY), int(direction)) &&
        EVP_CipherUpdate(context.get(), Writable(output), &body, Bytes(input), int(input.size())) &&
        EVP_CipherFinal_ex(context.get(), Writable(output) + body, &tail);
    if (!done) return std::nullopt;
    output.resize(body + tail);
    return output;
}

std::string ToBase64(std::string_view bytes)
{
    // EVP_EncodeBlock also writes a closing zero, hence the extra byte: 5 bytes need 8 characters
    // and a buffer of 9. The resize drops it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable(text), Bytes(bytes), int(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    text = text.substr(0, text.find_last_not_of("\r\n") + 1);
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    const int length = EVP_DecodeBlock(Writable(bytes), Bytes(text), int(text.size()));
    // EVP_DecodeBlock counts padding as decoded bytes, so "QUI=" reports 3 and is cut to 2.
    // Malformed input reports -1, which the next check turns into an empty optional.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (length < padding) return std::nullopt;
    bytes.resize(length - padding);
    return bytes;
}

} // namespace

std::string Util::EncodeFromByte(std::string_view bytes)
{
    return ToBase64(RunCipher(bytes, Direction::Encipher).value_or(""));
}

// Gives hex digits rather than Base64, so DecodeToString can't read the result back.
std::string Util::EncodeFromString(std::string_view text)
{
    return engine::ToHex(RunCipher(text, Direction::Encipher).value_or(""));
}

// Failure and an enciphered empty text look alike here; call DecodeToByte to tell them apart.
std::string Util::DecodeToString(std::string_view text)
{
    return DecodeToByte(text).value_or("");
}

std::optional<std::string> Util::DecodeToByte(std::string_view text)
{
    const std::optional<std::string> enciphered = FromBase64(engine::ReplaceAll(text, " ", "1"));
    return enciphered ? RunCipher(*enciphered, Direction::Decipher) : std::nullopt;
}
