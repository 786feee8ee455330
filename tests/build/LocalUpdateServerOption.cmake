# A build without the tests (what a user is given) compiles the update client without the
# environment's update server and authorities; a build that asks for them has them. Each
# case configures the project afresh and reads how the client's source is compiled.
function(configured name asks expected)
  set(dir ${WORK}/${name})
  file(REMOVE_RECURSE ${dir})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${dir} -G ${GENERATOR} -DTRESTAN_TESTS=OFF ${asks}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: the configuration failed: ${errors}")
  endif()
  file(GLOB_RECURSE rules ${dir}/build.ninja ${dir}/*.make ${dir}/*flags.make)
  set(found FALSE)
  foreach(rule ${rules})
    file(STRINGS ${rule} lines REGEX "TRESTAN_LOCAL_UPDATE_SERVER=1")
    if(lines)
      set(found TRUE)
    endif()
  endforeach()
  if(NOT found STREQUAL expected)
    message(FATAL_ERROR "${name}: the update server from the environment is ${found}, not ${expected}")
  endif()
  file(REMOVE_RECURSE ${dir})
endfunction()

configured(plain "" FALSE)
configured(asked "-DTRESTAN_LOCAL_UPDATE_SERVER=ON" TRUE)
