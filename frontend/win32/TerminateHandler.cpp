// The program's answer to an exception that no handler caught. libstdc++'s own prints the
// exception's demangled type, which takes the demangler and mingw's printf into the executable:
// 140 KiB of it. The window procedure catches every exception of the handlers, so this one only
// says what happened on the error stream, where there is one, and ends the program.
#include <windows.h>

#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler()
{
    constexpr char message[] = "terminate called: an exception escaped every handler\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), message, sizeof message - 1, &written, nullptr);
    std::abort();
}

}  // namespace __gnu_cxx
