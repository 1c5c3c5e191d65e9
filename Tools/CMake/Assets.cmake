# Lays the read-only data beside the executable. Every file has a rule of its own, so only what changed is redone.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(LANTERNKEEP_MAKE_SPRITE ${CMAKE_CURRENT_LIST_DIR}/MakeSprite.cmake)
set(LANTERNKEEP_SVG_REFERENCES ${CMAKE_CURRENT_LIST_DIR}/SvgReferences.cmake)

function(lanternkeep_copy_rule source output)
  add_custom_command(OUTPUT ${output} DEPENDS ${source} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output} VERBATIM)
endfunction()

# Deletes what an earlier configuration made and this one does not, or the catalog would go on listing it.
function(lanternkeep_remove_stale target outputs)
  set(manifest ${CMAKE_BINARY_DIR}/CMakeFiles/${target}.manifest)
  if(EXISTS ${manifest})
    file(READ ${manifest} stale)
    list(REMOVE_ITEM stale ${outputs})
    if(stale)
      file(REMOVE ${stale})
    endif()
  endif()
  file(WRITE ${manifest} "${outputs}")
endfunction()

# Adds a target that mirrors a folder: an SVG becomes a sprite, and anything else is copied. Further arguments are
# files of other rules that the target makes as well.
function(lanternkeep_data_folder target from to)
  file(MAKE_DIRECTORY ${to})
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${from} ${from}/*)
  list(FILTER names EXCLUDE REGEX "(^|/)[.#]|~$")
  set(outputs ${ARGN})
  foreach(name IN LISTS names)
    if(name MATCHES "^(.*)\\.svg$")
      set(stem ${to}/${CMAKE_MATCH_1})
      add_custom_command(
        OUTPUT ${stem}.png ${stem}.sprite
        DEPENDS ${from}/${name} ${LANTERNKEEP_MAKE_SPRITE} ${LANTERNKEEP_SVG_REFERENCES}
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${from}/${name} -DOUTPUT=${stem} -DRSVG=${RSVG_CONVERT}
                -P ${LANTERNKEEP_MAKE_SPRITE}
        VERBATIM)
      list(APPEND outputs ${stem}.png ${stem}.sprite)
    else()
      lanternkeep_copy_rule(${from}/${name} ${to}/${name})
      list(APPEND outputs ${to}/${name})
    endif()
  endforeach()
  lanternkeep_remove_stale(${target} "${outputs}")
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

# Adds the rule that packs the language folders into the text-table asset, and lists its files.
function(lanternkeep_text_rules result from to)
  set(script ${PROJECT_SOURCE_DIR}/Tools/PackTexts.cmake)
  file(GLOB sources CONFIGURE_DEPENDS ${from}/*/*.csv ${from}/*/meta.txt)
  # Rewritten only when it differs, so that removing a pack counts as a change too.
  set(listing ${CMAKE_BINARY_DIR}/CMakeFiles/texts.listing)
  file(CONFIGURE OUTPUT ${listing} CONTENT "${sources}")
  set(outputs ${sources})
  list(FILTER outputs INCLUDE REGEX "\\.csv$")
  list(TRANSFORM outputs REPLACE "^.*/([^/]+)/[^/]+$" "${to}/text.\\1.lines")
  list(REMOVE_DUPLICATES outputs)
  list(APPEND outputs ${to}/text.tables.yaml)
  add_custom_command(OUTPUT ${outputs} DEPENDS ${sources} ${listing} ${script}
                     COMMAND ${CMAKE_COMMAND} -DSOURCE=${from} -DOUTPUT=${to} -P ${script} VERBATIM)
  set(${result} ${outputs} PARENT_SCOPE)
endfunction()

# Adds rules that copy the system's Inter and PT Serif under the GUIDs that the engine asks for, and lists their files.
function(lanternkeep_font_rules result to)
  set(guids body body.bold body.italic body.bold_italic title title.bold title.italic title.bold_italic)
  set(names Inter-Regular.otf Inter-Bold.otf Inter-Italic.otf Inter-BoldItalic.otf
            PTF55F.ttf PTF75F.ttf PTF56F.ttf PTF76F.ttf)
  foreach(guid name IN ZIP_LISTS guids names)
    find_file(FONT_${guid} ${name} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES opentype/inter truetype/paratype)
    cmake_path(GET name EXTENSION extension)
    lanternkeep_copy_rule(${FONT_${guid}} ${to}/font.${guid}${extension})
    list(APPEND outputs ${to}/font.${guid}${extension})
  endforeach()
  set(${result} ${outputs} PARENT_SCOPE)
endfunction()
