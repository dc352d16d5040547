# SPDX-FileCopyrightText: 2026 Pohybovnik developers
# SPDX-License-Identifier: GPL-3.0-or-later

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
# Warnings stop a build in continuous integration, where nobody reads them otherwise.
if(DEFINED ENV{CI} AND NOT "$ENV{CI}" STREQUAL "" AND NOT "$ENV{CI}" STREQUAL "false")
  set(POHYBOVNIK_WERROR_DEFAULT ON)
else()
  set(POHYBOVNIK_WERROR_DEFAULT OFF)
endif()
option(POHYBOVNIK_WERROR "Treat warnings as errors" ${POHYBOVNIK_WERROR_DEFAULT})
set(POHYBOVNIK_SANITIZE_FLAGS
  -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

function(pohybovnik_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -ffp-contract=off
    $<$<CXX_COMPILER_ID:GNU>:-fno-tree-slp-vectorize>
    $<$<BOOL:${POHYBOVNIK_WERROR}>:-Werror>)
  if(POHYBOVNIK_SANITIZE)
    target_compile_options(${target} PRIVATE ${POHYBOVNIK_SANITIZE_FLAGS})
    target_link_options(${target} PRIVATE ${POHYBOVNIK_SANITIZE_FLAGS})
  endif()
endfunction()
