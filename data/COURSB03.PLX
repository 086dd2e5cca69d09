@Le‡on 3 : u r (b‚po)
erreurs suit sur ses tester
retirer si est testeur suites
tuer suites et sur se situe
sur titres se reste site
tirer sur ses titres
sur tester sur tester
erreur usure titre erreur
reste suit issus tuer suit trieuse
sur se sur erreurs et titres
suites et reste
trieuse se titre reste
suisse tuer sur suite
er et trier et sur tri titres suite
sur retirer issus titre
sur et erreur si et su erreur est erreurs
suite si sur est suite erreur titre
sur sert sur titre
reste et est reste tirer titres
erreur se situe
sur retirer sur titres er
usure ses sur trier
erreur si est erreur se sur titres
tri erreur est tester
tri erreurs reste sur et erreur
tuer est suit et sur sert
trie tri est sur tester sur titre
sur et reste sur se situe
sur trier site erreur er
titres eu et est tirer
suite trier et tester sur et tri tester
tri et suit sur suit
sur situe sur trie su tester suite
suisse se situe
trier et trier suit erreur
issu suit sur titre et reste
tirer titre sur trieuse et est site
suite est test retirer si erreur se suite
erreur si et si est sur titres
suite est sur se sur et tester reste
sur et tester retirer suit est issu
sur et se situe sur est erreurs
sur retirer tri
rester sur suite est sur suite trier
sur erreur suit sur rester est titre
sur ses tiret et ses titre
su suites erreur sur tester
erreur titres et sur trier
erreur suite tri sur se situe
