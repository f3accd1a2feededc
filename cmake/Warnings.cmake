# Warnings are errors everywhere in our own code; third-party headers come in as SYSTEM includes.
function(colourtoy_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                                           -Wno-missing-field-initializers -Werror)
  # -Wshadow=local is GCC's spelling; clang (the fuzz preset) does not know it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
  endif()
endfunction()
