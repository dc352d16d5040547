# Warnings and floating-point rules for every target of the project. Contraction into
# fused multiply-adds is off so that every stored single comes out the same on any
# compiler and processor.
function(pohybovnik_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -ffp-contract=off)
endfunction()
