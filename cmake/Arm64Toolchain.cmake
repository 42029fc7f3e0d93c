# Cross-builds for 64-bit Arm Linux on a Debian machine, with g++-aarch64-linux-gnu and the arm64 -dev libraries of a
# multiarch system (dpkg --add-architecture arm64). The programs run through qemu-user, and the content is baked by the
# build machine's own baker (see tools/bake). tools/install-packages cross installs all of it.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# Libraries and headers come from the arm64 packages only; programs, such as pkg-config, from the build machine.
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
