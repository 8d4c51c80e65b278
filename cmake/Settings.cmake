# Settings of the build; override one with -DNAME=value.
set(BRISCOLA_CIPHER_KEY "Wq7LkZ2r" CACHE STRING "Key of the card art's cipher, 8 characters")
set(BRISCOLA_CIPHER_IV "Bx4YpN9c" CACHE STRING "Initialisation vector of the card art's cipher, 8 characters")
set(BRISCOLA_SOCIAL_ACCESS_TOKEN "" CACHE STRING "The social network's app access token")
set(BRISCOLA_APP_ID "20417" CACHE STRING "The game's id at the backend")
set(BRISCOLA_DEVICE_PASSWORD "Tn5vRc8e" CACHE STRING "Sent with the device id at each device login, 8 characters")
set(BRISCOLA_BACKEND_OBJECT_NAME "backend" CACHE STRING "Part of the name of the request queue's file")
set(BRISCOLA_SUPPORT_ADDRESS "support@briscola.example" CACHE STRING "Stands in for a support form's empty address")
# A link is a web address, or "resource:" and the path of a packaged page.
set(BRISCOLA_LINK_STORE "resource:Legal/store" CACHE STRING "The game's page in the app store")
set(BRISCOLA_LINK_TERMS "resource:Legal/terms" CACHE STRING "The terms of service")
set(BRISCOLA_LINK_PRIVACY "resource:Legal/privacy" CACHE STRING "The privacy policy")

set(BRISCOLA_LINK_SITE "" CACHE STRING "The maker's site; its buttons are hidden while it is empty")
configure_file(${PROJECT_SOURCE_DIR}/src/state/BuildSettings.h.in generated/BuildSettings.h @ONLY ESCAPE_QUOTES)
target_include_directories(common INTERFACE ${PROJECT_BINARY_DIR}/generated)
