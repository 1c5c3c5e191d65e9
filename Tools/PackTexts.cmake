# Packs the language folders into the text-table asset.
#
#   cmake -DSOURCE=Assets/Localization -DOUTPUT=build/release/Assets/Texts -P Tools/PackTexts.cmake
#
# Each language's packs are joined into text.<language>.lines, and text.tables.yaml lists the languages.
cmake_minimum_required(VERSION 3.25)

set(fallback english)

# Writes a language's lines and gives their number.
function(pack_language language count)
  set(lines "")
  file(GLOB packs ${SOURCE}/${language}/*.csv)
  foreach(pack IN LISTS packs)
    # Some editors put a byte order mark in front, or no line feed behind.
    file(READ ${pack} mark LIMIT 3 HEX)
    if(mark STREQUAL "efbbbf")
      file(READ ${pack} text OFFSET 3)
    else()
      file(READ ${pack} text)
    endif()
    string(APPEND lines "${text}")
    string(FIND "${text}" "\n" last REVERSE)
    string(LENGTH "${text}" length)
    math(EXPR tail "${length} - ${last} - 1")
    if(tail GREATER 0)
      string(APPEND lines "\n")
    endif()
  endforeach()
  file(WRITE ${OUTPUT}/text.${language}.lines "${lines}")
  string(REPLACE "\n" "" joined "${lines}")
  string(LENGTH "${lines}" whole)
  string(LENGTH "${joined}" rest)
  math(EXPR line_feeds "${whole} - ${rest}")
  set(${count} ${line_feeds} PARENT_SCOPE)
endfunction()

# Gives a field of the language's meta.txt as a quoted YAML text.
function(read_meta language field default result)
  set(value "${default}")
  if(EXISTS ${SOURCE}/${language}/meta.txt)
    file(READ ${SOURCE}/${language}/meta.txt meta)
    string(JSON given ERROR_VARIABLE error GET "${meta}" ${field})
    if(NOT error)
      set(value "${given}")
    endif()
  endif()
  string(REPLACE "'" "''" value "${value}")
  set(${result} "'${value}'" PARENT_SCOPE)
endfunction()

file(GLOB languages RELATIVE ${SOURCE} ${SOURCE}/*/*.csv)
list(TRANSFORM languages REPLACE "/.*" "")
list(PREPEND languages ${fallback})
list(REMOVE_DUPLICATES languages)

foreach(language IN LISTS languages)
  pack_language(${language} count_${language})
  set(percent 100)
  if(count_${language} LESS count_${fallback})
    math(EXPR percent "(200 * ${count_${language}} / ${count_${fallback}} + 1) / 2")
  endif()
  read_meta(${language} _visibleName ${language} name)
  read_meta(${language} _author "" author)
  string(APPEND offered "  - {_locId: ${language}, _visibleName: ${name}, _author: ${author}, _percent: ${percent}}\n")
  string(APPEND cached "  - {_name: ${language}, _visibleName: ${name}, _lines: text.${language}}\n")
endforeach()
file(WRITE ${OUTPUT}/text.tables.yaml "!LocCash\n_default: ${fallback}\n_availLoc:\n${offered}_mobileLocs:\n${cached}")
