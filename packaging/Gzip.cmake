# encoderboard_gzip(FILE OUT_VAR): a rule that compresses FILE (in the build tree) into FILE.gz
# the way Debian wants it (best compression, no name or time stamp, so builds are reproducible).
# OUT_VAR receives the compressed file's path.
function(encoderboard_gzip file out_var)
    add_custom_command(OUTPUT ${file}.gz
        COMMAND gzip -9nkf ${file}
        DEPENDS ${file}
        VERBATIM)
    set(${out_var} ${file}.gz PARENT_SCOPE)
endfunction()
