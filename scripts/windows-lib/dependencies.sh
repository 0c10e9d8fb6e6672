# The libraries Morvane needs on Windows, cross-built from Debian's source
# packages of the versions this system has, each into a folder of the cache
# named after its source version. A folder holds .complete once its build has
# ended; a folder without it is built again. Sourced by scripts/windows, which
# sets root, cache, jobs, triplet, CC and CXX.

# Messages go to standard error: the build functions print only their folder.
Say() { echo "== $*" >&2; }

AsRoot()
{
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# "source=version" of the source package a binary package of this system comes from.
SourceOf()
{
    apt-cache show --no-all-versions "$1" | awk '
        /^Package: / { source = $2 }
        /^Version: / { version = $2 }
        /^Source: / { source = $2; if ($3 != "") { version = $3; gsub(/[()]/, "", version) } }
        END { print source "=" version }'
}

# The folder name for a source version: name-version, without the epoch.
FolderOf()
{
    local source="${1%%=*}" version="${1#*=}"
    echo "$source-${version#*:}"
}

# apt-get source needs deb-src entries; add one for each Debian archive the
# deb entries name (both the one-line and the deb822 format), once.
EnsureSourceEntries()
{
    apt-get source --print-uris -qq "$1" >/dev/null 2>&1 && return
    local list=/etc/apt/sources.list.d/morvane-deb-src.list
    local sources=/etc/apt/sources.list.d/morvane-deb-src.sources
    Say "adding deb-src entries for the Debian archives ($list, $sources)"
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        sed -n 's/^[[:space:]]*deb[[:space:]]\+\(.*debian.*\)$/deb-src \1/p' | AsRoot tee "$list" >/dev/null
    cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '
        BEGIN { RS = ""; ORS = "\n\n" }
        /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ && /(^|\n)URIs:[^\n]*debian/ {
            sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print
        }' | AsRoot tee "$sources" >/dev/null
    [ -s "$list" ] || AsRoot rm -f "$list"
    [ -s "$sources" ] || AsRoot rm -f "$sources"
    AsRoot apt-get update -q >&2
}

# Unpacks the Debian source package for "source=version" (with Debian's
# patches) once, under cache/src/, and prints its folder.
FetchSource()
{
    local folder="$cache/src/$(FolderOf "$1")"
    if [ ! -e "$folder/.complete" ]; then
        EnsureSourceEntries "$1"
        Say "fetching the source of $1"
        rm -rf "$folder"
        mkdir -p "$folder"
        (cd "$folder" && apt-get source -q "$1" >&2)
        touch "$folder/.complete"
    fi
    find "$folder" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# An autoconf package configured for Windows into cache/name-version, static.
# Arguments: the binary package whose source it is, then configure's options.
# A function named Prepare<source> runs in the source folder first, if defined.
BuildAutoconfPackage()
{
    local source
    source="$(SourceOf "$1")"
    shift
    local prefix="$cache/$(FolderOf "$source")"
    if [ ! -e "$prefix/.complete" ]; then
        local sources
        sources="$(FetchSource "$source")"
        local build="$cache/build/$(FolderOf "$source")"
        Say "building ${source%%=*} for Windows into $prefix"
        rm -rf "$build" "$prefix"
        mkdir -p "$build"
        local prepare="Prepare${source%%=*}"
        if declare -F "$prepare" >/dev/null; then (cd "$sources" && "$prepare"); fi
        (cd "$build" && "$sources/configure" --host=$triplet --prefix="$prefix" --enable-static --disable-shared \
            CC="$CC" CXX="$CXX" "$@" && make -j "$jobs" && make install) >"$build.log" 2>&1 ||
            { tail -n 30 "$build.log" >&2; Say "failed: see $build.log"; return 1; }
        rm -rf "$build" "$build.log"
        touch "$prefix/.complete"
    fi
    echo "$prefix"
}

# Debian's GMP source has no manual: configure and make must not look for it.
Preparegmp()
{
    sed -i 's| doc/Makefile||' configure
    sed -i 's|^\(SUBDIRS = .*\) doc$|\1|; s|^\(SUBDIRS = .*\) doc \(.*\)$|\1 \2|' Makefile.in
}

BuildGmp() { BuildAutoconfPackage libgmp-dev --enable-cxx; }

BuildMpfr() { BuildAutoconfPackage libmpfr-dev --with-gmp="$1"; }

# SQLite with the compile-time options of Debian's own build (from its
# debian/rules), so that the list behaves the same on both systems. Its
# autoconf build cannot cross-compile (its generators would be built for
# Windows): the one-file amalgamation is generated with the host's compiler,
# with the same options (they shape the generated parser), and compiled alone.
BuildSqlite()
{
    local source
    source="$(SourceOf libsqlite3-dev)"
    local prefix="$cache/$(FolderOf "$source")"
    if [ ! -e "$prefix/.complete" ]; then
        local sources flags build="$cache/build/$(FolderOf "$source")"
        sources="$(FetchSource "$source")"
        flags="$(awk '/^export CFLAGS \+=/ { on = 1; sub(/^export CFLAGS \+=/, "") }
            on { line = $0; sub(/\\$/, "", line); printf "%s ", line; if ($0 !~ /\\$/) on = 0 }' \
            "$sources/debian/rules")"
        Say "building sqlite3 for Windows into $prefix"
        rm -rf "$build" "$prefix"
        mkdir -p "$build" "$prefix/lib" "$prefix/include"
        (cd "$build" && CC=gcc "$sources/configure" --disable-tcl CFLAGS="$flags" && make sqlite3.c &&
            $CC $flags -DSQLITE_ENABLE_MATH_FUNCTIONS -DNDEBUG -c sqlite3.c -o sqlite3.o &&
            $triplet-ar rcs "$prefix/lib/libsqlite3.a" sqlite3.o &&
            cp sqlite3.h "$sources/src/sqlite3ext.h" "$prefix/include/") >"$build.log" 2>&1 ||
            { tail -n 30 "$build.log" >&2; Say "failed: see $build.log"; return 1; }
        rm -rf "$build" "$build.log"
        touch "$prefix/.complete"
    fi
    echo "$prefix"
}

# Qt for Windows: Debian's qtbase source, shared, with Debian's own Qt as the
# host Qt that supplies moc and the other build tools. It is built where it is
# used (no install step), in two stages, each marked once it is done: "core"
# builds Qt Core and Qt Test, what the engine's tests need; "full" builds the
# rest. Debian's source lacks the tablet header and its own SQLite, and this
# system has no Windows OpenGL, D-Bus, ICU or OpenSSL: the platform's own
# Schannel does TLS, the SQLite above serves the list, and Qt's bundled copies
# the image and font libraries.
QtbaseFolder() { echo "$cache/$(FolderOf "$(SourceOf qt6-base-dev)")"; }
QtbaseStageDone() { [ -e "$1/.complete-$2" ]; }

BuildQtbase()
{
    local sqlite="$1" stage="$2" qt
    qt="$(QtbaseFolder)"
    QtbaseStageDone "$qt" "$stage" && return
    local sources
    sources="$(FetchSource "$(SourceOf qt6-base-dev)")"
    if [ ! -e "$qt/.configured" ]; then
        Say "configuring qtbase for Windows in $qt"
        rm -rf "$qt"
        mkdir -p "$qt"
        (cd "$qt" && "$sources/configure" -prefix "$qt" -release -shared -xplatform win32-g++ -qt-host-path /usr \
            -no-opengl -no-dbus -no-icu -no-openssl -schannel -system-sqlite -sql-sqlite -no-feature-tabletevent \
            -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -nomake examples -nomake tests \
            -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DCMAKE_FIND_ROOT_PATH="$sqlite") \
            >"$qt/configure.log" 2>&1 || { tail -n 40 "$qt/configure.log" >&2; Say "failed: see $qt/configure.log"; return 1; }
        touch "$qt/.configured"
    fi
    local targets=(--target Core Test)
    [ "$stage" = full ] && targets=()
    Say "building qtbase ($stage) for Windows in $qt, $jobs jobs"
    cmake --build "$qt" --parallel "$jobs" "${targets[@]}" >"$qt/build-$stage.log" 2>&1 ||
        { tail -n 40 "$qt/build-$stage.log" >&2; Say "failed: see $qt/build-$stage.log"; return 1; }
    # Once all of it is built its objects and precompiled headers are no longer needed.
    [ "$stage" = full ] && find "$qt" \( -name '*.obj' -o -name '*.gch' \) -delete
    touch "$qt/.complete-$stage"
}
