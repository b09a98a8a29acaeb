# The environment of every Wine process of the tests: quiet, and without the .NET and browser
# engines or desktop menu entries, which Wine would offer to download or create.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
