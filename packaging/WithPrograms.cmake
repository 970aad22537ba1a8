# encoderboard_build_with_programs(TARGET): builds TARGET whenever the programs are built, so a
# build of just the programs (scripts/run.sh, scripts/package.sh) leaves everything that the
# install rules name.
function(encoderboard_build_with_programs target)
    add_dependencies(encoder-board-tool ${target})
    add_dependencies(encoder-board-tool-demo ${target})
    add_dependencies(encoder-board-cli ${target})
endfunction()
