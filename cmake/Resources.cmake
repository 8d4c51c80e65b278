# The packer keeps its own record of what changed, so it runs on every build.
set(PACK /usr/bin/python3 -B ${PROJECT_SOURCE_DIR}/tools/pack.py ${PROJECT_BINARY_DIR}/share/briscola
         --cipher-key ${BRISCOLA_CIPHER_KEY} --cipher-iv ${BRISCOLA_CIPHER_IV})
add_custom_target(resources ALL COMMAND ${PACK} COMMENT "Packing resources" VERBATIM)
add_custom_target(contact-sheets COMMAND ${PACK} --sheets ${PROJECT_BINARY_DIR}/sheets
                  COMMENT "Drawing contact sheets" VERBATIM)
