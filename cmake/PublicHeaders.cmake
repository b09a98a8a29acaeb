# brimsel_public_headers(TARGET FOLDER): the headers of the source folder FOLDER (a path from the
# source root, such as "platform" or "frontend/qt") become TARGET's public headers, included as
# "FOLDER/X.h". The include directory is a folder of the build tree that holds only a link to FOLDER,
# so that the source root, and with it every other folder, stays off the include path: a target
# reaches another folder's headers only by linking that folder's target, and an include against the
# way the targets link fails to compile.
function(brimsel_public_headers target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
