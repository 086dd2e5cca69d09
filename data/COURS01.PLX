@Le‡on 1 : f j (AZERTY)
jjjff jj jjf fjjj ffff fj ff
jjjf fj jjf jj fj ffj fjff
fjfjj ff fjj fjfff ffjj
jf fjffj ffff ffjjj
jjj jfff jjjf jjjjf fjfjf
jfjf fj jffj jj jfff fjjj jjfj
jff jjjj ffjj fff ffjj jj jfjj
jf fj jj ffff ff jjjfj jjf fjf
fffff jff ffjjj ffj jf
jjfff jjj fjj jffj jfff jjf jjf jjjff
jjjj jjf fjj jfjjf ffj fjjff
fjff jjfjj jjjfj jffff fjj jfjjj
jjjj ff fjfj fjjff
jf jfjfj jjjj fjfjj jfjff jfjff
fj jjff jjjjf jjff ffffj jj
ff jfffj fffjj fjf fjjfj jjfjj
jfj jf jfj jfjf jffjj fff
ffjj jjf fjf ffjjf fjf fjjf ffff
jff fjj jfjfj jjjjf jjjjj ff fffjj
fjjj fjf fjff jjf jffj jf jff
jjf jjfff jf jfff jjfj
ffj jfff jjj fjfjf fjfjj
jfffj ffff fffj jfj ff
fjj jjff jf ff fjjf jfjjf jfffj
fjfjj ffff jf jjjf ffjff jfjf fjjf
jjj fjf fff fj jjf fffj
ff ffjj jjj ffff fjf ffjjf
fjffj fjf jjjjj jj fj
ffjjf fffff jjjjj fjjjf
ffjj jj jfj ffjj fff
fjff jjj jjf jjjfj ff fjjj
ff fjfff fjffj ffj fjj ff jffj
fjff jfjjj fjf ffff jjj fjf
fjjj jf jj ff fjfjf fjjfj fjffj
ffjjj jjff jfj jfjf
jf ffj fff fjfjj jfffj
jjf fjj jjjj jj ffff jfffj fffff
jjf fjj jjj fj jf jf
fjjf fjffj fjf jj jf
jjj jjff fjfj jfjf fjff jjfj
jfj jff jf jjj fffj jj
ff jjjj ff jfjj jfj fjj jf jjf fj
ff fj ff fffjj fjfff jfj jfj
fjfj jfffj jj jjjf fjj fjj
fjjff ff jjjfj jj jf fjjf jf
jf ff fjj ffjfj jf fffj ffj ffffj
jf fj jff jjf jjjfj fjfj
ff jf fj jjj fjjf jjfjj fj
