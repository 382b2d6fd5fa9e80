# The files the generator writes, by name: the build step, the install
# rules and the package all list them from here.
set(TARMIGO_PICTURES
    background1.jpg Bloc2.jpg Bloc3.jpg backgroundmenu.jpg
    9Seyia.bmp Dynamite.bmp champignongeant.bmp Homere.bmp chateau.bmp
    Rasengan.bmp Piece.bmp Cerbere.bmp)
set(TARMIGO_SOUNDS
    debut.wav qef_gameover.wav qef_tovikdie.wav qex_tovik-retrecit.wav
    qex_piece.wav qex_saut.wav qex_super-tovik.wav)
set(TARMIGO_ICON_SIZES 64 256)
# The font, copied beside the pictures with its licence.
set(TARMIGO_FONT arial.ttf)
set(TARMIGO_FONT_LICENCE arial.ttf.copyright)
