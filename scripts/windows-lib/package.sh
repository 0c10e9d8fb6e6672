# The packages of the Windows build: the installed program folder as a zip
# and as an installer, and a check of both under Wine. Sourced by
# scripts/windows, which sets root, build and the Wine prefix.

CacheValue() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

# The installed program folder, build/stage/Morvane.
StageProgramFolder()
{
    stage="$build/stage/Morvane"
    rm -rf "$build/stage"
    cmake --install "$build" --prefix "$stage" >"$build/stage.log"
}

MakeZip()
{
    local zip="$build/Morvane-$(CacheValue CMAKE_PROJECT_VERSION)-win64.zip"
    rm -f "$zip"
    (cd "$build/stage" && cmake -E tar cf "$zip" --format=zip Morvane)
    Say "made $zip"
}

# The installer's File lines and the uninstaller's Delete lines, one per file
# of the program folder, so that removing the program removes only its own files.
WriteInstallerFiles()
{
    local file folder
    echo '!ifdef INSTALL'
    (cd "$stage" && find . -type d | sort) | while read -r folder; do
        folder="${folder#.}"
        echo "SetOutPath \"\$INSTDIR$(echo "$folder" | tr / '\\')\""
        find "$stage$folder" -maxdepth 1 -type f | sort | sed 's/.*/File "&"/'
    done
    echo 'SetOutPath "$INSTDIR"'
    echo '!endif'
    echo '!ifdef UNINSTALL'
    (cd "$stage" && find . -type f | sort) | while read -r file; do
        echo "Delete \"\$INSTDIR$(echo "${file#.}" | tr / '\\')\""
    done
    (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r folder; do
        echo "RMDir \"\$INSTDIR$(echo "${folder#.}" | tr / '\\')\""
    done
    echo '!endif'
}

MakeInstaller()
{
    local version files
    version="$(CacheValue CMAKE_PROJECT_VERSION)"
    installer="$build/Morvane-$version-setup.exe"
    files="$build/installer-files.nsh"
    WriteInstallerFiles >"$files"
    makensis -V2 -DVERSION="$version" -DFILEVERSION="$version.0.0" -DSTAGE="$stage" -DFILES="$files" \
        -DICON="$build/icons/morvane.ico" -DPUBLISHER="The Morvane developers" \
        -DWEBSITE="$(CacheValue MORVANE_WEBSITE_ADDRESS)" -DCOPYRIGHT="$(CacheValue MORVANE_COPYRIGHT_TEXT)" \
        -DSIZE_KB="$(du -sk "$stage" | cut -f1)" -DOUTFILE="$installer" "$root/packaging/windows/Morvane.nsi"
    Say "made $installer"
}

Fail() { Say "FAILED: $*"; exit 1; }

# The installer as a user runs it, silently (/S), in the Wine prefix: the
# program folder, the Start-menu entry and the entry of Installed apps; the
# installed programs start with nothing but what the folder holds; the window
# program keeps its list in Documents\Morvane and its six settings in the
# registry; the uninstaller removes all of it but the user's list and settings.
CheckInstaller()
{
    local drive="$WINEPREFIX/drive_c" user
    local folder="$drive/Program Files/Morvane" entry="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Morvane.lnk"
    local uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Morvane'
    user="$(wine cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')"
    Say "installing under Wine: $(basename "$installer") /S"
    wine "$installer" /S
    wineserver -w
    [ -f "$folder/morvane.exe" ] && [ -f "$folder/Uninstall.exe" ] || Fail "no program folder"
    [ -f "$entry" ] || Fail "no Start-menu entry"
    wine reg query "$uninstall" /v DisplayVersion 2>/dev/null | grep -q "$(CacheValue CMAKE_PROJECT_VERSION)" ||
        Fail "not listed under Installed apps"

    local expected=$'QUADRATIC EQUATION:\n1X²-3X+2=0\n\nSOLUTIONS:\nX1=2.00\nX2=1.00'
    [ "$(env -u WINEPATH -u WINEQT_QPA_FONTDIR wine "$folder/morvane-cli.exe" quadratic 1 -3 2)" = "$expected" ] ||
        Fail "the installed morvane-cli does not solve"
    env -u WINEPATH -u WINEQT_QPA_FONTDIR wine "$folder/morvane-cli.exe" graph --png 'C:\graph.png' cubic 1 -6 11 -6 &&
        [ "$(head -c 4 "$drive/graph.png" | tail -c 3)" = PNG ] || Fail "the installed morvane-cli draws no graph"

    # The window program on a virtual display, closed as a user closes it. Wine's
    # desktop is made by the first program of a session, so the session of the
    # programs above, which had no display, ends first.
    wineserver -w
    Say "starting the installed program"
    xvfb-run -a -s "-screen 0 1280x1024x24" env -u WINEPATH -u WINEQT_QPA_FONTDIR \
        MORVANE_SCREENSHOT="${MORVANE_WINDOWS_SCREENSHOT:-}" sh -c '
            wine "$0/morvane.exe" &
            for second in $(seq 60); do
                xdotool search --name "^Morvane\$" >/dev/null 2>&1 && break
                sleep 1
            done
            xdotool search --name "^Morvane\$" >/dev/null 2>&1 || { echo "no window" >&2; exit 1; }
            sleep 2
            [ -z "$MORVANE_SCREENSHOT" ] || import -window root "$MORVANE_SCREENSHOT"
            wine taskkill /im morvane.exe >/dev/null 2>&1
            wait
            wineserver -w' "$folder" || Fail "the installed program does not start"
    wineserver -w
    [ -f "$drive/users/$user/Documents/Morvane/database.sdb" ] || Fail "no list in Documents\\Morvane"
    local name
    for name in "Top" "Left" "Background Color" "Text Color" "Selected Equation" "Decimal Places"; do
        wine reg query 'HKCU\Software\Morvane' /v "$name" 2>/dev/null | grep -q "REG_DWORD" ||
            Fail "the setting \"$name\" is not a REG_DWORD value of HKEY_CURRENT_USER\\Software\\Morvane"
    done

    Say "uninstalling under Wine"
    wine "$folder/Uninstall.exe" /S
    wineserver -w
    [ ! -e "$folder" ] || Fail "the program folder is left: $(ls "$folder")"
    [ ! -e "$entry" ] || Fail "the Start-menu entry is left"
    ! wine reg query "$uninstall" >/dev/null 2>&1 || Fail "still listed under Installed apps"
    [ -f "$drive/users/$user/Documents/Morvane/database.sdb" ] || Fail "the user's list went with the program"
    Say "the installer, the installed program and the uninstaller work under Wine"
}
