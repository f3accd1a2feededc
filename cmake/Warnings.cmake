# Warnings are errors everywhere in our own code; third-party headers come in as SYSTEM includes.
function(colourtoy_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<IF:$<CXX_COMPILER_ID:GNU>,-Wshadow=local,-Wshadow-uncaptured-local> -Wnon-virtual-dtor
                                           -Wno-missing-field-initializers -Werror)
endfunction()
