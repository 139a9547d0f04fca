# karvos_platform_sources(VAR): drops from the list of sources in VAR the files of the other
# systems. Platform code sits in files named for the systems they serve, one of each pair
# built: Name_windows.cpp on Windows and Name_posix.cpp on every other system;
# Name_apple.cpp on macOS and Name_nonapple.cpp on every other system. Where macOS needs its
# own form of a POSIX file, Name_apple.cpp takes the place of Name_posix.cpp there.
function(karvos_platform_sources var)
    set(sources ${${var}})
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "_posix\\.cpp$")
    else()
        list(FILTER sources EXCLUDE REGEX "_windows\\.cpp$")
    endif()
    if(APPLE)
        foreach(source IN LISTS sources)
            if(source MATCHES "^(.*)_apple\\.cpp$")
                list(REMOVE_ITEM sources "${CMAKE_MATCH_1}_posix.cpp")
            endif()
        endforeach()
        list(FILTER sources EXCLUDE REGEX "_nonapple\\.cpp$")
    else()
        list(FILTER sources EXCLUDE REGEX "_apple\\.cpp$")
    endif()
    set(${var} ${sources} PARENT_SCOPE)
endfunction()
