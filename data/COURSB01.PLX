@Le‡on 1 : e t (b‚po)
et ee eettt eee ete ette eet
et eett tet etee et ee ette ttt ttte
eeee ttet eeeee teee etttt
et te tette tette tett ttt ette
et teeee ett etet ttt ttte
tt te tetee eeee eete ttet
tete ette te et ttet ttett ttee tee
et ttttt ttttt tett tttet ettet ee
et te etet eeeee eetee ttt etttt tet
tet eet te ee eett ttee tetee ttte
et eete et ete tte tete eete
et ee eeee ttttt eee te
teee ee ett teet teett tetet etee
et et eett tt eteet ttt tt teeet tete
et teeet te eetet ee tet eeet te
tetet ttet ettte eeee eee eeett
ette ett eet ee eet tt tttt
et te eeee et tteet ttet eeee
teeet tte tet tet tet etee
ete ettt et etee tttt tete tttee
et ttete tettt ettt teeet ett tttte
et teee et eettt tte eet tt eeeet eeet
et teeee ttttt tt ttttt ete te
tt ttte tte ttee ettt ttte eee ete
et et ttee ettt eete etttt eeee
et tetee eee tt tttt tt et ete
ettte tet teete te eeeee ete eee
et ttt ettt ee eee tte ttee tte tttt
et tte tee ett tt ett ete teet ttte
eet etee tte eee etee eettt
et eeeet tett eetet ttttt tttt
tt ete eee et tttt tt
etet te tttt tet tttt ttte
ettee tet ettt te et teet
tteet ete tetee eeet eeet
ttee ee ttt tttt ete ettt ttete
ee ette ete eteet ettte
et eeee ettet tette ttet te tt ee
teee tet ttt tte et eettt teee tttte
et etee tte eeee eee tttee
et tttte tteee ettte ee eett
ee tt tete ttett tee
ett ttee ee tett eetet ee et
ttt eet te tttt ee etttt eetet tetee
tet ette ee ete eetet eetet tettt
eet eeee ttee etet ee tet ee
et eeeet ttt ett ettt tttt eteet
te tteee eetet tt tet tte
