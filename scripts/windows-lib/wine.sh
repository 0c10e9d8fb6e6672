# Running the Windows build under Wine. Sourced by scripts/windows.

# A Wine prefix of its own in a temporary folder, so that nothing of the
# user's Wine set-up is touched; Wine links the user folders of a new prefix
# (Documents, Desktop...) to the real home folder, and they become folders of
# the prefix. Wine's .NET and browser engines are not installed.
StartWinePrefix()
{
    wine_root="$(mktemp -d)"
    export WINEPREFIX="$wine_root/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    wineboot -i >/dev/null 2>&1
    local link
    for link in "$WINEPREFIX"/drive_c/users/*/*; do
        if [ -L "$link" ]; then rm "$link" && mkdir "$link"; fi
    done
    trap StopWinePrefix EXIT
    # Each test program gets a prefix of its own made from this one.
    export MORVANE_WINE_TEMPLATE="$WINEPREFIX"
}

StopWinePrefix()
{
    wineserver -k 2>/dev/null || true
    rm -rf "$wine_root"
}

# Fonts for Qt's offscreen platform, which on Windows reads them from one
# folder (Wine passes no QT_ variable on, but its WINEQT_ ones as QT_ ones):
# the system's, and Wine's Tahoma, the font of the windows on Windows.
UseFonts()
{
    mkdir -p "$wine_root/fonts"
    find /usr/share/fonts/truetype /usr/share/wine/fonts/tahoma*.ttf -name '*.ttf' -exec ln -sf {} "$wine_root/fonts/" \;
    WINEQT_QPA_FONTDIR="$(WindowsPath "$wine_root/fonts")"
    export WINEQT_QPA_FONTDIR
}

# The Windows path of a path of this system (Wine's drive Z: is the root).
WindowsPath() { echo "Z:$(echo "$1" | tr / '\\')"; }

# The folders Windows programs of the build find their DLLs in: Qt's and the
# MinGW runtime's.
UseLibraryFolders()
{
    local folders=() folder
    for folder in "$@" "$(dirname "$($CXX -print-file-name=libstdc++-6.dll)")" \
        "$(dirname "$($CXX -print-file-name=libwinpthread-1.dll)")"; do
        folders+=("$(WindowsPath "$folder")")
    done
    WINEPATH="$(IFS=';'; echo "${folders[*]}")"
    export WINEPATH
}
