@Le‡on 2 : i s (b‚po)
siesi stst iiits ist tisi ii sis esiie
is iise is ts iitis tis sssi
ii sise iii ei iiei iisi eeiti ssis
issi ii tii tsss ss ssi sissi ti ssi
ssisi ies iisss iiiss ts ees ess
et iiis st iets siii siits iii
sies siii ss ii iiii isis st
sst is eite iei iss
ses isit ti si ii ei its
sss si iiit is siii ssi stiii
est esi itsts tiiss issss isssi
iit siisi iii ess eii is sts iet
site sissi ssiei esii ii tissi ssii ts
sisi iiis sssi ess eis seiii
est site itsie ts issss st ise its
seisi sesti iss ss siisi
ii ss ss es siie esssi ie etsi
es is siss ssis istsi tsi
ss iii essse ssssi ss ei sss ssii
ists ssss es tsiit ei sss
issi sisss ts siis ts ssiii
isisi sssts its isisi is ei iit stss
ssss sttse esis ii ste iie
si ti it iss ti es tisis eessi ssiti
test et site sissi siiss ii tsss sssss ii ieie
est ssti see etssi ssee sei
isii ssiss sisii ieti is itt
se ses site tiiis iit iess itiss is esi siss
et est sites stste tii sit iiei siss ti si eesi
isiie isiss sii ti itt
iitii is iiisi sss sss iti ets
si si ets stii ssis ses is sssis ie
teste site ttiis ittii ii seis sisii tssis eieie
etis ieiss iits eti ieii ssss
issi ssii it stiei siitt
se ii tiss isi ssi es sis sss ssi
si iiss sseii iis ei iisit sssit
esiss si iisei st ii is
ssi sit si sists ei eesii
et ssi ettis ssiis sii
ii its tesis ssis issii
isiii eiisi iii iii isi
ei tis ii siii iiss iiiii it isi ss
ie titi teei issi sse ssii iti iiisi
ssii eieii st ssss sitit sstts sis
sse tsss iss it is
siisi sses iiiit ii isiis tis
is si ss eti is iiis iiii seti tsi
