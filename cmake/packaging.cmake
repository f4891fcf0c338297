# What `cmake --install` and CPack lay out. The game looks for its assets beside the executable on every system.

if(WIN32)
    set(home .)
    install(DIRECTORY ${CMAKE_FIND_ROOT_PATH}/bin/ DESTINATION ${home} FILES_MATCHING PATTERN *.dll)
    install(DIRECTORY ${CMAKE_FIND_ROOT_PATH}/licences DESTINATION ${home})
    install(FILES cmake/windows/README.txt DESTINATION ${home})

    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-windows)
    set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
    set(CPACK_STRIP_FILES ON)
    include(CPack)
else()
    # The link is relative, so the installed tree can be moved.
    set(home lib/quarantix)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    file(CREATE_LINK ../${home}/quarantix ${PROJECT_BINARY_DIR}/bin/quarantix SYMBOLIC)
    install(FILES ${PROJECT_BINARY_DIR}/bin/quarantix DESTINATION bin)
endif()

install(TARGETS quarantix RUNTIME DESTINATION ${home})
# In a cross-build the folder is a link.
file(REAL_PATH ${PROJECT_BINARY_DIR}/assets assets)
install(DIRECTORY ${assets}/ DESTINATION ${home}/assets)
