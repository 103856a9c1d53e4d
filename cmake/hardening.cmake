# The hardening that distributions build with, on project_options: stack
# protector, stack clash protection, control-flow protection where the
# target has it, _FORTIFY_SOURCE, PIE, and full RELRO with immediate
# binding. The programs read input from anywhere.
#
# Flags the user passes win: a kind of flag is added only where the user's
# own compile or link flags leave it unset, and only if the compiler takes it.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckPIESupported)

string(TOUPPER "${CMAKE_BUILD_TYPE}" hardening_type)
set(hardening_user "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${hardening_type}}")
set(hardening_user_link "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${hardening_type}}")

function(hardening_flag unless flag variable)
  if(NOT hardening_user MATCHES "${unless}")
    check_cxx_compiler_flag(${flag} ${variable})
    if(${variable})
      target_compile_options(project_options INTERFACE ${flag})
    endif()
  endif()
endfunction()

hardening_flag("-f(no-)?stack-protector" -fstack-protector-strong HAVE_STACK_PROTECTOR_STRONG)
hardening_flag("-f(no-)?stack-clash-protection" -fstack-clash-protection HAVE_STACK_CLASH_PROTECTION)
hardening_flag("-f(no-)?cf-protection|-mbranch-protection" -fcf-protection HAVE_CF_PROTECTION)
if(NOT HAVE_CF_PROTECTION)
  hardening_flag("-f(no-)?cf-protection|-mbranch-protection" -mbranch-protection=standard
                 HAVE_BRANCH_PROTECTION)
endif()

# _FORTIFY_SOURCE works only on optimised code, and the sanitizers bring
# their own checks of the same calls: leave it out of those builds, and
# where the compiler or the user already sets it.
check_cxx_source_compiles("#ifdef _FORTIFY_SOURCE
#error set already
#endif
int main() { return 0; }" HAVE_NO_FORTIFY_DEFAULT)
set(hardening_optimised 0)
if(CMAKE_CONFIGURATION_TYPES)
  set(hardening_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
else()
  string(REGEX MATCHALL "(^| )-O[^ ]*" hardening_levels "${hardening_user}")
  list(POP_BACK hardening_levels hardening_level)
  if(hardening_level AND NOT hardening_level MATCHES "-O0$")
    set(hardening_optimised 1)
  endif()
endif()
if(HAVE_NO_FORTIFY_DEFAULT AND NOT SANITIZE AND NOT COVERAGE AND
   NOT hardening_user MATCHES "_FORTIFY_SOURCE|-fsanitize")
  target_compile_definitions(project_options INTERFACE
    $<${hardening_optimised}:_FORTIFY_SOURCE=2>)
endif()

if(NOT hardening_user MATCHES "-f(no-)?(pie|PIE|pic|PIC)( |$)" AND
   NOT hardening_user_link MATCHES "-(no-)?pie|-static")
  check_pie_supported(LANGUAGES CXX)
  set_property(TARGET project_options PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)
endif()
if(NOT hardening_user_link MATCHES "-z,? ?(lazy|norelro)")
  target_link_options(project_options INTERFACE LINKER:-z,relro,-z,now)
endif()
