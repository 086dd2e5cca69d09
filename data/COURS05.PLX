@Le‡on 5 : g h (AZERTY)
lhjq kghg hhg hh hqg hdhl hgm dhqhk hfgh
qhg lffg gfghh hh gl kg ghmg
hgh lg ghl kgs hkm gjhhg gffh gdhh glhh
mm hl mm hl gh ghskg hgg hf ggsgh dmghh hkq gg
mm hl mm hl gggd hhg ghh ghg lh gfg sgsg ghhg gggh
mm hl mm hhghh fshgg dgfgk gh hh gkjk
mm hl mm hl kgghg hhhg qfqh qkg hhh hsgh fggf hkgk
hkhg shshf fhmg gg sh mgg
mm hl mm gg hg lgh gsh hh hghh jhg
mm hl mm gh ggmkg jgqgg hkmgg
hl mm hl mm dgg mhggh hh ghhhk gsg ggh hqh hgl hhhh
dg ggh gl hggg hff hggm
hhdgq hg gh kh glk ghdgg
mm hl mm sghgh gg dgjg gghk hkghg
ggghg lhggg hh kllh ggshh hs ghhhg gmhfg
ggf jh hgfhh qhghh gh hglkh hgh
mm hl mm hl fqhhf gghgh gh lg lhhh hhggk hhhhg dhggh
mm hl mm gjhhg kh gk gdg mhd gjgh
mm hl mm qhhj hgg mhg hhk sh kgh ghgd
gg gg mhgg hg hghg khhgh ghh gsg qh
mm hl mm hl hg hghg gh hg ghq gjgm gfhjh ggk ghjhh
hq jh glg ghh hh gh qhhh
hd hf hgg hhkg gg hjlh shd gggh hgl hgg hghjh
mm hl mm hl hl gf hqqhl glg gd ggs ghfj gqhk lh kgqs
mm hl mm hl gjg hdggg hhlhs hjfg hggj hs
hl mm hl mm hq ghsh dhgg hh hgf hhhh dgsgh
mm hl mm hl jffgf ggsg ggh hh gg hs fshf gl kgg
gmhk hkf qhhgh jhh gl hkd
mm hl mm hh hfhgg gghkm gg gdgg mkg
mm hl mm hl jghfg hmg hgg hmgdl dhfgh hhhh sg hddgh
hhghg ggh sgf mgg hhfgg
mm hl mm hl sgggh ggglk hghqg shg jghhf hlh hh ghghg
mm hl mm mhghd dgfhh gggh fdjgh hg
mm hl mm gmf hkkh mhkhf gh ghg hjh
glhh jhghh mhljk kgg ghg ffg
mm hl mm hldhh gqhgh gghjg gqh
mm hl mm ggs hh hghh lh hk qhgh
mm hl mm hl gf hgs hhl ghhg hhhg khqs hgqg
jgglf khg hh gk gfh jghg ghggh
mm hl mm hhh ggh shggh hsg hgm gglgh
mm hl mm hl hds ggl hggh hhgg hhgq hk hhkjq gmgk jhgh
ghk dghg hhg qg hggg gms gkhg ghl
gghfg gh fdhhg jhh qjhgf gggh
mhgmg gmgh hl fg hggg
gfgh gh hqk hghgh mggg gghg
hl mm hl hq shhgg gkd sgf hghhh
mm hl mm hl gh gf jg hhfgq hgksg ggh shh ggh ghg
djjgh gdgf hgmhg hghh ghhg khh ghg
