/*
 * Fills the application's constants from the build settings, and stops the build when the cipher's
 * key or vector has the wrong length.
 */
#include "state/ConstantsApp.h"

#include "BuildSettings.h"

#include <string_view>

// The view's length ends at the first zero byte, so a key containing one is rejected too.
static_assert(std::string_view(BuildSettings::CipherKey).size() == 8, "BRISCOLA_CIPHER_KEY needs 8 bytes");
static_assert(std::string_view(BuildSettings::CipherIv).size() == 8, "BRISCOLA_CIPHER_IV needs 8 bytes");

const char* const ConstantsApp::URL_BRISCOLA_AND = BuildSettings::LinkStore;
// Italian and English names share the same two links.
const char* const ConstantsApp::LINK_TERMS_IT = BuildSettings::LinkTerms;
const char* const ConstantsApp::LINK_PRIVACY_IT = BuildSettings::LinkPrivacy;
const char* const ConstantsApp::LINK_TERMS_EN = BuildSettings::LinkTerms;
const char* const ConstantsApp::LINK_PRIVACY_EN = BuildSettings::LinkPrivacy;
const char* const ConstantsApp::PUBLIC_KEY = BuildSettings::CipherKey;
const char* const ConstantsApp::PRIVATE_KEY = BuildSettings::CipherIv;
const char* const ConstantsApp::ACCESS_TOKEN_FB = BuildSettings::SocialAccessToken;
