# Every target links vitrana_flags for the language level, warnings and,
# when asked for, the sanitizers.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_library(vitrana_flags INTERFACE)
target_compile_features(vitrana_flags INTERFACE cxx_std_20)
# Includes name their folder below src/: "core/selection/Ranking.h".
target_include_directories(vitrana_flags INTERFACE ${CMAKE_CURRENT_LIST_DIR}/../src)
target_compile_options(vitrana_flags INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(vitrana_flags INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
)
if(VITRANA_WERROR)
    target_compile_options(vitrana_flags INTERFACE -Werror)
endif()
if(VITRANA_SANITIZE)
    set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(vitrana_flags INTERFACE ${sanitize_flags})
    target_link_options(vitrana_flags INTERFACE ${sanitize_flags})
endif()
