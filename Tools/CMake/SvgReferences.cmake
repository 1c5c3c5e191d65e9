# Names the first reference of an SVG to an id that the picture lacks: the converter draws such a clip, mask, fill or
# copy as if it were not there, and a round avatar shows a square body without a word. Included by MakeSprite.cmake,
# which has read the picture into `svg` and its path into `SOURCE`.

string(REGEX MATCHALL "[ \t\r\n]id=[\"'][^\"';]+[\"']" id_attributes "${svg}")
set(ids "")
foreach(attribute IN LISTS id_attributes)
  string(REGEX REPLACE "^[ \t\r\n]id=[\"']([^\"']+)[\"']$" "\\1" id "${attribute}")
  list(APPEND ids "${id}")
endforeach()

string(REGEX MATCHALL "url\\(#[^)\"'; ]+\\)|href=[\"']#[^\"'; ]+[\"']" references "${svg}")
foreach(reference IN LISTS references)
  string(REGEX REPLACE "^(url\\(|href=[\"'])#([^)\"']+).*$" "\\2" id "${reference}")
  list(FIND ids "${id}" known)
  if(known EQUAL -1)
    set(problem "${reference} names no element of this picture (none has id=\"${id}\"), so what it should clip,")
    string(APPEND problem " fill or show is drawn without it")
    stop_at("${reference}" "${problem}" "a picture names a part that it lacks")
  endif()
endforeach()
