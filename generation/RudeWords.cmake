# Run by the build (cmake -P): turns the reviewed list of words that fillers must never
# spell (UTF-8, one a line, "#" comments) into C++ code page 932 bytes for the core, with
# this machine's iconv. Refuses a word that mixes Latin letters with other characters,
# a word of one character and a character the code page lacks, naming the line.
#   -DINPUT=rude-words.txt -DOUTPUT=RudeWordsData.inc -DICONV=/usr/bin/iconv
foreach(var INPUT OUTPUT ICONV)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RudeWords.cmake needs -D${var}=...")
  endif()
endforeach()

file(STRINGS "${INPUT}" lines ENCODING UTF-8)
set(words "")
set(number 0)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  string(REGEX REPLACE "#.*" "" word "${line}")
  string(STRIP "${word}" word)
  if(word STREQUAL "")
    continue()
  endif()
  if(word MATCHES "[ -~]")
    if(NOT word MATCHES "^[A-Za-z]+$")
      message(FATAL_ERROR "${INPUT}:${number}: '${word}': Latin letters only, or no ASCII at all")
    endif()
    string(TOLOWER "${word}" word)
  endif()
  string(LENGTH "${word}" bytes)
  # A Japanese character takes three bytes of UTF-8.
  if(bytes LESS 2 OR (NOT word MATCHES "^[a-z]+$" AND bytes LESS 6))
    message(FATAL_ERROR "${INPUT}:${number}: '${word}': a word needs two characters or more")
  endif()
  string(APPEND words "${word}\n")
endforeach()

get_filename_component(dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(WRITE "${OUTPUT}.utf8" "${words}")
execute_process(COMMAND "${ICONV}" -f UTF-8 -t CP932 "${OUTPUT}.utf8"
                OUTPUT_FILE "${OUTPUT}.cp932" ERROR_VARIABLE failure RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${INPUT}: a character that code page 932 does not have: ${failure}")
endif()

file(READ "${OUTPUT}.cp932" hex HEX)
string(LENGTH "${hex}" length)
set(body "")
set(piece "")
set(at 0)
while(at LESS length)
  string(SUBSTRING "${hex}" ${at} 2 byte)
  math(EXPR at "${at} + 2")
  if(byte STREQUAL "0a")
    string(APPEND body "    \"${piece}\\n\"\n")
    set(piece "")
  else()
    string(APPEND piece "\\x${byte}")
  endif()
endwhile()
file(REMOVE "${OUTPUT}.utf8" "${OUTPUT}.cp932")
file(WRITE "${OUTPUT}.new"
  "// Made by RudeWords.cmake from rude-words.txt at build time; never edited or committed.\n"
  "// Each word in code page 932, Latin ones in lower case, a line feed after each.\n"
  "constexpr char kRudeWordBytes[] =\n${body}    \"\";\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
