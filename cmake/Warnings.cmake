# Warnings are errors everywhere in our own code; third-party headers come in as SYSTEM includes.
function(colourtoy_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                                           -Wno-missing-field-initializers -Werror)
  # -Wshadow=local is GCC's spelling; clang (the fuzz preset) does not know it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
    # In a batch every file is an included one, so GCC takes types local to a file (an anonymous
    # namespace, a coroutine frame) for a header's and warns; file-by-file builds keep the check.
    if(COLOURTOY_UNITY)
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()
