# Settings of the build; override one with -DNAME=value.
set(BRISCOLA_CIPHER_KEY "Wq7LkZ2r" CACHE STRING "Key of the card art's cipher, 8 characters")
set(BRISCOLA_CIPHER_IV "Bx4YpN9c" CACHE STRING "Initialisation vector of the card art's cipher, 8 characters")
