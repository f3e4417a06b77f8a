# Builds libraries from Debian 12's own source packages, once, into a cache
# outside the clone; sourced by scripts/windows and scripts/web. The caller
# sets:
#   cache               the folder that holds one prefix per library, NAME-VERSION
#   source_package      an associative array NAME -> PACKAGE=VERSION (pinned)
#   order               the names in the order they build (a library after those it needs)
#   build_library       a function NAME SOURCE PREFIX BUILD that builds and installs one
#   cache_tag           (optional) an associative array NAME -> a suffix of its cache
#                       folder, naming changes of our own to Debian's source
# and then calls build_missing_libraries "what they are for".

# apt-get with a configuration of its own: a deb-src entry and state in
# $work, so the machine's apt sources and lists stay as they are.
private_apt() {
    local work=$1
    shift
    apt-get -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/sources" \
        -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache" \
        -o Debug::NoLocking=1 -o APT::Sandbox::User=root -qq "$@"
}

fetch_sources() {
    local work=$1
    shift
    mkdir -p "$work/sources" "$work/lists/partial" "$work/cache/archives/partial" "$work/src"
    cat >"$work/sources/debian-src.sources" <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    private_apt "$work" update
    # apt-get source checks each file against the signed index and unpacks
    # with Debian's patches applied.
    (cd "$work/src" && private_apt "$work" source "$@" >/dev/null)
}

# The prefix in the cache of the library NAME at its pinned version (without
# an epoch, whose colon would split search paths).
library_prefix() {
    local version=${source_package[$1]#*=} tag=""
    # cache_tag, where the script declares one, marks a library built with patches of ours.
    declare -p cache_tag &>/dev/null && [[ -v cache_tag[$1] ]] && tag=${cache_tag[$1]}
    echo "$cache/$1-${version#*:}$tag"
}

# Fetches and builds every library of $order not in the cache yet.
build_missing_libraries() {
    local purpose=$1 missing=() name
    for name in "${order[@]}"; do
        [[ -e "$(library_prefix "$name")/.complete" ]] || missing+=("$name")
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0
    local work
    work=$(mktemp -d)
    trap 'rm -rf "$work"' RETURN
    local specs=()
    for name in "${missing[@]}"; do specs+=("${source_package[$name]}"); done
    echo "Building $purpose from Debian's sources: ${specs[*]}"
    fetch_sources "$work" "${specs[@]}"
    for name in "${missing[@]}"; do
        local pin=${source_package[$name]}
        local package=${pin%%=*} version=${pin#*=}
        local upstream=${version%-*}
        upstream=${upstream#*:}
        local prefix
        prefix=$(library_prefix "$name")
        rm -rf "$prefix"
        build_library "$name" "$work/src/$package-$upstream" "$prefix" "$work/build-$name"
        touch "$prefix/.complete"
    done
}
