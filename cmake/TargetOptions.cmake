# Warnings and floating-point rules for every target of the project. Contraction into
# fused multiply-adds is off so that every stored single comes out the same on any
# compiler and processor.
#
# g++ 12's straight-line vectoriser can drop the rounding of two neighbouring doubles to
# float when they meet after a branch (a pair assigned in a switch, then both cast to float
# and back); every stored real here is such a rounding, so that pass stays off.
#
# POHYBOVNIK_SANITIZE builds everything under the address and undefined-behaviour
# sanitizers; the first finding stops the program, so a test that meets one fails.
option(POHYBOVNIK_SANITIZE "Build under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
set(POHYBOVNIK_SANITIZE_FLAGS
  -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

function(pohybovnik_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -ffp-contract=off
    $<$<CXX_COMPILER_ID:GNU>:-fno-tree-slp-vectorize>)
  if(POHYBOVNIK_SANITIZE)
    target_compile_options(${target} PRIVATE ${POHYBOVNIK_SANITIZE_FLAGS})
    target_link_options(${target} PRIVATE ${POHYBOVNIK_SANITIZE_FLAGS})
  endif()
endfunction()
