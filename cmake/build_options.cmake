set(CMAKE_C_STANDARD 99)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The library looks for the colour module beside itself, so everything that runs shares one folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)

# At -O3 GCC 12 warns of overflows that cannot happen, inside the standard containers.
add_compile_options($<$<CONFIG:Release>:-O2>)

# Every build computes the same numbers: SSE2 doubles, and no fused multiply-add.
add_compile_options(-ffp-contract=off)

if(WIN32)
  # Hosts align the stack to 4 bytes only, where SSE2 wants 16.
  add_compile_options(-msse2 -mfpmath=sse -mstackrealign)
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX)
  add_link_options(-static)
  set(CMAKE_SHARED_LIBRARY_PREFIX "")
  set(CMAKE_SHARED_MODULE_PREFIX "")
else()
  # A property call is short enough for the detours to new, delete and memset to count.
  add_compile_options(-fno-plt)
endif()

if(QVK_SANITIZERS)
  add_compile_options(-O1 -fsanitize=${QVK_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${QVK_SANITIZERS})
endif()
