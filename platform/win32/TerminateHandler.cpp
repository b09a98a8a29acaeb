// The program's answer to an exception that no handler caught. libstdc++'s own prints the
// exception's demangled type on the error stream, which a program started from the desktop does not
// have, and takes the demangler and mingw's printf into the executable: 140 KiB of it. The window
// procedure catches every exception of the handlers, so this one only ends the program, as
// std::terminate's default would after its printing.
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler()
{
    std::abort();
}

}  // namespace __gnu_cxx
