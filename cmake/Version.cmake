# One version for the whole program: the project's VERSION, written into a
# generated header that every target can include as "Version.h".
set(VITRANA_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${VITRANA_GENERATED_DIR}/Version.h @ONLY)
target_include_directories(vitrana_flags INTERFACE ${VITRANA_GENERATED_DIR})
