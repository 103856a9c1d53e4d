# The hardening that distributions build with, on project_options: stack
# protector, stack clash protection, control-flow protection where the
# target has it, _FORTIFY_SOURCE, PIE, and full RELRO with immediate
# binding; on Windows, ASLR with high-entropy addresses and DEP. The
# programs read input from anywhere.
#
# Flags the user passes win: a kind of flag is added only where the user's
# own compile or link flags leave it unset, and only if the compiler or
# the linker takes it, so every toolchain builds by default.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

string(TOUPPER "${CMAKE_BUILD_TYPE}" hardening_type)
set(hardening_user "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${hardening_type}}")
set(hardening_user_link "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${hardening_type}}")

# The flag goes on the link line too: where its runtime lives in a library
# of its own (MinGW-w64's libssp for the stack protector), the driver adds
# that library only when it sees the flag there.
function(hardening_flag unless flag variable)
  if(NOT hardening_user MATCHES "${unless}")
    check_cxx_compiler_flag(${flag} ${variable})
    if(${variable})
      target_compile_options(project_options INTERFACE ${flag})
      target_link_options(project_options INTERFACE ${flag})
    endif()
  endif()
endfunction()

hardening_flag("-f(no-)?stack-protector" -fstack-protector-strong HAVE_STACK_PROTECTOR_STRONG)
# The probes matter for frames beyond a page. MinGW-w64's g++ 12 stops
# with an internal compiler error (in i386_pe_seh_unwind_emit) on frames
# of about 16 KiB and more, which it probes anyway: try the flag on such a
# frame. With 16000 in place of N this compiles, with 16384 it stops:
#   echo 'int main() { volatile char b[N]; b[0] = 0; return b[0]; }' |
#     x86_64-w64-mingw32-g++-posix -fstack-clash-protection -x c++ -c -o /dev/null -
if(NOT hardening_user MATCHES "-f(no-)?stack-clash-protection")
  set(CMAKE_REQUIRED_FLAGS -fstack-clash-protection)
  check_cxx_source_compiles("#include <cstdio>
int main() {
    char buf[65536];
    return static_cast<int>(std::fread(buf, 1, sizeof buf, stdin));
}" HAVE_STACK_CLASH_PROTECTION FAIL_REGEX "unused|unknown|unrecognized|not supported")
  unset(CMAKE_REQUIRED_FLAGS)
  if(HAVE_STACK_CLASH_PROTECTION)
    target_compile_options(project_options INTERFACE -fstack-clash-protection)
  endif()
endif()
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
# Some C libraries keep the checked calls in a library of their own: add
# the define only where a checked call links, with the link flags so far.
get_target_property(hardening_link_options project_options INTERFACE_LINK_OPTIONS)
if(NOT hardening_link_options)
  set(hardening_link_options "")
endif()
set(CMAKE_REQUIRED_FLAGS -O2)
set(CMAKE_REQUIRED_LINK_OPTIONS ${hardening_link_options})
set(CMAKE_REQUIRED_DEFINITIONS -D_FORTIFY_SOURCE=2)
check_cxx_source_compiles("#include <cstring>
int main(int argc, char** argv) {
    char buf[8];
    std::strcpy(buf, argv[argc - 1]);
    return buf[0];
}" HAVE_FORTIFY_LINK)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
unset(CMAKE_REQUIRED_DEFINITIONS)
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
if(HAVE_NO_FORTIFY_DEFAULT AND HAVE_FORTIFY_LINK AND NOT SANITIZE AND NOT COVERAGE AND
   NOT hardening_user MATCHES "_FORTIFY_SOURCE|-fsanitize")
  target_compile_definitions(project_options INTERFACE
    $<${hardening_optimised}:_FORTIFY_SOURCE=2>)
endif()

if(NOT hardening_user MATCHES "-f(no-)?(pie|PIE|pic|PIC)( |$)" AND
   NOT hardening_user_link MATCHES "-(no-)?pie|-static")
  check_pie_supported(LANGUAGES CXX)
  set_property(TARGET project_options PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)
endif()
# ELF: read-only relocations, bound at start. PE: ASLR with 64-bit
# addresses, and no code run from data pages.
if(NOT hardening_user_link MATCHES "-z,? ?(lazy|norelro)")
  check_linker_flag(CXX LINKER:-z,relro,-z,now HAVE_RELRO_NOW)
  if(HAVE_RELRO_NOW)
    target_link_options(project_options INTERFACE LINKER:-z,relro,-z,now)
  endif()
endif()
if(NOT hardening_user_link MATCHES "(dynamicbase|high-entropy-va|nxcompat)")
  check_linker_flag(CXX LINKER:--dynamicbase,--high-entropy-va,--nxcompat HAVE_PE_ASLR_DEP)
  if(HAVE_PE_ASLR_DEP)
    target_link_options(project_options INTERFACE LINKER:--dynamicbase,--high-entropy-va,--nxcompat)
  endif()
endif()
