// An empty C++ program: what any process costs to start and end, the yardstick
// for the start of morvane-cli.

int main()
{
    return 0;
}
