#include "tests/e2e/OrdinaryUser.h"

#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace e2e {

StartOptions AsOrdinaryUser(Sandbox& files, const LocalTime& time)
{
    if (::geteuid() != 0)
        return {time, {}, {}};
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        throw std::runtime_error("the tests run as root and there is no user \"nobody\" to run the program as");
    files.GiveTo(nobody->pw_uid, nobody->pw_gid);
    // The clock library goes into the program only: loaded into setpriv, it would make its shared
    // state as root, which the program could not open once it runs as nobody.
    return {time,
            {"setpriv", "--reuid=" + std::to_string(nobody->pw_uid), "--regid=" + std::to_string(nobody->pw_gid),
             "--clear-groups", "--", "env", std::string("LD_PRELOAD=") + FakeTimeLibrary},
            {{"LD_PRELOAD", ""}}};
}

}  // namespace e2e
