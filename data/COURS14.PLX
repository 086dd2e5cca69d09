@Le‡on 14 : ‚ Š (AZERTY)
‚tiquette s‚lectionnez
‚cran d‚finies prot‚g‚ par d‚faut dans num‚ros de d‚sactivation
fr‚quence problŠmes en tant
possŠdent avec repr‚sentant
acc‚der indiqu‚e dans le bas de r‚duire pour succŠs
‚tiquette compatibilit‚ systŠme de bibliothŠque
utilis‚e vid‚o manuel des caractŠres
suppl‚mentaires deuxiŠme
premiŠres lignes problŠme lat‚ral
indiqu‚e s‚lectionner
donn‚es dans la d‚sirez acc‚der
s‚lectionnez un autre v‚rifiez
r‚cemment s‚lectionnez le bouton droit choisissez
possŠde int‚grit‚ du code de l‚gers connect‚s
d‚filement systŠme modifi‚es ou ‚lŠves
‚viter tout dŠs diff‚rentes entr‚e t‚l‚charger
paramŠtre situ‚ fichiers utilis‚s
suppl‚mentaire lorsque proc‚dure
n‚cessaire de install‚ ‚tant derniŠre utilisation
‚chelle d‚pend de ‚cran entr‚es ‚cran
personnalis‚ affich‚ sous couleur de la activ‚e sous forme
fonctionnalit‚s de la utilis‚es sp‚cifiez le cl‚ mont‚
t‚l‚charg‚s et mises donn‚e dans supprim‚ d‚marrer
caractŠre fonctionnalit‚s
mont‚ s‚lectionner une sp‚cifiques inf‚rieure
‚v‚nements laquelle d‚faut sur une section
unit‚ de diff‚rentes publi‚e
l‚gers vos paramŠtres et r‚seaux
mon‚taires acc‚der de lignes lancer le ex‚cution
ex‚cut‚ programme d‚placez vos paramŠtres sont
g‚n‚ral consultez sp‚cial
cl‚s s‚lectionn‚ n‚cessaire tant utilis‚e
repr‚sente la entr‚e par d‚faut syntaxe l‚gers
suppl‚mentaires bas‚ l‚ger par d‚faut g‚n‚rique affich‚
lat‚ral appuyez d‚finissez insŠre int‚rieur p‚riph‚rique
propri‚t‚s n‚anmoins utiliser
activit‚ s‚lectionnez configur‚e li‚s
l‚gers passe choisissez interpr‚teur
diff‚rentes sont derniŠre d‚terminer d‚veloppement vous pouvez
deuxiŠme partie combin‚
diff‚rent s‚lectionn‚es
modifi‚e ‚pinglage du ‚tait d‚finie
cr‚er principal simultan‚ment autoris‚s
arriŠre et critŠres ‚tage de ajout‚es vue
cl‚ qui est qui correspond v‚rification recherche ex‚cutent
interm‚diaire sup‚rieur paramŠtres sont r‚initialiser
mon‚taires sont r‚sultat doit faire donn‚es
recommand‚ supprimer caractŠre de paquets ‚criture
