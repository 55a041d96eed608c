# The page's files joined into one, each after a comment naming it: opened from disk, a
# browser fetches a page's scripts one after another, and each file costs a request of its
# own on a first visit and through the service worker.
# STRICT=1 puts the whole script in strict mode, as each of the page's scripts asks (a
# file's own directive counts only at the start of a script).
#   cmake -DOUT=build/web/page/nazorio.js -DFILES="a.js|b.js|..." [-DSTRICT=1] -P Bundle.cmake
string(REPLACE "|" ";" files "${FILES}")
set(joined "")
if(STRICT)
  set(joined "'use strict';\n")
endif()
foreach(f IN LISTS files)
  file(READ ${f} part)
  get_filename_component(name ${f} NAME)
  string(APPEND joined "/* ---- ${name} */\n${part}\n")
endforeach()
file(WRITE ${OUT}.part "${joined}")
file(RENAME ${OUT}.part ${OUT})
