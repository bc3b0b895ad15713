# Makes the guide folder in <folder>: the topic files generated from resources/Guide/topics.tsv
# and a copy of the topic pages, kept up to date by the target <target>.
function(tessaro_guide_folder target folder)
  set(source ${PROJECT_SOURCE_DIR}/resources/Guide)
  file(GLOB pages CONFIGURE_DEPENDS ${source}/*.html)
  set(outputs ${folder}/ENTopics.dat ${folder}/NLTopics.dat)
  foreach(page ${pages})
    get_filename_component(name ${page} NAME)
    list(APPEND outputs ${folder}/${name})
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND make_guide_topics ${source}/topics.tsv ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${pages} ${folder}
    DEPENDS make_guide_topics ${source}/topics.tsv ${pages}
    COMMENT "Making the guide folder ${folder}")
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
