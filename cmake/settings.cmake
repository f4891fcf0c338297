# What a publisher sets for a build. Each is a cache variable, and a constant of "build_settings.h" for those that link
# the target build_settings.

set(settings_code "")

# quarantix_setting(<name> <default> <description>) makes QUARANTIX_<NAME> and the text qx::settings::<name>.
macro(quarantix_setting name default description)
    string(TOUPPER QUARANTIX_${name} setting)
    set(${setting} "${default}" CACHE STRING "${description}")
    string(APPEND settings_code "inline constexpr std::string_view ${name} = R\"setting(${${setting}})setting\";\n")
endmacro()

option(QUARANTIX_TEST_ADS "Use the ad network's test units, and register the device for them" OFF)
foreach(format banner interstitial rewarded_video rewarded_interstitial)
    quarantix_setting(${format}_unit quarantix/${format} "The ad unit id of the ${format}")
    quarantix_setting(test_${format}_unit test/${format} "The ad network's test id for a ${format}")
endforeach()

quarantix_setting(community_link https://example.org/quarantix/community "The invite page of the community, where players report bugs")
quarantix_setting(store_link https://example.org/quarantix/store "The store page of the Windows version")
quarantix_setting(tutorial_link https://example.org/quarantix/tutorials "The playlist of tutorial videos")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${PROJECT_BINARY_DIR}/settings/build_settings.h @ONLY)
add_library(build_settings INTERFACE)
target_include_directories(build_settings INTERFACE ${PROJECT_BINARY_DIR}/settings)
