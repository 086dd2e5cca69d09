@Le‡on 3 : s l (AZERTY)
lss slksf lfl slls llf
ssll lssss ss ss llsd skjlf sls
llls ssl slsl slls
sflss jdss sd sd ls
ss lsj sslf lls lls ldll lllj lslk lkj
lls kl fflss fs sflsj dljs llljs
sllks lsj ss sksss fsl lklll lslll ss
sllsl lldj klsl slslf
sls sksss lkdd slss ldkl fssl
sss llsl ss ksss llj ks
lldll sls sksl sskll sslk ssl
slss llks sd ss ll slslj ssk jllsl
kss lk fllsl ll sl jllsl
sskll lj sll fflk sdsjs slss
llflk slkjs jsjl sssf lll ss sk lllls
lsfj lsd fjl slf lsld sssll
jdlk sss ssl lf fssl slss ldl
lsfdl lld jlkf kfsds
lk llls lfskl lsj ll ssll lkl llsls
ssss ssss dklss sssdj ssjfl ssd ls js
ks slk fflls kkdld sls lslsl
llsl ll llf sslll fjl lkl fds
lf kllk ljl ss lfs ll lllsj slsl
sslsl ll lll ld sfskj sljsl
fjll lksss lsfdl ls llssf sssl lssl jljsd
ls ld llksl sfkss sk fsllj ssf
lllf kjs sdjfs kssl lsjj lssl ll lld
ldl lll dlskl ll fl ssjss
ffklk dkls ll ljl sl lsss
llj sllls kl sj lsd sld ssls ssl
sfdjs lsdjs sss klk lll slf
lll ss sdkk ksdsl sls
kssl llsdl slf dl slls sls llssl fld
sskss sls klsl sl ks lsll sls
sfss jlls ll jdlsl jl lsjs lld
sll sk ljdls sslll
fsljk lls fl ls ssl sdj llll
lskd sslss sll jlssl
fjks lj sjs sl sdsk
ld djlsd jsssd ssls lslll klfss dssj
sk sjssl sfks lslds lsll lsss ssll
ld llsll kll sfll ssl klsfk sl
ks ll lkkll sjl jjl lll ll dlfls lls
sss ls lljll sll jl ss lfls
sls fss sf ls ls slls flsl
llsfl lsd slllf flsf ksls ssd slss
dls slll sdl llf sssss ll lslj ssd
slsss kjs ljs kfls slld lfll
