set(data ${CMAKE_INSTALL_DATADIR})

install(TARGETS volleyn)
# What the bake makes, and not whatever else an older build left in its folder. Under share/games, as Debian's games
# have it: with the prefix ~/.local, share/volleyn is the player's data folder, which a player may delete.
foreach(asset IN LISTS BAKED_ASSETS)
    cmake_path(RELATIVE_PATH asset BASE_DIRECTORY ${ASSET_DIR} OUTPUT_VARIABLE name)
    cmake_path(GET name PARENT_PATH folder)
    install(FILES ${asset} DESTINATION ${data}/games/volleyn/${folder})
endforeach()
install(FILES ${ASSET_SOURCE_DIR}/Icon.svg DESTINATION ${data}/icons/hicolor/scalable/apps RENAME volleyn.svg)
install(FILES cmake/volleyn.desktop DESTINATION ${data}/applications)

foreach(font quicksand tlwg-loma-otf wqy-microhei)
    file(REAL_PATH /usr/share/doc/fonts-${font}/copyright licence)
    install(FILES ${licence} DESTINATION ${CMAKE_INSTALL_DOCDIR}/fonts RENAME ${font}.txt)
endforeach()
# The fonts' notices refer to these for their full texts.
install(FILES /usr/share/common-licenses/Apache-2.0 /usr/share/common-licenses/GPL-2 /usr/share/common-licenses/GPL-3
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/fonts)
