# Turns one SVG into the two files that the game reads: the picture, and a note of its size, pivot and border.
#   cmake -DSOURCE=a.svg -DOUTPUT=folder/a -DRSVG=rsvg-convert -P MakeSprite.cmake

# A slip in the picture stops the build with one line that names it as the writer knows it, for Tools/check to show.
string(REGEX REPLACE "^.*/((Assets|Fixtures)/)" "\\1" shown "${SOURCE}")
function(stop line problem)
  message(NOTICE "${shown}:${line}: ${problem}")
  message(FATAL_ERROR "a picture cannot be made")
endfunction()

# The line of the first place where a text stands in the file.
function(line_of result text)
  string(FIND "${svg}" "${text}" at)
  string(SUBSTRING "${svg}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks line)
  math(EXPR line "${line} + 1")
  set(${result} ${line} PARENT_SCOPE)
endfunction()

# Stops at the line of the picture that holds `fragment`; `reason` is what the rest of the build's log says.
function(stop_at fragment problem reason)
  line_of(line "${fragment}")
  message(NOTICE "${shown}:${line}: ${problem}")
  message(FATAL_ERROR "${reason}")
endfunction()

file(READ "${SOURCE}" svg)
string(REGEX MATCH "<svg[ \t\r\n][^>]*>" root "${svg}")
if(root STREQUAL "")
  stop(1 "there is no <svg> element here: a picture must be saved as SVG, not only named so")
endif()
line_of(root_line "${root}")

# Reads an attribute of the root as a list of numbers, which must be as many as one of the given counts.
function(read_numbers result attribute default)
  set(text "${default}")
  if(root MATCHES "[ \t\r\n]${attribute}=[\"']([^\"']*)[\"']")
    string(REGEX REPLACE "px$" "" text "${CMAKE_MATCH_1}")
  endif()
  string(REGEX MATCHALL "-?[0-9]*\\.?[0-9]+" numbers "${text}")
  list(LENGTH numbers count)
  list(FIND ARGN ${count} allowed)
  if(allowed EQUAL -1 OR text MATCHES "[^-0-9., ]")
    string(REPLACE ";" " or " counts "${ARGN}")
    stop(${root_line} "'${attribute}' of the root must be ${counts} plain number(s), not '${text}'")
  endif()
  set(${result} "${numbers}" PARENT_SCOPE)
endfunction()

string(REGEX MATCHALL "[ \t\r\n]data-[a-z-]+=" attributes "${root}")
list(FILTER attributes EXCLUDE REGEX "data-(border|pivot|pixels-per-unit|density)=")
if(attributes)
  stop(${root_line} "a sprite has no attribute${attributes}")
endif()

read_numbers(view_box viewBox "" 0 4)
if(NOT view_box STREQUAL "")
  list(GET view_box 2 width)
  list(GET view_box 3 height)
endif()
read_numbers(width width "${width}" 1)
read_numbers(height height "${height}" 1)
read_numbers(pivot data-pivot "0.5 0.5" 2)
read_numbers(pixels_per_unit data-pixels-per-unit 100 1)
read_numbers(border data-border 0 1 4)

# Small pictures get twice the pixels, to stay sharp on dense screens and under a zoom.
set(density 2)
if(width GREATER 1024 OR height GREATER 1024)
  set(density 1)
endif()
read_numbers(density data-density ${density} 1)

list(APPEND border ${border} ${border} ${border})
list(POP_FRONT border left top right bottom)
string(REPLACE ";" ", " pivot "${pivot}")

# The converter drops a picture that it cannot find without a word, so a missing one stops the build here.
cmake_path(GET SOURCE PARENT_PATH folder)
string(REGEX MATCHALL "<image[^>]*>" images "${svg}")
foreach(image IN LISTS images)
  if(image MATCHES "[ \t\r\n](xlink:)?href=[\"']([^\"']*)[\"']")
    set(href "${CMAKE_MATCH_2}")
    if(NOT href MATCHES "^(data:|#)" AND NOT EXISTS "${folder}/${href}")
      stop_at("${image}" "there is no picture '${href}' beside this one" "a picture is missing")
    endif()
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/SvgReferences.cmake)

execute_process(COMMAND "${RSVG}" --zoom ${density} --output "${OUTPUT}.png" "${SOURCE}" RESULT_VARIABLE failed
                ERROR_VARIABLE error)
if(failed)
  # "Error reading SVG a.svg: XML parse error: Error domain 1 code 77 on line 5 column 1 of data: Premature end ..."
  set(line 1)
  if(error MATCHES " on line ([0-9]+)")
    set(line ${CMAKE_MATCH_1})
  endif()
  string(REGEX REPLACE "^.* of data: |^Error reading SVG [^:]*: " "" error "${error}")
  string(STRIP "${error}" error)
  file(REMOVE "${OUTPUT}.png")
  stop(${line} "the picture cannot be read: ${error}")
endif()
file(WRITE "${OUTPUT}.sprite" "Size: [${width}, ${height}]
Density: ${density}
Pivot: [${pivot}]
PixelsPerUnit: ${pixels_per_unit}
Border: {Left: ${left}, Top: ${top}, Right: ${right}, Bottom: ${bottom}}
")
