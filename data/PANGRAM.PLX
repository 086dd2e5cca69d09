@Pangrammes : toutes les lettres
Portez ce vieux whisky au juge blond qui fume.
Buvez de ce whisky que le patron juge fameux.
Monsieur Jack, vous dactylographiez bien mieux que votre ami Wolf.
Bƒchez la queue du wagon-taxi avec les pyjamas du fakir.
Voix ambigu‰ d'un coeur qui, au z‚phyr, pr‚fŠre les jattes de kiwis.
Mon pauvre z‚bu ankylos‚ choque deux fois ton wagon jaune.
Le cow-boy fixe la quenouille du juge kazakh pendant ses mˆmes rˆves.
