@Le‡on 4 : a n (b‚po)
aussi a ensuite aient ai restaurer interne
a auteurs au ai est tant en saisissant
assistant en ainsi saut saisi rustine
net sauts aura un autres suites autre
entre situe en une attente
tant aura sans tenir
interne est ait
entre et ses sans sauts tant transitaire
assure en tant serait restantes
entiers et en au site net
saisissant en une erreur se saine au sein
aussi tant restreinte en tant
assistants un titre rustine
internes et unes ni ne sera
tentent se aussi
essaiera unit test
une autre sain tenir sauts
en un a une erreur nuit
art autres sur sans aussi un rustines
un retrait sera un ne sera
sans en tant au sein autre
assurant une autre
sens ne tentera titre et uns
une sur retirer un serait ne sera autres
en une autre annuaire
net entre un titre sans saisir
saut entrer interne un saisis
saisir sauter attente et autres saisir
interne net serait restaurer
tenter au retrait un est une au saisi
entre ne aussi atteinte site en ai
transitaire un ensuite
sans erreur a et au sera
ne tient assistant tant
entre a un essaient star tant sera
situent sur sens entre un aussi tant
un autre et saisi un saisie
aussi sur un tenus ne sans sait
ainsi ne un aient autre
restante restaurer une autre
retraits et en autre un autre au ne sera
net un titre et restreints
autres entre et une autre en train
un en tant et en tant
un saut restreints autant
saisie un une autre
un ai rustine autant assurer si a tenir
une un autre en a
