# The builds of the programs that the benchmark times, the ways users build
# them: sourced by bench/run.sh and bench/compare.sh, with $root set. The
# plain loop is asked for by its define, which every revision reads.
debian_cxx="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
debian_ld=$(dpkg-buildflags --get LDFLAGS)
# name, then the configure arguments of that build
builds=(
  "g++-release|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=Release"
  "g++-relwithdebinfo|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=RelWithDebInfo"
  "g++-debian-flags|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=None|-DCMAKE_CXX_FLAGS=$debian_cxx|-DCMAKE_EXE_LINKER_FLAGS=$debian_ld"
  "g++-release-baseline|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=Release|-DCPU_DISPATCH=OFF"
  "g++-relwithdebinfo-baseline|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=RelWithDebInfo|-DCPU_DISPATCH=OFF"
  "g++-debian-flags-baseline|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=None|-DCMAKE_CXX_FLAGS=$debian_cxx|-DCMAKE_EXE_LINKER_FLAGS=$debian_ld|-DCPU_DISPATCH=OFF"
  "clang++-release|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=Release"
  "clang++-relwithdebinfo|-DCMAKE_CXX_COMPILER=clang++|-DCMAKE_BUILD_TYPE=RelWithDebInfo"
  "g++-release-native|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=Release|-DNATIVE_ARCH=ON"
  "i686-release|--toolchain=$root/cmake/i686-linux-gnu.cmake"
  "i686-release-no-dispatch|--toolchain=$root/cmake/i686-linux-gnu.cmake|-DCPU_DISPATCH=OFF"
  "g++-plain-loop-no-vectorize|-DCMAKE_CXX_COMPILER=g++|-DCMAKE_BUILD_TYPE=None|-DCMAKE_CXX_FLAGS=-O2 -fno-tree-vectorize -DREACH_PLAIN_LOOP"
)
