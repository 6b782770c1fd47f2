# Run by cpack before it makes the Debian package: SOURCE_DATE_EPOCH, which cpack writes as the
# time of every file and header in the package, becomes the date of the commit the sources are
# at. A SOURCE_DATE_EPOCH the caller set wins; outside a git checkout the package keeps the
# files' own times.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_CALC_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_failed ERROR_QUIET)
  if(NOT git_failed AND commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
  endif()
endif()
