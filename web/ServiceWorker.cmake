# The page's service worker from web/sw.js, run at build time once the page's files are
# made: its version is a hash of their names and contents (and of the worker itself), so
# that a build that changes any of them is a new worker with a cache of its own.
#   cmake -DTEMPLATE=web/sw.js -DPAGE=build/web/page -DFILES="index.html|nazorio.js|..." -P ServiceWorker.cmake
string(REPLACE "|" ";" files "${FILES}")
file(SHA256 ${TEMPLATE} digests)
set(quoted)
foreach(f IN LISTS files)
  file(SHA256 ${PAGE}/${f} digest)
  string(APPEND digests "\n${f} ${digest}")
  list(APPEND quoted "'${f}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 NAZORIO_PAGE_VERSION)
list(JOIN quoted ",\n  " NAZORIO_PAGE_FILES)
configure_file(${TEMPLATE} ${PAGE}/sw.js @ONLY)
