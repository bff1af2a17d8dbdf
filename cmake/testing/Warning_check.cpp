// A source that compiles, with one warning of -Wall under gcc and clang: an unused variable.
int WarningCheck()
{
    int unused = 0;
    return 1;
}
